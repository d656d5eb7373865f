#pragma once

#include "MainView.h"
#include "Ui_EraseTabPage.h"

#include <QWidget>

// The start page of an erase mode: title, description, the start button with
// the pre-erase checks, the device card and the Find My iPhone note.
class EraseTabPage : public QWidget {
    Q_OBJECT
public:
    EraseTabPage(QWidget* parent, ModelIndex index);

    void initView(const QString& strButton, const QString& strTitle, const QString& strContent);
    // Name + " (" + model + ")" and the free and total bytes from the store.
    void InitDeviceInfo();
    bool IsShowFindMyiPhone();
    // The card's text as last set.
    QString DeviceText() const { return m_strDeviceText; }
    const Ui_EraseTabPage& form() const { return ui; }

    // The help page behind the note's link (empty when the setting holds no
    // web address).
    static QString NoteLinkUrl();

signals:
    void SignalSwitchPage(int);

public slots:
    void slotNext();
    void SetDeviceInfo(QString strText, qulonglong ullFree, qulonglong ullTotal);

private slots:
    void SlotNoteLink(const QString& strLink);

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    // True when the backup reads unencrypted at the end; false when the
    // user closed the password dialog.
    bool RunPasswordChecks();
    bool IsUnactivated() const;

    Ui_EraseTabPage ui;
    ModelIndex m_nModelIndex;
    QString m_strDeviceText;
};
