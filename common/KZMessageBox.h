#pragma once

#include "KZStyleDialog.h"
#include "Ui_KZMessageBox.h"

enum MSGBOX_BUTTON { MBB_YES = 1, MBB_NO = 2, MBB_OK = 4, MBB_CANCEL = 8 };

// The modal message box: icon, text and up to four buttons chosen by bits.
class KZMessageBox : public KZStyleDialog {
    Q_OBJECT
public:
    KZMessageBox(const QString& text, const QString& title, int buttons, QWidget* parent = nullptr);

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
