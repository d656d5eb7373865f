/*
 * Shows how a cleanup, compression, export or removal ended, with one class serving all these
 * endings. The page index given to the constructor selects texts, picture, folder link and buttons
 * in SetUpPage; ShowOutcome can later replace the title, result text and picture. Freed bytes are
 * gathered by UpdateClearedSize and reach the label in EndUpdate. m_bSucceed ties the parts
 * together: it decides whether the success animation plays, at first and whenever the page is
 * shown again.
 */
#include "ImageCompressionFinshed.h"

#include "CAppSettings.h"
#include "CSkin.h"
#include "CommonTools.h"
#include "KZPicture.h"
#include "MainView.h"

#include <QDesktopServices>
#include <QDir>
#include <QMovie>
#include <QUrl>

namespace {

const char kSucceedGif[] = "succeed_icon.gif";
const char kStoppedImage[] = "stopped_icon.png";

// The href is only there to make the label emit linkActivated; the connected slot ignores its
// value.
QString folderLink(const QString& strText)
{
    return QStringLiteral("<a href=\"folder\" style=\"color:#5695e8;\"><u>%1</u></a>").arg(strText);
}

} // namespace

ImageCompressionFinshed::ImageCompressionFinshed(QWidget* parent, OneKeyClearPageIndex nPage)
    : QWidget(parent)
    , m_nPageIndex(nPage)
{
    ui.setupUi(this);
    const QColor obWhite(255, 255, 255);
    ui.pushButton_done->setFixedSize(90, 30);
    ui.pushButton_done->SetCustomButtonBkFileName(QStringLiteral("common1_button_normal.png"),
        QStringLiteral("common_button_hover.png"), QStringLiteral("common_button_pressing.png"),
        QString(), QString());
    ui.pushButton_done->SetCustomButtonTextColor(obWhite, obWhite, obWhite, obWhite, obWhite);
    ui.pushButton_continue->setFixedSize(90, 30);
    ui.pushButton_continue->SetCustomButtonBkFileName(QStringLiteral("common2_button_normal.png"),
        QStringLiteral("common_button_hover.png"), QStringLiteral("common_button_pressing.png"),
        QString(), QString());
    ui.pushButton_continue->SetCustomButtonTextColor(
        QColor(41, 144, 255), obWhite, obWhite, obWhite, obWhite);
    for (KZCustomNOButton* pButton : { ui.pushButton_done, ui.pushButton_continue }) {
        pButton->SetCustomButtonTextPos(QRect(0, 0, 90, 30));
        pButton->SetBtnTextFont(gSkin.GetFontStyle(CSkin::FS_15PX));
        pButton->setFont(gSkin.GetFontStyle(CSkin::FS_15PX));
    }
    ui.pushButton_done->setText(tr("Done"));
    ui.pushButton_continue->setText(tr("Continue"));
    connect(ui.pushButton_done, &QPushButton::clicked, this,
        &ImageCompressionFinshed::SLOT_ShowEndView);
    connect(ui.pushButton_continue, &QPushButton::clicked, this,
        &ImageCompressionFinshed::slotShowNextView);
    connect(ui.label_open_backup_folder, &QLabel::linkActivated, this,
        &ImageCompressionFinshed::SLOT_OpenBackupFolder);
    connect(ui.lbAdvert, &QLabel::linkActivated, this, &ImageCompressionFinshed::slotAdvertLink);
    ui.label_row1->setFont(gSkin.GetFontStyle(CSkin::FS_28PX));
    ui.label_compression_size->setFont(gSkin.GetFontStyle(CSkin::FS_18PX));
    ui.label_result_text->setFont(gSkin.GetFontStyle(CSkin::FS_18PX));
    ui.lbAdvert->setFont(gSkin.GetFontStyle(CSkin::FS_16PX));
    ui.label_2->setText(tr("Share it with your friends:"));
    for (QWidget* pWidget : std::initializer_list<QWidget*> {
             ui.label_row1, ui.label_compression_size, ui.label_result_text })
        pWidget->setAttribute(Qt::WA_TranslucentBackground);
    // Must run before SetUpPage, which shows the advert line only if m_strAdvertUrl is still set.
    InitAdvert();
    // Everything optional is hidden or emptied first, so SetUpPage only has to switch on what its
    // page needs.
    ui.pushButton_continue->hide();
    ui.widgetShare->hide();
    ui.label_open_backup_folder->clear();
    SetUpPage();
    if (m_bSucceed)
        SetGifStart();
}

