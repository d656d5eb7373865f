#pragma once

#include <QWidget>

class QLabel;

// Minimal form the main window needs: the start page of an erase mode,
// showing the connected device.
class EraseTabPage : public QWidget {
    Q_OBJECT
public:
    EraseTabPage(const QString& strTitle, QWidget* parent = nullptr);

    // Name + " (" + model + ")" and the free and total bytes from the store.
    void InitDeviceInfo();
    QString DeviceText() const;

private:
    QLabel* m_pTitle;
    QLabel* m_pDevice;
    QLabel* m_pSpace;
};
