/*
 * Shows progress for four kinds of work with one form. The constructor picks text and animation
 * from the page number and passes them to SetInfo, then prepares the bar: the large-file export
 * starts at 1 percent and is moved by SetLargeFileView, the other pages use a timed bar.
 */
#include "LargeFilesProcessView.h"

#include "CSkin.h"
#include "KZMovieGate.h"
#include "KZPicture.h"

#include <QMovie>

LargeFilesProcessView::LargeFilesProcessView(QWidget* parent, OneKeyClearPageIndex nPage)
    : QWidget(parent)
    , m_nPageIndex(nPage)
{
    ui.setupUi(this, false);
    setObjectName(QStringLiteral("LargeFilesProcessView"));
    ui.labelInfo->setFont(gSkin.GetFontStyle(CSkin::FS_14PX));
    ui.labelInfo->setStyleSheet(QStringLiteral("color: #2990ff;"));
    for (QWidget* pWidget : std::initializer_list<QWidget*> {
             ui.widget_2, ui.labelInfo, ui.widgetPro, ui.labelImageMax })
        pWidget->setAttribute(Qt::WA_TranslucentBackground);
    TaskExecuteViewInfo stInfo;
    stInfo.strIconPath = gSkin.GetImagePath() + "/device_mini.png";
    switch (nPage) {
    case OKP_PHOTO_EXPORTING:
        stInfo.strText
            = tr("Exporting photos, please do not use the device to avoid any abnormity.");
        stInfo.strGifPath = gSkin.GetImagePath() + "/photos_exporting.gif";
        break;
    case OKP_PHOTO_DELETING:
        stInfo.strText
            = tr("Deleting photos, please do not use the device to avoid any abnormity.");
        stInfo.strGifPath = gSkin.GetImagePath() + "/photos_deleting.gif";
        stInfo.bDelete = true;
        break;
    case OKP_LARGE_FILE_EXPORTING:
        stInfo.strText
            = tr("Exporting large files, please do not use the device to avoid any abnormity.");
        stInfo.strGifPath = gSkin.GetImagePath() + "/large_files_exporting.gif";
        break;
    // Any page number not named above gets the large-file deletion text, with the same animation
    // as the large-file export.
    default:
        stInfo.strText
            = tr("Deleting large files, please do not use the device to avoid any abnormity.");
        stInfo.strGifPath = gSkin.GetImagePath() + "/large_files_exporting.gif";
        break;
    }
    SetInfo(stInfo);
    if (nPage == OKP_LARGE_FILE_EXPORTING) {
        ui.widgetPro->setProgressBarTime(1);
    } else {
        ui.widgetPro->initData();
        ui.widgetPro->setTotalTime(5);
    }
}

void LargeFilesProcessView::SetInfo(const TaskExecuteViewInfo& stInfo)
{
    m_stInfo = stInfo;
    ui.labelImageMini->setPixmap(KZPicture::Pixmap(stInfo.strIconPath));
    // The movie is created once. A later SetInfo changes the icon and the text, but the first
    // animation keeps running.
    if (!m_pMovie) {
        m_pMovie = new QMovie(KZPicture::File(stInfo.strGifPath), QByteArray(), ui.labelImageMax);
        ui.labelImageMax->setMovie(m_pMovie);
        KZMovieGate::Watch(ui.labelImageMax);
        m_pMovie->start();
    }
    ui.labelInfo->setText(stInfo.strText);
}

void LargeFilesProcessView::SetInitProgressBar()
{
    ui.widgetPro->setProgressBarTime(1);
}

void LargeFilesProcessView::SetLargeFileView(int nDone)
{
    // Multiplying before dividing keeps the integer percent useful: 3 of 8 gives 300 / 8 = 37.
    // qMax avoids a division by zero for a total of 0. SetTotalExport has to come first, since
    // with the initial total of 1 the same 3 would give 300.
    ui.widgetPro->setProgressBarTime(nDone * 100 / qMax(m_nTotalExport, 1));
}