void ImageCompressionFinshed::InitAdvert()
{
    // The advertised product and its page are settings; without a usable
    // address the line stays hidden.
    m_strAdvertUrl = CAppSettings::Value(QStringLiteral("Advert/Url"));
    const QString strProduct = CAppSettings::Value(QStringLiteral("Advert/ProductName"));
    // The product name is escaped so that characters such as < appear as text instead of markup.
    // Passing the three values in one arg call also keeps a %1 inside the name from being
    // replaced.
    ui.lbAdvert->setText(
        QStringLiteral("<span style=\"color:#787878;\">%1</span> <a href=\"advert\" "
                       "style=\"color:#5695e8;\"><u>%2 %3</u></a><span "
                       "style=\"color:#787878;\">!</span>")
            .arg(tr("Want to transfer music between iDevice and PC/iTunes,"), tr("check"),
                strProduct.toHtmlEscaped()));
    // An empty address is the mark for "no advert" that SetUpPage and slotAdvertLink test.
    if (!MainView::IsURL(m_strAdvertUrl))
        m_strAdvertUrl.clear();
}

void ImageCompressionFinshed::SetUpPage()
{
    const QString strDone = tr("Congratulations! Cleanup completed.");
    const QString strReleased = tr("has been released!");
    const QString strStopped = tr("Cleanup stopped!");
    bool bAdvert = false;
    switch (m_nPageIndex) {
    case OKP_JUNK_DONE:
    case OKP_CACHE_DONE:
        setResultText(strDone, strReleased);
        // Zero is a starting value; the real size is put in later through setViewData,
        // setLargeFilesData or EndUpdate.
        setViewData(0);
        m_bSucceed = true;
        break;
    case OKP_JUNK_STOPPED:
    case OKP_CACHE_STOPPED:
        setResultText(strStopped, strReleased);
        setViewData(0);
        // Stopped pages leave m_bSucceed alone and take the still picture, so the constructor does
        // not start the animation over it.
        HideShare();
        break;
    case OKP_COMPRESS_DONE:
        setResultText(strDone, strReleased);
        setViewData(0);
        m_bSucceed = true;
        showBackupFolder();
        break;
    case OKP_COMPRESS_STOPPED:
        setResultText(tr("Compression stopped!"), strReleased);
        setViewData(0);
        HideShare();
        showExportFolder();
        break;
    case OKP_PHOTO_DELETE_DONE:
        setResultText(tr("Congratulations! Deleted successfully."), strReleased);
        m_bSucceed = true;
        showExportFolder();
        break;
    case OKP_PHOTO_EXPORT_DONE:
        setResultText(tr("Congratulations! Exported successfully."), strReleased);
        // An export alone frees nothing, so the size and the "released" text are hidden.
        ui.label_result_text->hide();
        ui.label_compression_size->hide();
        m_bSucceed = true;
        showExportFolder();
        break;
    case OKP_LARGE_FILE_NONE:
        setResultText(
            tr("There is no large file to be deleted on your device."), tr("has been released."));
        ui.label_result_text->hide();
        ui.label_compression_size->hide();
        // This ending is neither a success nor a stop: it sets the still picture directly and
        // leaves m_bSucceed alone, so no animation replaces it.
        ui.label->setPixmap(KZPicture::Pixmap(gSkin.GetImagePath() + kStoppedImage));
        bAdvert = true;
        setPushButtonEnabled(true);
        break;
    case OKP_LARGE_FILE_EXPORT_DONE:
        setResultText(tr("Congratulations! Exported successfully."), strReleased);
        // Has to follow setResultText, which would fill the result label again.
        ExportOnlyFinshed();
        ui.label_result_text->hide();
        ui.label_compression_size->hide();
        m_bSucceed = true;
        showExportFolder();
        bAdvert = true;
        break;
    case OKP_LARGE_FILE_DELETE_DONE:
        setResultText(tr("Congratulations! Deleted successfully."), tr("has been released."));
        setLargeFilesData(0);
        m_bSucceed = true;
        showBackupFolder();
        bAdvert = true;
        break;
    case OKP_APP_UNINSTALL_DONE:
        setResultText(tr("All selected apps have been removed."), strReleased);
        setViewData(0);
        m_bSucceed = true;
        // Only this ending offers Continue, which leads back to the app list.
        ui.pushButton_continue->show();
        break;
    default:
        break;
    }
    // Both conditions are needed: the page must want the advert and InitAdvert must have kept an
    // address.
    ui.lbAdvert->setVisible(bAdvert && !m_strAdvertUrl.isEmpty());
}

void ImageCompressionFinshed::setResultText(QString strTitle, QString strResult)
{
    ui.label_row1->setText(strTitle);
    ui.label_result_text->setText(strResult);
}

void ImageCompressionFinshed::setViewData(unsigned long long ullBytes)
{
    ui.label_compression_size->setText(CommonTools::GetSizeText(ullBytes, 2));
}

void ImageCompressionFinshed::setLargeFilesData(unsigned long long ullBytes)
{
    setViewData(ullBytes);
    // Shows the label again in case an export ending has hidden it.
    ui.label_compression_size->show();
}

void ImageCompressionFinshed::ExportOnlyFinshed()
{
    ui.label_compression_size->clear();
    ui.label_result_text->clear();
}

