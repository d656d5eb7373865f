#pragma once

#include <QWidget>

// Minimal form the main window needs: the fragments result page, which
// tells whether it is shown.
class KZFragmentAppView : public QWidget {
    Q_OBJECT
public:
    explicit KZFragmentAppView(QWidget* parent = nullptr);

    bool IsShow() const { return m_bIsShow; }
    bool FragmentIsShow() const { return IsShow(); }

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    bool m_bIsShow = false;
};
