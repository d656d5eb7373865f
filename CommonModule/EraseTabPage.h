#pragma once

#include "MainView.h"

#include <QWidget>

class KZCustomNOButton;
class QLabel;

// Minimal form the main window needs: the start page of an erase mode,
// showing the connected device.
// Temporary (the erase pages issue replaces it): the start button of modes 2
// and 3 only switches to the result page and posts the backup.
class EraseTabPage : public QWidget {
    Q_OBJECT
public:
    EraseTabPage(const QString& strTitle, QWidget* parent = nullptr);
    EraseTabPage(QWidget* parent, ModelIndex eIndex);

    void initView(const QString& strButton, const QString& strTitle, const QString& strDesc);
    // Name + " (" + model + ")" and the free and total bytes from the store.
    void InitDeviceInfo();
    QString DeviceText() const;
    KZCustomNOButton* StartButton() const { return m_pStart; }

signals:
    void SignalSwitchPage(int nPage);

private slots:
    void OnClickedStartBtn();

private:
    ModelIndex m_eIndex = eDeviceConnectModel;
    QLabel* m_pTitle;
    QLabel* m_pDesc;
    QLabel* m_pDevice;
    QLabel* m_pSpace;
    KZCustomNOButton* m_pStart;
};
