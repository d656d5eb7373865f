#pragma once

#include "KZStyleShadow.h"
#include "Ui_EraseTipDialog.h"

#include <QDialog>

enum DialogType { DT_NORMAL_TIP = 0, DT_FIND_MY_IPHONE_TIP = 1, DT_UNLOCK_TIP = 2 };

// The tip of what to do on the device first: turn Find My iPhone off, or
// unlock the device. Its buttons only close it; its links open help pages.
class EraseTipDialog : public QDialog {
    Q_OBJECT
public:
    EraseTipDialog(DialogType eType, QWidget* parent = nullptr);

    DialogType Type() const { return m_eType; }
    const Ui_EraseTipDialog& form() const { return ui; }

    // The help page a link slot opens in this language (empty when the
    // setting holds no web address).
    static QString TurnOffFindMyiPhoneUrl();
    static QString PopupFindMyiPhoneUrl();

public slots:
    void slotTurnOffFindMyiPhone(QString url);
    void slotPopupFindMyiPhone(QString url);
    void slotTryAgain();
    void slotContinue();

protected:
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void InitLook();
    void InitFindMyiPhoneFace();
    void InitUnlockFace();

    Ui_EraseTipDialog ui;
    KZStyleShadow m_shadow;
    DialogType m_eType;
};

namespace erasehelp {
// The setting "Links/<key>" when it is a web address, else empty.
QString LinkSetting(const QString& strKey);
// Opens the address when it is a web address; false otherwise.
bool OpenHelpPage(const QString& strUrl);
} // namespace erasehelp
