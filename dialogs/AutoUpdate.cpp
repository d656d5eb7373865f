/*
 * Runs an update check as a chain of requests, each sent on the answer to the one before. The
 * constructor asks for the version and leaves both buttons off; slotCheckUpdate takes the answers,
 * asks for the next piece, shows the notes and stores the link. m_nStep tells whether a notes page
 * is awaited, and m_strLink decides what the update button does. Notes and link come from outside
 * the program, so the notes go through NotesText and the link through HttpGet::IsAllowedUrl before
 * use.
 */
#include "AutoUpdate.h"

#include "CAppSettings.h"
#include "CSkin.h"
#include "HttpGet.h"
#include "KZPicture.h"
#include "KZStyleShadow.h"
#include "libAutoUpdate.h"

#include <QDesktopServices>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QUrl>

namespace {

const QString kButtonStyle = QStringLiteral("QPushButton{color:#ffffff;}");

// A document that loads nothing: images, style sheets and the like stay out.
class NoResourceDocument : public QTextDocument {
public:
    // The base class can read local files named in the HTML; an invalid QVariant reports the
    // resource as missing instead.
    QVariant loadResource(int, const QUrl&) override { return QVariant(); }
};

} // namespace

AutoUpdate::AutoUpdate(QWidget* parent)
    : QDialog(parent)
    , ui(new Ui_AutoUpdate)
{
    ui->setupUi(this);
    setWindowFlags(windowFlags() | KZStyleShadow::frameFlags());
    setAttribute(Qt::WA_TranslucentBackground, false);
    ui->widget->setEnabledMouseDrag(this, QPoint(0, 0), true);
    ui->widget->setText(tr("Update    "));

    const QString strImages = gSkin.GetImagePath();
    ui->label_icon->setPixmap(KZPicture::Pixmap(strImages + QStringLiteral("kadro_icon_62.png")));
    ui->label_ad->setText(tr("Free up storage on your iPhone and iPad, and erase private data "
                             "for good."));
    for (KZStyleButton* pButton : { ui->pushButton_update, ui->pushButton_skip })
        pButton->setImages(strImages + QStringLiteral("/button110_2_normal.png"),
            strImages + QStringLiteral("/button110_hover.png"),
            strImages + QStringLiteral("/button110_pressing.png"),
            strImages + QStringLiteral("/button110_disable.png"));
    // The notes' links are not followed.
    ui->label_what_new_text->setOpenExternalLinks(false);

    // The answer has to arrive after the constructor is done: the loop below would disable buttons
    // that an answer during this call had enabled.
    initData();

    for (KZStyleButton* pButton : { ui->pushButton_update, ui->pushButton_skip }) {
        pButton->setEnabled(false);
        pButton->setStyleSheet(kButtonStyle);
    }
    connect(ui->pushButton_update, &QPushButton::clicked, this, &AutoUpdate::slotUpdateLink);
    connect(ui->pushButton_skip, &QPushButton::clicked, this, &QDialog::close);
}

AutoUpdate::~AutoUpdate()
{
    delete ui;
}

// May be called again to repeat the check. The service is created and connected once, as a second
// connection would handle each answer twice.
void AutoUpdate::initData()
{
    if (!m_pAutoUpdate) {
        m_pAutoUpdate = new libAutoUpdate(this);
        connect(m_pAutoUpdate, &libAutoUpdate::signalGetInfo, this, &AutoUpdate::slotCheckUpdate);
        connect(m_pAutoUpdate, &libAutoUpdate::signalGetFailed, this, &AutoUpdate::slotGetFailed);
    }
    m_pAutoUpdate->getInfo(QLatin1String(CAppSettings::kProductId), UIT_VER);
}