// Swaps the animation for the still picture. The pointer is set to null after the delete because
// PlayIcon and slotStopGif test it before use.
void ImageCompressionFinshed::HideShare()
{
    if (m_pMovie) {
        m_pMovie->stop();
        delete m_pMovie;
        m_pMovie = nullptr;
    }
    ui.label->setPixmap(KZPicture::Pixmap(gSkin.GetImagePath() + kStoppedImage));
    ui.widgetShare->hide();
}

void ImageCompressionFinshed::showBackupFolder()
{
    // Only the caption differs from showExportFolder; a click on either link runs
    // SLOT_OpenBackupFolder.
    ui.label_open_backup_folder->setText(folderLink(tr("Open Backup Folder")));
}

void ImageCompressionFinshed::showExportFolder()
{
    ui.label_open_backup_folder->setText(folderLink(tr("Open Export Folder")));
}

void ImageCompressionFinshed::setPushButtonEnabled(bool bEnabled)
{
    ui.pushButton_done->setEnabled(bEnabled);
    ui.pushButton_done->setStyleSheet(QStringLiteral("QPushButton{color:#ffffff;}"));
}

void ImageCompressionFinshed::PlayIcon(const QString& strName)
{
    // This runs on every showing of a success page, so the previous movie is deleted first;
    // otherwise they would pile up under the label.
    if (m_pMovie) {
        m_pMovie->stop();
        delete m_pMovie;
    }
    m_pMovie = new QMovie(KZPicture::File(gSkin.GetImagePath() + strName), QByteArray(), ui.label);
    // Watching the frames lets slotStopGif end the animation after one pass. The movie is a child
    // of the label and goes with it at the latest.
    connect(m_pMovie, &QMovie::frameChanged, this, &ImageCompressionFinshed::slotStopGif);
    ui.label->setMovie(m_pMovie);
    m_pMovie->start();
}

void ImageCompressionFinshed::SetGifStart()
{
    PlayIcon(QLatin1String(kSucceedGif));
}

void ImageCompressionFinshed::SetLargeIcon(QString strName)
{
    PlayIcon(strName);
}

// Replaces what SetUpPage chose once the real result is known. The size label is not touched, so
// its value has to be set separately.
void ImageCompressionFinshed::ShowOutcome(
    bool bSucceeded, const QString& strTitle, const QString& strResult)
{
    setResultText(strTitle, strResult);
    if (bSucceeded)
        SetLargeIcon(QLatin1String(kSucceedGif));
    else
        HideShare();
    // The stopped picture stays also when the page is shown again.
    m_bSucceed = bSucceeded;
}

// Adds 75 percent of each amount to the total without touching the label. The first call after
// EndUpdate starts again from 0. Each amount is rounded down by itself: 10 and 10 add 7 + 7 = 14,
// whereas a single 20 adds 15.
void ImageCompressionFinshed::UpdateClearedSize(unsigned long long ullBytes)
{
    if (!m_bUpdating) {
        m_ullClearedSize = 0;
        m_bUpdating = true;
    }
    m_ullClearedSize += ullBytes * 75 / 100;
}

// Closes the batch and shows its total. The total is kept until the next UpdateClearedSize call
// starts a new batch.
void ImageCompressionFinshed::EndUpdate()
{
    m_bUpdating = false;
    setViewData(m_ullClearedSize);
}

void ImageCompressionFinshed::SLOT_ShowEndView()
{
    if (g_bIsOneKeyScan) {
        // Cleared before the signal, so whatever the signal leads to already sees the quick scan
        // as finished, and a later Done goes home.
        g_bIsOneKeyScan = false;
        emit onShowEndView(OKP_QUICK_SCAN_RESULT);
        return;
    }
    emit onShowEndView(OKP_HOME);
}

void ImageCompressionFinshed::slotShowNextView()
{
    emit onShowNextView(OKP_APP_LIST);
}

void ImageCompressionFinshed::SLOT_OpenBackupFolder()
{
    const QString strFolder = gSkin.GetBackupPath();
    // mkdir creates just the last folder level, so the parent must exist. The second check covers
    // a failed creation, in which case nothing is opened.
    if (!QDir(strFolder).exists())
        QDir().mkdir(strFolder);
    if (QDir(strFolder).exists())
        QDesktopServices::openUrl(QUrl::fromLocalFile(strFolder));
}

void ImageCompressionFinshed::slotAdvertLink()
{
    if (!m_strAdvertUrl.isEmpty())
        QDesktopServices::openUrl(QUrl(m_strAdvertUrl));
}

// Frames count from 0, so a 20-frame picture stops at frame 19 and keeps showing it. If the format
// cannot tell its frame count, frameCount is 0, the test never matches and the animation goes on.
void ImageCompressionFinshed::slotStopGif(int nFrame)
{
    if (m_pMovie && nFrame == m_pMovie->frameCount() - 1)
        m_pMovie->stop();
}

void ImageCompressionFinshed::showEvent(QShowEvent* event)
{
    // Plays the success animation anew each time the page appears; after a stopped outcome the
    // still picture is left in place.
    if (m_bSucceed)
        SetGifStart();
    QWidget::showEvent(event);
}
