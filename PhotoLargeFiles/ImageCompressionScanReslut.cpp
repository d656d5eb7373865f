/*
 * Fills a result page with two offers and leads on to the next page. InitResult reads the shared
 * scan result set, adds up both figures and enables each button only when its figure is not zero.
 * The page never switches views itself: it emits a signal with the index of the page to show.
 * Compression picks its folder and is posted from here, while export only moves on to the browse
 * page, where the folder is asked for.
 */
#include "ImageCompressionScanReslut.h"

#include "CGlobalData.h"
#include "CSkin.h"
#include "CommonTools.h"
#include "CtrlDefines.h"
#include "ExportFolderChoice.h"
#include "KZMessageBox.h"
#include "KZPicture.h"
#include "OneKeyClearPageIndex.h"
#include "StyleHelper.h"

#include <QCoreApplication>
#include <QFile>

namespace {

// Fills %1 in the font tag of both offer texts; the size text follows as %2.
const char kOrange[] = "#f7961f";

} // namespace

ImageCompressionScanReslut::ImageCompressionScanReslut(QWidget* parent)
    : QWidget(parent)
{
    ui.setupUi(this);
    InitView();
    connect(ui.pushButton_back, &QPushButton::clicked, this,
        &ImageCompressionScanReslut::SLOT_ShowBackView);
    connect(ui.pushButton_export, &QPushButton::clicked, this,
        &ImageCompressionScanReslut::SLOT_BrowseView);
    connect(ui.pushButton_compress, &QPushButton::clicked, this,
        &ImageCompressionScanReslut::SLOT_CompressView);
}

void ImageCompressionScanReslut::InitView()
{
    ui.label_compress_size->setAttribute(Qt::WA_TranslucentBackground);
    ui.label_7->setAttribute(Qt::WA_TranslucentBackground);
    ui.label_8->setAttribute(Qt::WA_TranslucentBackground);
    ui.label_7->setFont(gSkin.GetFontStyle(CSkin::FS_13PX));
    ui.label_8->setFont(gSkin.GetFontStyle(CSkin::FS_13PX_BOLD));
    ui.label_image1->setPixmap(KZPicture::Pixmap(gSkin.GetImagePath() + "/img_compression_bg.png"));
    ui.label_image2->setPixmap(KZPicture::Pixmap(gSkin.GetImagePath() + "/img_export.png"));
    const QColor obWhite(255, 255, 255);
    for (KZCustomNOButton* pButton : { ui.pushButton_export, ui.pushButton_compress }) {
        pButton->SetCustomButtonBkFileName(QStringLiteral("/compress_button160_normal.png"),
            QStringLiteral("/compress_button160_hover.png"),
            QStringLiteral("/compress_button160_pressing.png"), QString(),
            QStringLiteral("/compress_button160_disable.png"));
        pButton->SetCustomButtonTextPos(QRect(0, 0, 160, 30));
        pButton->SetCustomButtonTextColor(obWhite, obWhite, obWhite, obWhite, obWhite);
    }
    ui.pushButton_back->SetCustomButtonBkFileName(QStringLiteral("back_button_normal.png"),
        QStringLiteral("back_button_hover.png"), QStringLiteral("back_button_pressing.png"),
        QString(), QString());
    ui.pushButton_back->SetCustomButtonTextPos(QRect(0, 0, 110, 30));
    ui.pushButton_back->SetCustomButtonTextColor(
        QColor(41, 144, 255), obWhite, obWhite, obWhite, obWhite);
    ui.pushButton_start->hide();

    bool bOpened = false;
    const QString strMarker = StyleHelper::readTextFile(
        QCoreApplication::applicationDirPath() + "/language/language", &bOpened);
    // Without the language file the page keeps the fonts of the form, including those that would
    // follow from g_sAppLanguage below.
    if (!bOpened)
        return;
    if (strMarker == QLatin1String("Portuguese")) {
        for (KZCustomNOButton* pButton : { ui.pushButton_export, ui.pushButton_compress }) {
            pButton->setFixedSize(210, 31);
            pButton->setFont(gSkin.GetFontStyle(CSkin::FS_14PX));
        }
    }
    const QString& strLang = g_sAppLanguage;
    // French is in this test and in the next one, so it gets both the smaller size labels and the
    // smaller button font.
    if (strLang == "Japanese" || strLang == "Spanish" || strLang == "French") {
        ui.label_export_size->setFont(gSkin.GetFontStyle(CSkin::FS_14PX_BOLD));
        ui.label_compress_size->setFont(gSkin.GetFontStyle(CSkin::FS_14PX_BOLD));
    }
    if (strLang == "Dutch" || strLang == "French") {
        ui.pushButton_export->setFont(gSkin.GetFontStyle(CSkin::FS_13PX));
        ui.pushButton_compress->setFont(gSkin.GetFontStyle(CSkin::FS_13PX));
    }
    const CSkin::FontStyle eNote = strLang == "Chinese" ? CSkin::FS_16PX : CSkin::FS_11PX_ALT;
    ui.label_3->setFont(gSkin.GetFontStyle(eNote));
    ui.label_5->setFont(gSkin.GetFontStyle(eNote));
}