// Returns plain text unchanged. Rich text is parsed into a document, stripped of images and
// background pictures, and written back as HTML.
QString AutoUpdate::NotesText(const QString& strInfo)
{
    if (!Qt::mightBeRichText(strInfo))
        return strInfo;
    NoResourceDocument obDocument;
    obDocument.setHtml(strInfo);
    // Drop the images and every background picture; collected first, since
    // editing moves the fragments.
    QList<QPair<int, int>> obLImages;
    QList<QPair<int, int>> obLBackgrounds;
    for (QTextBlock obBlock = obDocument.begin(); obBlock.isValid(); obBlock = obBlock.next()) {
        for (auto it = obBlock.begin(); !it.atEnd(); ++it) {
            const QTextFragment obFragment = it.fragment();
            const QPair<int, int> obRange(obFragment.position(), obFragment.length());
            // An image that also has a background goes into the image list alone, since it is
            // removed as a whole.
            if (obFragment.charFormat().isImageFormat())
                obLImages << obRange;
            else if (obFragment.charFormat().hasProperty(QTextFormat::BackgroundImageUrl))
                obLBackgrounds << obRange;
        }
        // Changing a block's format moves no text, so it can be done inside the loop.
        QTextBlockFormat obBlockFormat = obBlock.blockFormat();
        if (obBlockFormat.hasProperty(QTextFormat::BackgroundImageUrl)) {
            obBlockFormat.clearProperty(QTextFormat::BackgroundImageUrl);
            QTextCursor(obBlock).setBlockFormat(obBlockFormat);
        }
    }
    QTextCursor obCursor(&obDocument);
    // Backgrounds come before the images because a format change keeps positions valid, while
    // removing an image shifts the text after it.
    for (const QPair<int, int>& obRange : qAsConst(obLBackgrounds)) {
        obCursor.setPosition(obRange.first);
        obCursor.setPosition(obRange.first + obRange.second, QTextCursor::KeepAnchor);
        // A fragment has one character format throughout, so the format read at the cursor holds
        // for the whole selection.
        QTextCharFormat obFormat = obCursor.charFormat();
        obFormat.clearProperty(QTextFormat::BackgroundImageUrl);
        obCursor.setCharFormat(obFormat);
    }
    // Runs from the last image to the first so that the stored positions stay right. With
    // one-character images at 3 and 8, removing 8 leaves 3 in place; removing 3 first would move
    // the other to 7.
    for (int i = obLImages.size() - 1; i >= 0; --i) {
        obCursor.setPosition(obLImages.at(i).first);
        obCursor.setPosition(
            obLImages.at(i).first + obLImages.at(i).second, QTextCursor::KeepAnchor);
        obCursor.removeSelectedText();
    }
    // The root frame has a format of its own, which the loop over the blocks does not reach.
    QTextFrameFormat obRootFormat = obDocument.rootFrame()->frameFormat();
    obRootFormat.clearProperty(QTextFormat::BackgroundImageUrl);
    obDocument.rootFrame()->setFrameFormat(obRootFormat);
    return obDocument.toHtml();
}

void AutoUpdate::ShowNoUpdate()
{
    ui->pushButton_update->setEnabled(false);
    ui->pushButton_skip->setEnabled(true);
    ui->label_what_new_text->setTextFormat(Qt::PlainText);
    ui->label_what_new_text->setText(tr("No update is available."));
    update();
}

void AutoUpdate::EnableButtons()
{
    for (KZStyleButton* pButton : { ui->pushButton_update, ui->pushButton_skip }) {
        pButton->setEnabled(true);
        pButton->setStyleSheet(kButtonStyle);
    }
}

// An empty answer changes nothing. For a newer version m_nStep becomes 1 and UIT_INFO is
// requested; its answer is an address, which is fetched in turn. A UIT_PAGE answer at step 1 shows
// the notes, sets step 4 and requests UIT_PLINK, whose answer becomes m_strLink.
void AutoUpdate::slotCheckUpdate(int type, QString info)
{
    if (info.isEmpty())
        return;
    const QString strProduct = QLatin1String(CAppSettings::kProductId);
    switch (type) {
    case UIT_VER:
        if (libAutoUpdate::IsNewerVersion(info, QLatin1String(CAppSettings::kAppVersion))) {
            m_nStep = 1;
            m_pAutoUpdate->getInfo(strProduct, UIT_INFO);
        } else {
            ShowNoUpdate();
        }
        break;
    case UIT_INFO:
    case UIT_EXINFO:
        m_pAutoUpdate->getInfo(info.trimmed());
        break;
    case UIT_LINK:
        m_nStep = 1;
        m_pAutoUpdate->getInfo(strProduct, UIT_EXINFO);
        break;
    case UIT_PLINK:
        // StrictMode makes a malformed address invalid instead of repairing it. On refusal the
        // notes already shown give way to the no-update text and m_strLink is not touched.
        if (!HttpGet::IsAllowedUrl(QUrl(info.trimmed(), QUrl::StrictMode))) {
            ShowNoUpdate();
            break;
        }
        m_strLink = info.trimmed();
        EnableButtons();
        break;
    case UIT_PAGE:
        // Drops a page that is not awaited, such as a second one after the step has moved to 4.
        if (m_nStep != 1)
            break;
        // The link is not known yet; until it arrives, the update button just closes the dialog
        // through slotUpdateLink.
        EnableButtons();
        ui->label_what_new_text->setTextFormat(Qt::AutoText);
        ui->label_what_new_text->setText(NotesText(info));
        update();
        m_nStep = 4;
        m_pAutoUpdate->getInfo(strProduct, UIT_PLINK);
        break;
    default:
        break;
    }
}

void AutoUpdate::slotGetFailed(int /*type*/, int reason)
{
    // A failed request keeps the dialog as it is, as the service may answer
    // later; only a refused address or a time-out ends the check.
    if (reason == HttpGet::FR_ERROR || !m_strLink.isEmpty())
        return;
    ShowNoUpdate();
}

void AutoUpdate::slotUpdateLink()
{
    if (m_strLink.isEmpty()) {
        close();
        return;
    }
    QUrl obUrl(m_strLink, QUrl::StrictMode);
    if (g_sAppLanguage.toLower() == QLatin1String("french"))
        obUrl = QUrl(CAppSettings::FrenchDownloadUrl(), QUrl::StrictMode);
    // Checked again because the French address comes from the settings and has not passed the
    // check in slotCheckUpdate. If refused, nothing opens and the dialog stays.
    if (HttpGet::IsAllowedUrl(obUrl))
        QDesktopServices::openUrl(obUrl);
}
