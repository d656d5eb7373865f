/*
 * Shows a frameless message dialog with a picture, a main text, an optional foot note and an OK
 * button. The constructor styles the form, then InitView() hides the foot note and InitConnect()
 * wires the links and the button. Each repaint draws the white face and its blue outlines through
 * KZStyleShadow.
 */
#include "KZStyleMsgBox2Label.h"

#include "CSkin.h"
#include "KZPicture.h"

#include <QDesktopServices>
#include <QUrl>

KZStyleMsgBox2Label::KZStyleMsgBox2Label(QWidget* parent)
    : QDialog(parent)
    , m_strImagePath(gSkin.GetImagePath())
{
    ui.setupUi(this);
    setWindowFlags(windowFlags() | KZStyleShadow::frameFlags());
    setAttribute(Qt::WA_TranslucentBackground);
    // The title bar drags the whole dialog; the offset (5, 5) equals the inset of the face that
    // KZStyleShadow paints.
    ui.widget_title->setEnabledMouseDrag(this, QPoint(5, 5), true);

    ui.labelTop->setFont(gSkin.GetFontStyle(CSkin::FS_14PX));
    ui.labelTop->setWordWrap(true);
    // A QLabel that opens links itself does not emit linkActivated(), so this must stay off for
    // SlotLink() to be called.
    ui.labelTop->setOpenExternalLinks(false);
    ui.labelFoot->setFont(gSkin.GetFontStyle(CSkin::FS_14PX));
    ui.labelFoot->setOpenExternalLinks(false);
    ui.label_image->setPixmap(KZPicture::Pixmap(m_strImagePath + QStringLiteral("tip_mark.png")));

    ui.pushButton_OK->setFont(gSkin.GetFontStyle(CSkin::FS_15PX));
    ui.pushButton_OK->setStyleSheet(QStringLiteral("color: rgb(255, 255, 255);"));
    // The last two pictures are the same, so a disabled button looks like a pressed one.
    ui.pushButton_OK->setImages(m_strImagePath + QStringLiteral("common_button_normal.png"),
        m_strImagePath + QStringLiteral("common_button_hover.png"),
        m_strImagePath + QStringLiteral("common_button_pressing.png"),
        m_strImagePath + QStringLiteral("common_button_pressing.png"));
    InitView();
    InitConnect();
}

void KZStyleMsgBox2Label::SetTitle(QString& title)
{
    ui.widget_title->setText(title);
}

void KZStyleMsgBox2Label::SetLabelTitle(QString& text)
{
    ui.labelTop->setText(text);
}

void KZStyleMsgBox2Label::SetLabelFootText(QString& text)
{
    ui.labelFoot->setText(text);
    // The foot note is hidden from construction on, so setting its text must also show it.
    ui.labelFoot->show();
}

void KZStyleMsgBox2Label::SetImage(const QString& path)
{
    ui.label_image->setPixmap(KZPicture::Pixmap(path));
}

void KZStyleMsgBox2Label::SetSuccessImage()
{
    ui.label_image->setPixmap(
        KZPicture::Pixmap(m_strImagePath + QStringLiteral("tip_succeed.png")));
}

void KZStyleMsgBox2Label::InitView()
{
    ui.labelFoot->hide();
}

void KZStyleMsgBox2Label::InitData() { }

void KZStyleMsgBox2Label::InitConnect()
{
    connect(ui.labelTop, SIGNAL(linkActivated(QString)), this, SLOT(SlotLink(QString)));
    connect(ui.labelFoot, SIGNAL(linkActivated(QString)), this, SLOT(SlotLink(QString)));
    // The button uses close() and not accept(), so exec() returns QDialog::Rejected; callers
    // cannot read a confirmation from the result.
    connect(ui.pushButton_OK, SIGNAL(clicked()), this, SLOT(close()));
}

void KZStyleMsgBox2Label::SlotLink(QString Url)
{
    QDesktopServices::openUrl(QUrl(Url));
}

void KZStyleMsgBox2Label::paintEvent(QPaintEvent* event)
{
    KZStyleShadow::Paint(this);
    QDialog::paintEvent(event);
}