int ImageCompressionScanReslut::GetDoubleMultiple(
    const double& dValue, const double& dDivisor, double& dResult)
{
    return CommonTools::GetDoubleMultiple(dValue, dDivisor, dResult);
}

QString ImageCompressionScanReslut::GetTextPostfix(const int& nIndex)
{
    return CommonTools::GetTextPostfix(nIndex);
}

// Static because the browse page formats its totals with it too, which keeps the sizes on both
// pages in the same form.
QString ImageCompressionScanReslut::SizeText(quint64 ullBytes)
{
    return CommonTools::GetSizeText(ullBytes, 2);
}

// The one place that builds this sentence, shared by InitResult and SetCompressData, so both show
// the figure alike.
void ImageCompressionScanReslut::ShowCompressText(quint64 ullBytes)
{
    ui.label_compress_size->setText(
        tr("<font color = '%1'>%2</font> space can be saved by lossless photo compression.")
            .arg(QLatin1String(kOrange), SizeText(ullBytes)));
}

void ImageCompressionScanReslut::InitResult()
{
    const ScanResultset& stSet = CGlobalData::GetInstance()->m_stScanResultset;
    quint64 ullCompress = 0;
    // Three quarters of each photo count as saved. The multiplication comes first because 75 / 100
    // alone is 0 in integers, and the remainder is dropped per photo: 1001 bytes give 75075 / 100
    // = 750, and 1 byte gives 0.
    for (const ScanResultInfo& stInfo : stSet.m_obLCompressPhotos)
        ullCompress += static_cast<quint64>(stInfo.llSize * 75 / 100);
    ShowCompressText(ullCompress);
    // Zero means that no photo was found, or only ones so small that their share was cut to 0.
    ui.pushButton_compress->SetCustomButtonEnable(ullCompress != 0);
    quint64 ullExport = 0;
    // Full sizes are added here, without the reduction used above, since a deleted photo frees all
    // of its space.
    for (const PHOTO_INFO& stInfo : stSet.m_obLExportPhotos)
        ullExport += static_cast<quint64>(stInfo.llSize);
    ui.label_export_size->setText(
        tr("Export and deletion of photos can help you save up to <font color = '%1'>%2</font>")
            .arg(QLatin1String(kOrange), SizeText(ullExport)));
    ui.pushButton_export->SetCustomButtonEnable(ullExport != 0);
}

// Replaces the figure only; the compress button keeps the state InitResult gave it.
void ImageCompressionScanReslut::SetCompressData(quint64 ullBytes)
{
    ShowCompressText(ullBytes);
}

void ImageCompressionScanReslut::SLOT_CompressView()
{
    // A cancelled dialog or a folder without write permission ends here, with nothing posted and
    // no signal emitted.
    if (!ExportFolderChoice::Choose(this, "ImageCompressionScanReslut"))
        return;
    // The tabs stay on while photos are compressed.
    if (ExportFolderChoice::Post(OKT_PHOTO_COMPRESS, false))
        emit onCompressView(OKP_COMPRESS_EXPORTING);
}

void ImageCompressionScanReslut::SLOT_BrowseView()
{
    emit onExportView(OKP_PHOTO_EXPORT_BROWSE);
}

void ImageCompressionScanReslut::SLOT_ShowBackView()
{
    // After a quick scan, Back returns to that scan's result without asking. The flag is used up
    // by this one return, so the next Back asks and leads home unless the flag is set again. It is
    // cleared after the emit, so directly connected slots still see it set.
    if (g_bIsOneKeyScan) {
        emit onShowBackView(OKP_QUICK_SCAN_RESULT);
        g_bIsOneKeyScan = false;
        return;
    }
    if (KZMessageBox::AskGoBack(this))
        emit onShowBackView(OKP_HOME);
}
