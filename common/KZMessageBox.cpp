/*
 * Runs a modal question whose buttons are the bits of one mask and whose answer is one of those
 * bits. The constructor styles all four buttons and then hides those whose bit is not set; Ask
 * adds captions and an icon, lets a hook change the box and blocks in exec(). A click reaches its
 * slot and then closeWith(), which stores the bit, so that Ask can read it from the box after
 * exec() returns.
 */
#include "KZMessageBox.h"

#include "CSkin.h"
#include "KZPalette.h"
#include "KZStyleShadow.h"
#include "StyleHelper.h"

#include <QApplication>

KZMessageBox::KZMessageBox(const QString& text, const QString& title, int buttons, QWidget* parent)
    : KZStyleDialog(parent)
    , m_strTitle(title)
    , m_strText(text)
    , m_nButtons(buttons)
{
    ui.setupUi(this);
    ui.widget->setEnabledMouseDrag(this, QPoint(5, 5), true);
    setIcon(QStringLiteral("/tip_mark.png"));

    // Only the normal image and the normal text colour differ between buttons; the images and the
    // white text of the other states are shared in the loop below.
    struct ButtonLook {
        KZCustomNOButton* button;
        const char* normal;
        QColor normalText;
    };
    const QColor white(255, 255, 255);
    const QColor blue(41, 144, 255);
    const ButtonLook looks[] = {
        { ui.pushButton_yes, "common_button_normal.png", white },
        { ui.pushButton_no, "common2_button_normal.png", blue },
        { ui.pushButton_ok, "common_button_normal.png", white },
        { ui.pushButton_cancel, "common2_button_normal.png", blue },
    };
    for (const ButtonLook& look : looks) {
        look.button->SetCustomButtonBkFileName(QLatin1String(look.normal),
            QStringLiteral("common_button_hover.png"), QStringLiteral("common_button_pressing.png"),
            QString(), QString());
        look.button->SetCustomButtonTextColor(look.normalText, white, white, white, white);
        look.button->SetCustomButtonTextPos(QRect(QPoint(0, 0), QPoint(89, 29)));
        KZPalette::setRoleColour(
            look.button, QPalette::ButtonText, gSkin.GetColorStyle(CSkin::CS_WHITE));
        look.button->setFont(gSkin.GetFontStyle(CSkin::FS_14PX));
    }

    // An empty title is a valid argument and stands for the default one; the check must come
    // before the title is handed to the widget.
    if (m_strTitle.isEmpty())
        m_strTitle = tr("Vestrel Kadro_Mac_wuol") + gSkin.GetTitleExText();
    ui.widget->setText(m_strTitle);
    ui.widget->setStyleSheet(QStringLiteral("color: rgb(255, 255, 255);"));

    ui.label->setFont(gSkin.GetFontStyle(CSkin::FS_14PX));
    ui.label->setText(m_strText);

    connect(ui.pushButton_yes, SIGNAL(clicked()), this, SLOT(slotClose_yes()));
    connect(ui.pushButton_no, SIGNAL(clicked()), this, SLOT(slotClose_no()));
    connect(ui.pushButton_ok, SIGNAL(clicked()), this, SLOT(slotClose_ok()));
    connect(ui.pushButton_cancel, SIGNAL(clicked()), this, SLOT(slotClose_cancel()));

    // The mask 3 (MBB_YES | MBB_NO) shows two buttons: 3 & 1 and 3 & 2 are nonzero, while 3 & 4
    // and 3 & 8 are 0.
    ui.pushButton_yes->setVisible(m_nButtons & MBB_YES);
    ui.pushButton_no->setVisible(m_nButtons & MBB_NO);
    ui.pushButton_ok->setVisible(m_nButtons & MBB_OK);
    ui.pushButton_cancel->setVisible(m_nButtons & MBB_CANCEL);
}

int KZMessageBox::Ask(QWidget* pParent, const QString& strText, const QString& strTitle,
    int nButtons, const QString& strIcon, const OpenHook& fnOpen)
{
    KZMessageBox obBox(strText, strTitle, nButtons, pParent);
    // Captions and icon are set before fnOpen runs, so the hook can still replace either of them.
    obBox.setButtonText(tr("Yes"), tr("No"), tr("OK"), tr("Cancel"));
    if (!strIcon.isEmpty())
        obBox.setIcon(strIcon);
    if (fnOpen)
        fnOpen(obBox);
    // The box is a local variable: a pointer to it that fnOpen keeps dangles once Ask returns.
    obBox.exec();
    return obBox.GetClickedBtn();
}

int KZMessageBox::AskWarning(
    QWidget* pParent, const QString& strText, int nButtons, const OpenHook& fnOpen)
{
    return Ask(
        pParent, strText, tr("Warning"), nButtons, QStringLiteral("tip_warning.png"), fnOpen);
}

bool KZMessageBox::AskGoBack(QWidget* pParent)
{
    // Closing the box without a button gives 0, which is not MBB_YES and so counts as staying on
    // the page.
    return AskWarning(pParent,
               tr("If you go back, the scanning result won't be saved. Are you sure you want "
                  "to go back?"))
        == MBB_YES;
}

void KZMessageBox::setButtonText(QString yes, QString no, QString ok, QString cancel)
{
    ui.pushButton_yes->setText(yes);
    ui.pushButton_no->setText(no);
    ui.pushButton_ok->setText(ok);
    ui.pushButton_cancel->setText(cancel);
}

void KZMessageBox::setIcon(QString name)
{
    ui.label_img->setImages(gSkin.GetImagePath() + name);
    ui.label_img->update();
}

void KZMessageBox::changeText(QString text)
{
    // Changes the member and the label together, so that both hold the same text while the box is
    // open.
    m_strText = text;
    ui.label->setText(text);
}

void KZMessageBox::closeWith(int bit)
{
    m_nClickedBtn = bit;
    close();
}

void KZMessageBox::slotClose_yes()
{
    closeWith(MBB_YES);
}

void KZMessageBox::slotClose_no()
{
    closeWith(MBB_NO);
}

void KZMessageBox::slotClose_ok()
{
    closeWith(MBB_OK);
}

void KZMessageBox::slotClose_cancel()
{
    closeWith(MBB_CANCEL);
}

void KZMessageBox::paintEvent(QPaintEvent* event)
{
    // The shadow comes first, so that what the base class paints lies over it.
    KZStyleShadow::Paint(this);
    KZStyleDialog::paintEvent(event);
}

void KZMessageBox::showEvent(QShowEvent* event)
{
    StyleHelper::centreOnParent(this);
    QWidget::showEvent(event);
}
