/*
 * Draws one chat message as a row and keeps its check box in step with the message data. The
 * constructor binds the message and the view, then one content method fills the row: it sets the
 * row style, pushes the content left or right with two spacers, and uses the label on the opposite
 * side as a blank column or hides it. Content methods hide parts that the others don't show again,
 * so a row is built for a single kind of content. Box changes and label clicks end in
 * slotCheckBox, which writes the message and tells the view.
 */
#include "WeChatContentShow.h"

#include "CHeadDownload.h"
#include "CSkin.h"
#include "ChatAppRecords.h"
#include "KZPicture.h"
#include "KZWechatView.h"

#include <kzdriver/kzdriver.h>

#include <QFontMetrics>
#include <QPixmap>

namespace {

const char* const kRowFlat = "background-color: rgb(255, 255, 255);border-radius:0px;";
const char* const kRowRound = "background-color: rgb(255, 255, 255); border-radius:10px;";
const char* const kRowPanel = "background-color: rgb(255, 255, 255);border-radius:10px;";

bool isSent(const QString& direction)
{
    // Only "0" counts as sent; any other text, the empty one included, is laid out as received.
    return direction == QLatin1String("0");
}

QString boxStyle(const QString& root)
{
    // Each pair is a style rule and its picture; %1 takes the picture's path. The file name is
    // appended straight to root, so root has to end in a separator.
    const char* const rules[][2] = {
        { "QCheckBox::indicator:unchecked { image: url(%1);}", "checkState1.png" },
        { "QCheckBox::indicator:unchecked:hover {image: url(%1);}", "checkState4.png" },
        { "QCheckBox::indicator:checked {image: url(%1);}", "checkState5.png" },
        { "QCheckBox::indicator:checked:hover {image: url(%1);}", "checkState2.png" },
        { "QCheckBox::indicator:indeterminate {image: url(%1);}", "checkState3.png" },
        { "QCheckBox::indicator:indeterminate:hover {image: url(%1);}", "checkState6.png" },
    };
    QString style;
    for (const auto& rule : rules)
        style += QString::fromLatin1(rule[0]).arg(root + QLatin1String(rule[1]));
    return style;
}

// The collapsed spacer gives up its room and the other, expanding one pushes the content to the
// opposite side. A caller must invalidate the layout afterwards, or the new size is not taken up.
void setSpacer(QSpacerItem* spacer, bool collapsed)
{
    if (collapsed)
        spacer->changeSize(0, 0, QSizePolicy::Minimum, QSizePolicy::Minimum);
    else
        spacer->changeSize(20, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
}

// A picture scaled into a box of at most maxW x maxH keeping its shape.
QPixmap fitted(const QPixmap& picture, int maxW, int maxH)
{
    // The box is never larger than the picture, so small pictures are not blown up. With a limit
    // of 120 x 160, a 400 x 300 picture becomes 120 x 90, while a 50 x 50 one stays as it is.
    return picture.scaled(QSize(qMin(picture.width(), maxW), qMin(picture.height(), maxH)),
        Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

} // namespace

WeChatContentShow::WeChatContentShow(
    WeChatSMSBase* message, KZWechatView* view, QString userName, QWidget* parent)
    : QWidget(parent)
{
    ui.setupUi(this);
    Init();
    // These members have to be set before the boxes are given their state below, because
    // slotCheckBox reads them and can already run inside this constructor.
    m_strUserName = userName;
    m_pWeChatSMS = message;
    m_pWechatView = view;
    connect(ui.label_content, SIGNAL(labelClicked()), this, SLOT(slotLabelClicked()));
    connect(ui.label_document, SIGNAL(labelClicked()), this, SLOT(slotLabelClicked()));
    connect(ui.checkBox, SIGNAL(stateChanged(int)), this, SLOT(slotCheckBox(int)));
    connect(ui.checkBox_2, SIGNAL(stateChanged(int)), this, SLOT(slotCheckBox(int)));
    // Received messages use checkBox and sent ones checkBox_2; the other box is hidden, and a
    // deleted message shows neither. The row colour set here lasts only until a content method
    // puts its own style on the same widget.
    if (message->nDirection == 1) {
        ui.label_send->clear();
        ui.widget->setStyleSheet(
            QStringLiteral("background-color: rgb(224, 223, 228); border-radius:10px;"));
        ui.checkBox_2->hide();
        ui.checkBox->setVisible(!message->bDeleted);
    } else if (message->nDirection == 0) {
        ui.label_receive->clear();
        ui.widget->setStyleSheet(
            QStringLiteral("background-color: rgb(160, 231, 89); border-radius:10px;"));
        ui.checkBox->hide();
        ui.checkBox_2->setVisible(!message->bDeleted);
    }
    // Both boxes get the state, so the hidden one agrees with the visible one. The slots are
    // connected by now, so a message that is already checked also reports itself to the view from
    // here.
    const Qt::CheckState state = message->bChecked ? Qt::Checked : Qt::Unchecked;
    ui.checkBox->setCheckState(state);
    ui.checkBox_2->setCheckState(state);
}

void WeChatContentShow::Init()
{
    // The document panel stays hidden until ShowDocumentPanel swaps it in for label_content.
    ui.widget_document->hide();
    m_strImagePath = gSkin.GetImagePath();
    const QString style = boxStyle(m_strImagePath);
    ui.checkBox->setStyleSheet(style);
    ui.checkBox_2->setStyleSheet(style);
    const QFont font13 = gSkin.GetFontStyle(CSkin::FS_13PX);
    ui.label_receiveFileName->setFont(font13);
    ui.label_sendFileName->setFont(font13);
    ui.label_content->setFont(font13);
    ui.label_time->setFont(gSkin.GetFontStyle(CSkin::FS_11PX_ALT));
}

QCheckBox* WeChatContentShow::MessageBox() const
{
    // Must pick the same box as the constructor left visible. The message is read without a null
    // check, so it has to outlive this row.
    return m_pWeChatSMS->nDirection == 0 ? ui.checkBox_2 : ui.checkBox;
}

bool WeChatContentShow::IsSentLayout() const
{
    // The side is read back from the spacers instead of a stored flag: sent means the right one
    // has width 0 and the left one some width, such as the 20 given by setSpacer.
    return ui.horizontalSpacer_2->sizeHint().width() == 0
        && ui.horizontalSpacer->sizeHint().width() > 0;
}

void WeChatContentShow::ReceivedLayout()
{
    // With the left spacer at zero and the right one expanding, the content moves to the left
    // edge. The invalidate call makes the layout drop its cached sizes.
    setSpacer(ui.horizontalSpacer, true);
    setSpacer(ui.horizontalSpacer_2, false);
    ui.horizontalLayout->invalidate();
}

void WeChatContentShow::SentLayout()
{
    setSpacer(ui.horizontalSpacer, false);
    setSpacer(ui.horizontalSpacer_2, true);
    ui.horizontalLayout->invalidate();
}

void WeChatContentShow::GapRight(int width)
{
    // Equal minimum and maximum fix the width. In a received picture row label_send is empty, so
    // it serves as a blank column that keeps the content away from the right edge; GapLeft does
    // the same with label_receive.
    ui.label_send->setMinimumWidth(width);
    ui.label_send->setMaximumWidth(width);
}

void WeChatContentShow::GapLeft(int width)
{
    ui.label_receive->setMinimumWidth(width);
    ui.label_receive->setMaximumWidth(width);
}

void WeChatContentShow::ShowPicture(QLabel* label, const QString& name)
{
    label->setPixmap(KZPicture::Pixmap(m_strImagePath + name));
}

void WeChatContentShow::SetDate(QString date)
{
    ui.label_time->setText(date);
}

// The last argument is ignored. The text column is fixed at 166 pixels, and the label on the other
// side is hidden rather than just cleared, so it takes no width; the picture rows instead keep it
// as a gap.
void WeChatContentShow::SetWeChatTextData(QString text, QString direction, bool)
{
    ui.widget->setStyleSheet(QLatin1String(kRowFlat));
    ui.label_content->setMaximumWidth(166);
    ui.label_content->setMinimumWidth(166);
    ui.label_content->setMargin(8);
    ui.widget_2->setMinimumHeight(35);
    if (!isSent(direction)) {
        ui.label_send->clear();
        ui.label_send->hide();
        ShowPicture(ui.label_receive, QStringLiteral("wechatReceive.png"));
        ui.label_content->setStyleSheet(QStringLiteral(
            "background-color: rgb(230,230,230);color: #787878; border-radius:8px;"));
        ReceivedLayout();
    } else {
        ui.label_receive->clear();
        ui.label_receive->hide();
        ShowPicture(ui.label_send, QStringLiteral("wechatSend.png"));
        ui.label_content->setStyleSheet(QStringLiteral(
            "background-color: rgb(127,188,255);color: rgb(255, 255, 255);border-radius:8px;"));
        SentLayout();
    }
    ui.label_content->setWordWrap(true);
    ui.label_content->SetPaddingWidth(20);
    ui.label_content->SetContent(text);
}

// Shared by the message kinds that are shown as one fixed picture per side. A gap above 0 fixes
// the blank column opposite the content, and 0 leaves that column as the form made it. A negative
// sentGap also skips SentLayout, so that just the right spacer is collapsed.
void WeChatContentShow::SetPictureFamily(const QString& direction, const bool& deleted,
    const QString& received, const QString& sent, int receivedGap, int sentGap)
{
    ui.widget->setStyleSheet(QLatin1String(kRowRound));
    ui.label_receive->clear();
    ui.label_send->clear();
    if (deleted)
        ui.checkBox->hide();
    if (!isSent(direction)) {
        ReceivedLayout();
        if (receivedGap > 0)
            GapRight(receivedGap);
        // The picture label can be wider than its picture, so the alignment is needed to hold the
        // picture at the speaker's side.
        ui.label_content->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        ShowPicture(ui.label_content, received);
    } else {
        if (sentGap >= 0) {
            SentLayout();
        } else {
            // Only the right spacer goes; the left one keeps the form's size.
            setSpacer(ui.horizontalSpacer_2, true);
            ui.horizontalLayout->invalidate();
        }
        if (sentGap > 0)
            GapLeft(sentGap);
        ui.label_content->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        ShowPicture(ui.label_content, sent);
    }
}

void WeChatContentShow::setVoiceShow(const QString& direction, const bool& deleted)
{
    SetPictureFamily(direction, deleted, QStringLiteral("wechat_receive_voice.png"),
        QStringLiteral("wechat_send_voice.png"), 118, 118);
}

void WeChatContentShow::setBusinessCard(const QString& direction, const bool& deleted)
{
    SetPictureFamily(direction, deleted, QStringLiteral("wechat_receive_business_card.png"),
        QStringLiteral("wechat_send_business_card.png"), 100, 100);
}

void WeChatContentShow::setLocationShow(const QString& direction, const bool& deleted)
{
    SetPictureFamily(direction, deleted, QStringLiteral("wechat_receive_location.png"),
        QStringLiteral("wechat_send_location.png"), 92, 92);
}

void WeChatContentShow::setVoiceCallsShow(const QString& direction, const bool& deleted)
{
    // Received calls get no gap column. The -1 for sent ones takes the branch that leaves the left
    // spacer alone.
    SetPictureFamily(direction, deleted, QStringLiteral("wechat_receive_voice_calls.png"),
        QStringLiteral("wechat_send_voice_calls.png"), 0, -1);
}

void WeChatContentShow::setRedBagShow(const QString& direction, const bool& deleted)
{
    // A received picture gets a 60 pixel column on its right; a sent one gets the full SentLayout
    // but no fixed column on its left.
    SetPictureFamily(direction, deleted, QStringLiteral("wechat_receive_redbag.png"),
        QStringLiteral("wechat_send_redbag.png"), 60, 0);
}

void WeChatContentShow::SetAccountTextData(WeChatSMSInfo* message)
{
    ui.widget->setStyleSheet(QLatin1String(kRowFlat));
    ui.label_content->setMaximumWidth(166);
    ui.label_content->setMinimumWidth(166);
    ui.label_content->setMargin(8);
    ui.label_content->setWordWrap(true);
    QString text;
    // A single part gives its title, and for type 90049 its detail on a second line. With several
    // parts the first is skipped: titles A, B and C give "B" and "C", each followed by a line
    // break. With no parts the text stays empty.
    const QVector<WeChatSMSXml*>& parts = message->vecXml;
    if (parts.size() == 1) {
        text = parts.first()->strTitle;
        if (message->nType == 90049)
            text += QStringLiteral("\r\n") + parts.first()->strDetail;
    } else {
        for (int i = 1; i < parts.size(); ++i)
            text += parts.at(i)->strTitle + QStringLiteral("\r\n");
    }
    // The text is set inside the branches, so a direction other than 0 or 1 leaves the label's
    // text and the spacers untouched.
    if (message->nDirection == 1) {
        ui.label_content->setText(text);
        ui.label_send->clear();
        ui.label_send->hide();
        ShowPicture(ui.label_receive, QStringLiteral("wechatReceive.png"));
        ui.label_content->setStyleSheet(QStringLiteral(
            "background-color: rgb(230,230,230);color: #787878; border-radius:2px;"));
        ReceivedLayout();
    } else if (message->nDirection == 0) {
        ui.label_content->setText(text);
        ui.label_receive->clear();
        ui.label_receive->hide();
        ShowPicture(ui.label_send, QStringLiteral("wechatSend.png"));
        ui.label_content->setStyleSheet(QStringLiteral(
            "background-color: rgb(127,188,255);color: rgb(255, 255, 255);border-radius:2px;"));
        SentLayout();
    }
}

// Swaps the row from label_content to the document panel. Both side labels are emptied so that
// GapLeft and GapRight can use them as blank columns. The argument is the style of the whole row.
void WeChatContentShow::ShowDocumentPanel(const QString& dateStyle)
{
    ui.widget->setStyleSheet(dateStyle);
    ui.label_receive->clear();
    ui.label_send->clear();
    ui.widget_document->show();
    ui.label_content->hide();
}

void WeChatContentShow::setTransferShow(WeChatSMSInfo* message)
{
    ShowDocumentPanel(QLatin1String(kRowPanel));
    // The two name labels are placed by hand relative to the panel's position. Despite their names
    // they don't depend on the direction here: label_sendFileName holds the fixed caption and
    // label_receiveFileName the title and description.
    const QPoint p = ui.widget_document->pos();
    ui.label_receiveFileName->setGeometry(p.x() + 48, p.y() + 8, 100, 40);
    ui.label_sendFileName->setGeometry(p.x() + 13, p.y() + 55, 40, 40);
    QFont font(QStringLiteral("Avenir"), 9, QFont::Normal);
    ui.label_sendFileName->setFont(font);
    ui.label_sendFileName->setText(QStringLiteral("微信转账"));
    // The caption has already taken its copy of the font at 9 points, so this changes only the
    // body text. It has to come before the metrics below, which must measure with the font the
    // body is drawn in.
    font.setPixelSize(11);
    QString body;
    // The body is filled only for exactly one part; otherwise it stays empty. A title of 120
    // pixels or more is cut with an ellipsis, and the description and the note share the next line
    // with nothing between them.
    if (message->vecXml.size() == 1) {
        const WeChatSMSXml* part = message->vecXml.first();
        const QFontMetrics metrics(font);
        const QString title = metrics.horizontalAdvance(part->strTitle) >= 120
            ? metrics.elidedText(part->strTitle, Qt::ElideRight, 120)
            : part->strTitle;
        body = title + QStringLiteral("\r\n") + part->strDescription + message->strTransferNote;
    }
    if (message->bDeleted)
        ui.checkBox->hide();
    if (!isSent(QString::number(message->nDirection))) {
        GapRight(60);
        ReceivedLayout();
        ui.label_document->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        ShowPicture(ui.label_document, QStringLiteral("TransferOtherSend.png"));
    } else {
        GapLeft(68);
        SentLayout();
        ui.label_document->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        ShowPicture(ui.label_document, QStringLiteral("TransferSelfSend.png"));
    }
    ui.label_receiveFileName->setFont(font);
    ui.label_receiveFileName->setText(body);
    ui.label_receiveFileName->setAlignment(Qt::AlignLeft);
    ui.label_receiveFileName->setStyleSheet(
        QStringLiteral("QLabel {background-color: transparent; color: rgb(255, 255, 255) ;}"));
}

void WeChatContentShow::SetNetPhoneshow(WeChatSMSBase* message)
{
    // The cast is unchecked, so the caller must pass a message that really is a WeChatSMSInfo;
    // strContent is read from it further down.
    auto* info = static_cast<WeChatSMSInfo*>(message);
    ShowDocumentPanel(QLatin1String(kRowPanel));
    ui.label_document->setFixedHeight(45);
    ui.widget_document->setFixedHeight(45);
    QString received;
    QString sent;
    // The type picks the pair of pictures, and the direction then picks one of the two. Any other
    // type leaves here with the panel already shown but no picture or text set.
    if (message->nType == 40150 || message->nType == 40350) {
        received = QStringLiteral("wechat_receive_video_chat.png");
        sent = QStringLiteral("wechat_send_video_chat.png");
    } else if (message->nType == 50150 || message->nType == 50350) {
        received = QStringLiteral("wechat_receive_voice_calls.png");
        sent = QStringLiteral("wechat_send_voice_calls.png");
    } else {
        return;
    }
    const QFont font(QStringLiteral("Avenir"), 9, QFont::Normal);
    if (message->nDirection == 1) {
        if (message->bDeleted)
            ui.checkBox->hide();
        GapRight(90);
        ReceivedLayout();
        ui.label_document->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        ShowPicture(ui.label_document, received);
        ui.label_sendFileName->hide();
        ui.label_receiveFileName->setFont(font);
        ui.label_receiveFileName->setText(info->strContent);
        ui.label_receiveFileName->setAlignment(Qt::AlignRight);
        ui.label_receiveFileName->setFixedWidth(125);
        ui.label_receiveFileName->setStyleSheet(
            QStringLiteral("QLabel {background-color: transparent; color:#787878 ;}"));
    } else if (message->nDirection == 0) {
        if (message->bDeleted)
            ui.checkBox->hide();
        GapLeft(90);
        ui.label_sendFileName->hide();
        ShowPicture(ui.label_document, sent);
        ui.label_receiveFileName->setFont(font);
        ui.label_receiveFileName->setText(info->strContent);
        ui.label_receiveFileName->setAlignment(Qt::AlignLeft);
        ui.label_receiveFileName->setStyleSheet(
            QStringLiteral("QLabel {background-color: transparent; color: rgb(255, 255, 255) ;}"));
    }
}

void WeChatContentShow::setWeChatDocumentShow(WeChatSMSInfo* message)
{
    ShowDocumentPanel(QLatin1String(kRowRound));
    QLabel* name = ui.label_receiveFileName;
    name->setFont(gSkin.GetFontStyle(CSkin::FS_14PX));
    name->setStyleSheet(QStringLiteral("color:#666666;"));
    name->setWordWrap(true);
    name->setFixedWidth(100);
    name->setAttribute(Qt::WA_TranslucentBackground);
    ui.label_sendFileName->hide();
    // The metrics are taken after the font is set, so they match what is drawn. Cutting in the
    // middle keeps both the start of the name and its ending. A name of 110 pixels is kept whole
    // and wraps, as the label is 100 wide.
    const QFontMetrics metrics(name->font());
    name->setText(metrics.horizontalAdvance(message->strContent) < 120
            ? message->strContent
            : metrics.elidedText(message->strContent, Qt::ElideMiddle, 120));
    if (message->bDeleted)
        ui.checkBox->hide();
    const QString ext = message->strFileExt;
    const int direction = message->nDirection;
    // The test is for a part of the extension in any case, so "docx" and "DOC" both reach
    // setDocShow. The first match wins, and an extension such as "txt" matches none and sets no
    // icon.
    if (ext.contains(QLatin1String("pdf"), Qt::CaseInsensitive))
        setPdfShow(direction);
    else if (ext.contains(QLatin1String("doc"), Qt::CaseInsensitive))
        setDocShow(direction);
    else if (ext.contains(QLatin1String("ppt"), Qt::CaseInsensitive))
        setPPTShow(direction);
    else if (ext.contains(QLatin1String("xls"), Qt::CaseInsensitive))
        setXlsShow(direction);
    else if (ext.contains(QLatin1String("zip"), Qt::CaseInsensitive))
        setZipShow(direction);
}

void WeChatContentShow::SetDocumentIcon(
    int direction, const QString& received, const QString& sent, bool zip)
{
    // Received files get an 80 pixel column on the right, except zip, which fixes the left column
    // at 60 for both directions.
    if (direction != 0) {
        if (zip)
            GapLeft(60);
        else
            GapRight(80);
        ShowPicture(ui.label_document, received);
    } else {
        GapLeft(60);
        ShowPicture(ui.label_document, sent);
    }
}

void WeChatContentShow::setPdfShow(const int& direction)
{
    SetDocumentIcon(direction, QStringLiteral("wechat_receive_pdf.png"),
        QStringLiteral("wechat_send_pdf.png"), false);
}

void WeChatContentShow::setDocShow(const int& direction)
{
    SetDocumentIcon(direction, QStringLiteral("wechat_receive_word.png"),
        QStringLiteral("wechat_send_word.png"), false);
}

void WeChatContentShow::setPPTShow(const int& direction)
{
    SetDocumentIcon(direction, QStringLiteral("wechat_receive_ppt.png"),
        QStringLiteral("wechat_send_ppt.png"), false);
}

void WeChatContentShow::setXlsShow(const int& direction)
{
    SetDocumentIcon(direction, QStringLiteral("wechat_receive_excel.png"),
        QStringLiteral("wechat_send_excel.png"), false);
}

void WeChatContentShow::setZipShow(const int& direction)
{
    SetDocumentIcon(direction, QStringLiteral("wechat_receive_zip.png"),
        QStringLiteral("wechat_send_zip.png"), true);
}

void WeChatContentShow::setWeChatImageShow(WeChatSMSBase* message)
{
    auto* info = static_cast<WeChatSMSInfo*>(message);
    if (message->bDeleted)
        ui.checkBox->hide();
    ui.label_receive->clear();
    ui.label_send->clear();
    ui.widget->setStyleSheet(QLatin1String(kRowRound));
    if (message->nDirection != 0) {
        ReceivedLayout();
        ui.label_content->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    } else {
        // Only the maximum is set, so the empty label may still shrink below 20 and leave the
        // picture more room.
        ui.label_receive->setMaximumWidth(20);
        SentLayout();
        ui.label_content->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    // strThumbPath only picks the branch; the picture is loaded from strMediaPath in both. The
    // first branch never enlarges beyond the original and shows openimg_failed.png when loading
    // fails. The second scales to 150 x 200 even upwards, so 75 x 50 becomes 150 x 100, and a
    // failed load empties the label. With neither path the label keeps its content.
    if (!info->strThumbPath.isEmpty()) {
        ui.label_content->setMaximumWidth(120);
        ui.label_content->setMinimumWidth(0);
        QPixmap picture(info->strMediaPath);
        if (picture.isNull())
            picture = KZPicture::Scaled(
                KZPicture::Pixmap(m_strImagePath + QStringLiteral("openimg_failed.png")),
                QSize(120, 160), Qt::KeepAspectRatio);
        else
            picture = fitted(picture, 120, 160);
        ui.label_content->setPixmap(picture);
    } else if (!info->strMediaPath.isEmpty()) {
        const QPixmap picture(info->strMediaPath);
        ui.label_content->setPixmap(picture.isNull()
                ? QPixmap()
                : picture.scaled(150, 200, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    }
}

void WeChatContentShow::setWeChatVideoShow(WeChatSMSBase* message)
{
    auto* info = static_cast<WeChatSMSInfo*>(message);
    ui.widget->setStyleSheet(QLatin1String(kRowRound));
    ui.label_receive->clear();
    ui.label_send->clear();
    ui.label_content->setMaximumWidth(90);
    const bool received = message->nDirection != 0;
    // The thumbnail is loaded only if the video itself has a path. No path or an unreadable
    // thumbnail both give a null pixmap, and so the default picture, for which the label is
    // widened from 90 to 100.
    const QPixmap thumb = info->strMediaPath.isEmpty() ? QPixmap() : QPixmap(info->strThumbPath);
    if (thumb.isNull()) {
        if (message->bDeleted && (received || info->strMediaPath.isEmpty()))
            ui.checkBox->hide();
        ui.label_content->setMaximumWidth(100);
        ShowPicture(ui.label_content, QStringLiteral("default_video.png"));
    } else {
        // A 180 x 120 thumbnail is halved to 90 x 60 here.
        ui.label_content->setPixmap(fitted(thumb, 90, 120));
    }
    if (received) {
        ReceivedLayout();
        ui.label_content->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    } else {
        SentLayout();
        ui.label_content->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
}

void WeChatContentShow::SetWeChatEmjoi(WeChatSMSBase* message)
{
    ui.widget->setStyleSheet(QLatin1String(kRowFlat));
    ui.label_content->setMaximumWidth(100);
    ui.label_content->setMargin(5);
    // This text stands in until the download ends; the label's LoadPix then replaces it with the
    // movie or picture, or keeps the text on failure.
    ui.label_content->setText(QStringLiteral("[emoji]"));
    ui.label_content->setAlignment(Qt::AlignHCenter);
    if (!isSent(QString::number(message->nDirection))) {
        ReceivedLayout();
        ui.label_receive->setAlignment(Qt::AlignLeft);
        ui.label_send->clear();
        ShowPicture(ui.label_receive, QStringLiteral("wechatReceive.png"));
        ui.label_content->setStyleSheet(
            QStringLiteral("background-color: rgb(224, 223, 228);border-radius:2px;"));
    } else {
        SentLayout();
        ui.label_send->setAlignment(Qt::AlignRight);
        ui.label_receive->clear();
        ShowPicture(ui.label_send, QStringLiteral("wechatSend.png"));
        ui.label_content->setStyleSheet(
            QStringLiteral("background-color: rgb(127,188,255);border-radius:2px;"));
    }
    CHeadDownload* download = CHeadDownload::GetInitance();
    // The label goes along as the tag by which LoadPix recognises its own result, since the signal
    // goes to every label connected to this shared object.
    download->PostDownloadWeChatEmojiTask(message, static_cast<QObject*>(ui.label_content));
    // The string form can reach LoadPix although it is a private slot, and Qt matches its const
    // QString& to the plain QString written here. UniqueConnection keeps a second call for the
    // same label from connecting twice.
    connect(download, SIGNAL(SignalImageLoadEnd(bool, QString, void*)), ui.label_content,
        SLOT(LoadPix(bool, QString, void*)), Qt::UniqueConnection);
}

void WeChatContentShow::slotCheckBox(int stateValue)
{
    // A partly checked state counts as unchecked, and the box is then set to match. The message
    // and its record, if it has one, are updated before the view is told, so the view finds the
    // new state in them.
    const bool checked = stateValue == Qt::Checked;
    m_pWeChatSMS->bChecked = checked;
    if (m_pWeChatSMS->pMessage)
        m_pWeChatSMS->pMessage->nSelected = checked ? 1 : 0;
    // Setting a state the box already has emits nothing, so this call back into the box doesn't
    // loop.
    MessageBox()->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
    if (m_pWechatView)
        m_pWechatView->checkSingleContentCheckBox(m_strUserName);
}

void WeChatContentShow::slotLabelClicked()
{
    // Deleted messages have no visible box, so a click on their content must not select them.
    if (m_pWeChatSMS->bDeleted)
        return;
    QCheckBox* box = MessageBox();
    // The state change runs slotCheckBox at once, which stores the choice in the message before
    // the view is called below.
    box->setCheckState(box->isChecked() ? Qt::Unchecked : Qt::Checked);
    if (m_pWechatView)
        m_pWechatView->checkSingleContentCheckBox(m_strUserName);
}

void WeChatContentShow::setCheckedContent(bool checked)
{
    // A real change goes through slotCheckBox, so the message is updated and
    // checkSingleContentCheckBox is called for the row. Code that sets many rows has to expect
    // that call for each row that changes.
    MessageBox()->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
}

bool WeChatContentShow::getCheckBoxState() const
{
    return MessageBox()->isChecked();
}
