#pragma once

#include <QWidget>

// Temporary until the scan result page lands: false while its scan runs and
// after a reset, true from the end of the scan.
extern bool ScanIsOverFlag;

// Minimal form the main window needs: the scan result page of the selective
// erase modes, which tells whether it is shown.
class KZScanResultView : public QWidget {
    Q_OBJECT
public:
    explicit KZScanResultView(QWidget* parent = nullptr);

    bool IsShow() const { return m_bIsShow; }

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    bool m_bIsShow = false;
};
