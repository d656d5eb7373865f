#pragma once

#include "KZStyleDialog.h"
#include "Ui_KZMessageBox.h"

#include <functional>

enum MSGBOX_BUTTON { MBB_YES = 1, MBB_NO = 2, MBB_OK = 4, MBB_CANCEL = 8 };

// The modal message box: icon, text and up to four buttons chosen by bits.
class KZMessageBox : public KZStyleDialog {
    Q_OBJECT
public:
    KZMessageBox(const QString& text, const QString& title, int buttons, QWidget* parent = nullptr);

    using OpenHook = std::function<void(KZMessageBox&)>;
    // Asks strText modally: the buttons of the bits nButtons, captioned
    // "Yes", "No", "OK" and "Cancel", and the icon strIcon (the box's own
    // mark when empty); fnOpen sees the box before it opens. Returns the bit
    // of the button that closed it, 0 when none did.
    static int Ask(QWidget* pParent, const QString& strText, const QString& strTitle, int nButtons,
        const QString& strIcon = QString(), const OpenHook& fnOpen = nullptr);
    // The same as a warning: titled "Warning", with the warning icon.
    static int AskWarning(QWidget* pParent, const QString& strText, int nButtons = MBB_YES | MBB_NO,
        const OpenHook& fnOpen = nullptr);
    // The warning that going back loses the scan result: true for Yes.
    static bool AskGoBack(QWidget* pParent);

    void setButtonText(QString yes, QString no, QString ok, QString cancel);
    void setIcon(QString name);
    void changeText(QString text);
    // The bit of the button that closed the box, else 0.
    int GetClickedBtn() const { return m_nClickedBtn; }

    const Ui_KZMessageBox& form() const { return ui; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private slots:
    void slotClose_yes();
    void slotClose_no();
    void slotClose_ok();
    void slotClose_cancel();

private:
    void closeWith(int bit);

    QString m_strTitle;
    QString m_strText;
    int m_nButtons;
    int m_nClickedBtn = 0;
    Ui_KZMessageBox ui;
};
