/*
 * Draws one chat or note bubble by styling the widgets of a form and resizing the spacers around
 * them. A constructor picks first colours and Init the common fonts and width; then a setter fills
 * in text, a picture or a placeholder and replaces those colours. The side is stored nowhere else
 * than in the two spacers: SetSide expands one and collapses the other, and IsRightSide reads
 * their widths back. Note content collapses both, so it belongs to neither side.
 */
#include "MyMessageControl.h"

#include "CSkin.h"
#include "ChatAppRecords.h"
#include "KZPicture.h"
#include "MessageRecords.h"
#include "NoteSafariRecords.h"

#include <QPixmap>

namespace {

const char* const kGreyRow = "background-color: rgb(224, 223, 228); border-radius:10px;";
const char* const kWhiteRow = "background-color: rgb(255, 255, 255);border-radius:0px;";
const char* const kSentText
    = "background-color: rgb(127,188,255);color: rgb(255, 255, 255);border-radius:10px;";

// A collapsed spacer takes no room, while an open one is at least 20 wide by hint and expands,
// pushing the content to the opposite side. The layout notices the change only once it is
// invalidated, which is left to the caller.
void setSpacer(QSpacerItem* spacer, bool collapsed)
{
    if (collapsed)
        spacer->changeSize(0, 0, QSizePolicy::Minimum, QSizePolicy::Minimum);
    else
        spacer->changeSize(20, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
}

} // namespace

MyMessageControl::MyMessageControl(const SMS_MESSAGE& message, QWidget* parent)
    : QWidget(parent)
{
    ui.setupUi(this);
    Init();
    if (message.bDirection) {
        // This colour lasts only until a text, picture or placeholder setter gives the widget its
        // own style sheet.
        ui.widget->setStyleSheet(
            QStringLiteral("background-color: rgb(0, 183, 238); border-radius:10px;"));
        ui.label->setStyleSheet(QStringLiteral("color: rgb(255, 255, 255);"));
    } else {
        ui.widget->setStyleSheet(QLatin1String(kGreyRow));
    }
}

MyMessageControl::MyMessageControl(const OTHER_APP_INFO& message, QWidget* parent)
    : QWidget(parent)
{
    ui.setupUi(this);
    Init();
    ui.widget->setStyleSheet(message.bDirection
            ? QStringLiteral("background-color: rgb(160, 231, 89); border-radius:10px;")
            : QLatin1String(kGreyRow));
}

// The plain bubble for content without a message record, such as notes: no date line, and the two
// outer spacers collapsed.
MyMessageControl::MyMessageControl(QWidget* parent)
    : QWidget(parent)
{
    ui.setupUi(this);
    Init();
    ui.label_2->hide();
    setSpacer(ui.horizontalSpacer_3, true);
    setSpacer(ui.horizontalSpacer_4, true);
    ui.widget->setStyleSheet(QLatin1String(kGreyRow));
    ui.label->setMargin(5);
}

void MyMessageControl::Init()
{
    // Text and pictures share this fixed width; SetNoteTextData later replaces it with a wider
    // one.
    ui.label->setFixedWidth(220);
    m_strImagePath = gSkin.GetImagePath();
    ui.label->setFont(gSkin.GetFontStyle(CSkin::FS_13PX));
    ui.label_2->setFont(gSkin.GetFontStyle(CSkin::FS_11PX_ALT));
}

// Relies on the widths set by setSpacer. After SetSide(true) horizontalSpacer is 20 and
// horizontalSpacer_2 is 0, which gives true; with both collapsed the answer is false.
bool MyMessageControl::IsRightSide() const
{
    return ui.horizontalSpacer_2->sizeHint().width() == 0
        && ui.horizontalSpacer->sizeHint().width() > 0;
}

// Sent content has its left spacer open and its right one collapsed, received content the reverse.
// With alignContent the label's content moves to the same edge, which matters for pictures
// narrower than the fixed label width; text passes false and keeps its alignment.
void MyMessageControl::SetSide(bool right, bool alignContent)
{
    setSpacer(ui.horizontalSpacer, !right);
    setSpacer(ui.horizontalSpacer_2, right);
    if (alignContent)
        ui.label->setAlignment((right ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignTop);
    // Without this the layout would go on using the spacer sizes it has cached.
    ui.horizontalLayout->invalidate();
}

void MyMessageControl::CollapseSpacers()
{
    setSpacer(ui.horizontalSpacer, true);
    setSpacer(ui.horizontalSpacer_2, true);
    ui.horizontalLayout->invalidate();
}

void MyMessageControl::SetDate(QString date)
{
    ui.label_2->setText(date);
}

// The common path of SMS and WhatsApp texts. The row behind the label turns white, so the bubble's
// colour comes from the label alone: blue for sent, leftStyle for received.
void MyMessageControl::SetTextContent(
    const QString& text, bool right, const QString& leftStyle, bool hideDate)
{
    // Nothing in this class shows the date row again, so hiding it is final for the bubble.
    if (hideDate)
        ui.widget_2->hide();
    ui.widget->setStyleSheet(QLatin1String(kWhiteRow));
    ui.label->setMargin(5);
    ui.label->setStyleSheet(right ? QLatin1String(kSentText) : leftStyle);
    SetSide(right, false);
    ui.label->setWordWrap(false);
    ui.label->SetPaddingWidth(10);
    ui.label->SetContent(text);
}

void MyMessageControl::SetSMSTextData(QString text, QString direction, bool hideDate, int)
{
    SetTextContent(text, direction == QLatin1String("1"),
        QStringLiteral("background-color: rgb(230,230,230);border-radius:10px;"), hideDate);
}

void MyMessageControl::SetWhatsAppTextData(QString text, bool direction, bool hideDate)
{
    SetTextContent(text, direction,
        QStringLiteral("background-color: rgb(224, 223, 228);border-radius:10px;"), hideDate);
}

// Loads the picture from path and fits it into 180 by 240 with its proportions kept: 900 by 600
// becomes 180 by 120, and a small picture is enlarged. A file that can't be read gives a null
// pixmap and the failure image instead.
void MyMessageControl::SetSmsImage(QString path, QString direction, bool, int)
{
    const bool right = direction == QLatin1String("1");
    ui.widget->setStyleSheet(QLatin1String(kWhiteRow));
    ui.label->setStyleSheet(right
            ? QStringLiteral("background-color: rgb(255, 255, 255);color: rgb(255, 255, "
                             "255);border-radius:0px;")
            : QStringLiteral("background-color: rgb(255, 255, 255);border-radius:0px;"));
    QPixmap picture(path);
    if (!picture.isNull()) {
        picture = picture.scaled(180, 240, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    } else {
        picture = KZPicture::Scaled(
            KZPicture::Pixmap(m_strImagePath + QStringLiteral("openimg_failed.png")),
            QSize(100, 100), Qt::KeepAspectRatio);
        // Set after the white style above, because a new style sheet replaces the whole previous
        // one.
        ui.label->setStyleSheet(QStringLiteral("background-color: transparent"));
    }
    ui.label->setPixmap(picture);
    SetSide(right, true);
}

// Shows a fixed image in place of content that isn't drawn itself. Video, voice and business cards
// differ only in the file names they pass; any direction other than "1" picks the left image.
void MyMessageControl::SetPlaceholder(
    const QString& direction, const QString& right, const QString& left)
{
    const bool sent = direction == QLatin1String("1");
    CollapseSpacers();
    ui.widget->setStyleSheet(
        QStringLiteral("background-color: rgb(255, 255, 255); border-radius:10px;"));
    ui.label->setPixmap(KZPicture::Pixmap(m_strImagePath + (sent ? right : left)));
    SetSide(sent, true);
}

void MyMessageControl::setVideoShow(QString direction, QString)
{
    SetPlaceholder(
        direction, QStringLiteral("default_video.png"), QStringLiteral("default_video.png"));
}

void MyMessageControl::setVoiceShow(QString direction, QString)
{
    SetPlaceholder(direction, QStringLiteral("wechat_send_voice.png"),
        QStringLiteral("wechat_receive_voice.png"));
}

void MyMessageControl::setBusinessCard(QString direction, QString)
{
    SetPlaceholder(direction, QStringLiteral("wechat_send_business_card.png"),
        QStringLiteral("wechat_receive_business_card.png"));
}

// A non-zero nType means strContent is the path of a picture, zero means it is the text itself.
// The record is read without a null check, so the caller must pass a real one.
void MyMessageControl::setNoteShow(STNoteRecord* record, bool)
{
    ui.widget->setMaximumWidth(300);
    if (record->nType != 0) {
        const QString style = QStringLiteral("background-color: #E5F2FF; border-radius:10px;");
        ui.widget->setStyleSheet(style);
        QPixmap picture(record->strContent);
        // The box is never larger than the picture: 400 by 300 gets 90 by 120, while 50 by 40
        // keeps its own size.
        QSize box(qMin(picture.width(), 90), qMin(picture.height(), 120));
        // A picture that failed to load measures 0 by 0, so the default photo takes its place with
        // a full-sized box.
        if (box.width() == 0 && box.height() == 0) {
            picture = KZPicture::Pixmap(m_strImagePath + QStringLiteral("default_photo.png"));
            box = QSize(90, 120);
        }
        ui.label->setPixmap(KZPicture::Scaled(picture, box, Qt::KeepAspectRatio));
        ui.label->setStyleSheet(style);
        return;
    }
    ui.widget->setStyleSheet(QStringLiteral("background-color: #E5F2FF;"));
    SetNoteTextData(record->strContent, false);
}

void MyMessageControl::SetNoteTextData(QString text, bool)
{
    CollapseSpacers();
    // Wider than the 220 from Init, yet still inside the 300 that setNoteShow allows the
    // surrounding widget.
    ui.label->setFixedWidth(280);
    ui.label->setWordWrap(false);
    ui.label->SetPaddingWidth(10);
    ui.label->SetContent(text);
    ui.label->setStyleSheet(
        QStringLiteral("background-color: rgb(255, 255, 255);border-width: 5px 5px 5px 5px;"));
}

void MyMessageControl::SetTextBackgroundcolor(QString colour)
{
    // Replaces the label's whole style sheet, border included, so it has to be called after the
    // content setters, which write their own.
    ui.label->setStyleSheet(QStringLiteral("background-color:%1").arg(colour));
    CollapseSpacers();
}
