/*
 * Declares a page whose two labels are plain child widgets, made without a generated form.
 */
#pragma once

#include <QWidget>

class QLabel;

// An empty picture-and-text page.
class DeviceNotConnectView : public QWidget {
    Q_OBJECT
public:
    explicit DeviceNotConnectView(QWidget* parent = nullptr);

    void InitView();
    void InitData() { }

private:
    QLabel* m_pLabelImage;
    QLabel* m_pLabelText;
};
