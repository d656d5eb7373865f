/*
 * Lets the user choose photos by day and starts their export, with or without deletion.
 * InitComboBox works out the totals and the days, then initData wraps each record in a PHOTO_DATA
 * and hands these to the gallery. Changes in the gallery come back through selectionChanged, which
 * renews the figures, the select-all box and the export buttons. The wrappers belong to this page
 * and the records to the list behind m_pExportBrowseData, so the gallery must be emptied before
 * either goes away. A second group of methods does similar work for ImagePreviewControls groups in
 * a grid layout.
 */
#include "ImageExportBrowseView.h"

#include "CSkin.h"
#include "CtrlDefines.h"
#include "DeviceRecords.h"
#include "ExportFolderChoice.h"
#include "ImageCompressionScanReslut.h"
#include "ImagePreviewControls.h"
#include "KZPicture.h"
#include "OneKeyClearPageIndex.h"
#include "PHOTO_DATA.h"
#include "PhotoDateGroups.h"
#include "PhotoTileSheet.h"

#include <QScrollBar>

namespace {

const char kFigureStyle[] = "color:#f7961f";
// Where the first date group of the grid layout starts.
constexpr int kGridTop = 240;

// A refill or a selection change sets the same style again and again; set
// anew, a style sheet restyles the widget and its children each time.
void setStyleSheetOnce(QWidget* pWidget, const QString& strStyle)
{
    if (pWidget->styleSheet() != strStyle)
        pWidget->setStyleSheet(strStyle);
}

} // namespace

ImageExportBrowseView::ImageExportBrowseView(QWidget* parent)
    : QWidget(parent)
{
    ui.setupUi(this);
    Init();
    InitImage();
}

ImageExportBrowseView::~ImageExportBrowseView()
{
    ReleaseGallery();
    // The layout was created without a parent, so it has to be deleted by hand.
    delete m_pGridLayout;
}

void ImageExportBrowseView::Init()
{
    m_pGridLayout = new QVBoxLayout;
    m_pGridLayout->setContentsMargins(5, 10, 0, 0);
    connect(
        ui.pushButton_start, &QPushButton::clicked, this, &ImageExportBrowseView::slotExportDelete);
    connect(ui.pushButton_exportOnly, &QPushButton::clicked, this,
        &ImageExportBrowseView::slotExportOnly);
    connect(
        ui.pushButton_back, &QPushButton::clicked, this, &ImageExportBrowseView::slotShowBackView);
    connect(ui.comboBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
        &ImageExportBrowseView::slotComboBox);
    connect(ui.checkBox_selectAll, &QCheckBox::clicked, this,
        &ImageExportBrowseView::slotCheckBoxSelectAll);
    connect(ui.graphicsView, &ImageListGraphicsView::selectionChanged, this,
        &ImageExportBrowseView::selectionChanged);
    ui.graphicsView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

void ImageExportBrowseView::InitImage()
{
    ui.label_image->setPixmap(KZPicture::Pixmap(gSkin.GetImagePath() + "/device_mini.png"));
    const QColor obBlue(41, 144, 255);
    const QColor obWhite(255, 255, 255);
    ui.pushButton_back->SetCustomButtonBkFileName(QStringLiteral("back_button_normal.png"),
        QStringLiteral("back_button_hover.png"), QStringLiteral("back_button_pressing.png"),
        QString(), QString());
    ui.pushButton_exportOnly->SetCustomButtonBkFileName(QStringLiteral("button110_1_normal.png"),
        QStringLiteral("button110_hover.png"), QStringLiteral("button110_pressing.png"), QString(),
        QStringLiteral("button110_disable.png"));
    ui.pushButton_start->SetCustomButtonBkFileName(QStringLiteral("button140_normal.png"),
        QStringLiteral("button140_hover.png"), QStringLiteral("button140_pressing.png"), QString(),
        QStringLiteral("button140_disable.png"));
    ui.pushButton_back->SetCustomButtonTextPos(QRect(0, 0, 110, 30));
    ui.pushButton_exportOnly->SetCustomButtonTextPos(QRect(0, 0, 110, 30));
    ui.pushButton_start->SetCustomButtonTextPos(QRect(0, 0, 140, 30));
    ui.pushButton_back->SetCustomButtonTextColor(obBlue, obWhite, obWhite, obWhite, obWhite);
    ui.pushButton_exportOnly->SetCustomButtonTextColor(obBlue, obWhite, obWhite, obWhite, obWhite);
    ui.pushButton_start->SetCustomButtonTextColor(obWhite, obWhite, obWhite, obWhite, obWhite);
    ui.label->setFont(gSkin.GetFontStyle(CSkin::FS_13PX_BOLD));
    ui.checkBox_selectAll->setStyleSheet(PhotoTileSheet::indicatorRules(QStringLiteral("checkbox2"))
        + QStringLiteral("QCheckBox::indicator: {color: #787878;}"));
}

// Uses the same time setting as the grouping in InitComboBox, so a photo's date text agrees with
// the entry in the combo box.
QString ImageExportBrowseView::DateText(const PHOTO_INFO& stInfo)
{
    return PhotoDateGroups::DateText(stInfo, PhotoDateGroups::UD_DEVICE_TIME);
}

int ImageExportBrowseView::getImagePreviewControlHeight(int nCount)
{
    // Five tiles make a row of 120 pixels, a started row counts in full, and 22 are added per
    // group. Seven photos give 1 + 1 = 2 rows, so 2 * 120 + 22 = 262; ten give 262 as well.
    return (nCount / 5 + (nCount % 5 != 0 ? 1 : 0)) * 120 + 22;
}

// Has to run before initData, which decides by m_listDate whether there is anything to show.
void ImageExportBrowseView::InitComboBox()
{
    m_listDate.clear();
    m_listDateCount.clear();
    m_listGroupHeight.clear();
    m_nTotalPhotoCount = m_pExportBrowseData ? m_pExportBrowseData->size() : 0;
    // Finds the groups to delete through m_listPreviewControls, so it must come before that list
    // is cleared.
    clearGridLayout();
    m_listPreviewControls.clear();
    m_nLastScrollY = 0;
    if (m_nTotalPhotoCount > 0) {
        quint64 ullTotal = 0;
        for (const PHOTO_INFO& stInfo : qAsConst(*m_pExportBrowseData))
            ullTotal += static_cast<quint64>(stInfo.llSize);
        // The figures start with the totals of the whole list. The count and the checked size are
        // replaced when the gallery reports a selection, while label_allExpectSize keeps the
        // total.
        ui.label_checkCount->setText(QStringLiteral("%1").arg(m_nTotalPhotoCount));
        setStyleSheetOnce(ui.label_checkCount, QLatin1String(kFigureStyle));
        const QString strSize = ImageCompressionScanReslut::SizeText(ullTotal);
        ui.label_allExpectSize->setText(strSize);
        ui.label_checkSize->setText(strSize);
        setStyleSheetOnce(ui.label_allExpectSize, QLatin1String(kFigureStyle));
        setStyleSheetOnce(ui.label_checkSize, QLatin1String(kFigureStyle));
    }
    if (m_pExportBrowseData) {
        PhotoDateGroups stGroups
            = PhotoDateGroups::Group(*m_pExportBrowseData, PhotoDateGroups::UD_DEVICE_TIME);
        m_listDate = stGroups.obLDates;
        m_listDateCount = stGroups.obLCounts;
    }
    if (!m_listDate.isEmpty())
        ui.comboBox->AddItems(m_listDate);
    // Filled only after AddItems. If filling the combo box changes its index, slotComboBox finds
    // this list still empty and returns, instead of scrolling a gallery that has not been loaded
    // with the new days.
    for (int nCount : qAsConst(m_listDateCount))
        m_listGroupHeight.append(getImagePreviewControlHeight(nCount));
    // setChecked does not emit clicked, so slotCheckBoxSelectAll does not run and no photo changes
    // its tick.
    ui.checkBox_selectAll->setChecked(false);
}

void ImageExportBrowseView::initData()
{
    const int nDates = m_listDate.size();
    ui.pushButton_exportOnly->SetCustomButtonEnable(nDates > 0);
    ui.pushButton_start->SetCustomButtonEnable(nDates > 0);
    if (nDates == 0 || !m_pExportBrowseData)
        return;
    QMap<QString, QList<PHOTO_DATA*>> mapPhotos;
    QList<PHOTO_DATA*> obLData;
    obLData.reserve(m_pExportBrowseData->size());
    // The photos of a day mostly come together: the day's list is looked up
    // only when the day changes.
    QList<PHOTO_DATA*>* pDay = nullptr;
    const QString* pDayDate = nullptr;
    for (PHOTO_INFO& stInfo : *m_pExportBrowseData) {
        PHOTO_DATA* pData = NewPhotoData(stInfo, stInfo.strThumbPath);
        if (!pDay || *pDayDate != stInfo.strDate) {
            auto it = mapPhotos.find(stInfo.strDate);
            if (it == mapPhotos.end())
                it = mapPhotos.insert(stInfo.strDate, {});
            // Pointers to a QMap value and its key stay valid while other days are inserted. For
            // photos of days A, A, B, A the map is searched at the first, third and fourth, and
            // the last one joins the list already made for A.
            pDay = &it.value();
            pDayDate = &it.key();
        }
        pDay->append(pData);
        // This flat list is what later deletes the wrappers; the lists in the map only share the
        // pointers with the gallery.
        obLData.append(pData);
    }
    ui.graphicsView->loadPhotos(mapPhotos);
    // The gallery no longer points to the previous fill's records.
    qDeleteAll(m_listPhotoData);
    m_listPhotoData = obLData;
}

void ImageExportBrowseView::ReleaseGallery()
{
    // The gallery has to let go of its pointers before the objects behind them are deleted.
    ui.graphicsView->clear();
    qDeleteAll(m_listPhotoData);
    m_listPhotoData.clear();
}

void ImageExportBrowseView::SetActionButtons(bool bEnabled)
{
    const QString strStyle = bEnabled ? QStringLiteral("QPushButton{color:#ffffff;}")
                                      : QStringLiteral("QPushButton{color:#999999;}");
    for (KZCustomNOButton* pButton : { ui.pushButton_start, ui.pushButton_exportOnly }) {
        pButton->SetCustomButtonEnable(bEnabled);
        // The gallery reports once per day while it fills.
        setStyleSheetOnce(pButton, strStyle);
    }
}

void ImageExportBrowseView::selectionChanged()
{
    const int nSelected = ui.graphicsView->selectedCount();
    ui.label_checkCount->setText(QString::number(nSelected));
    ui.label_checkSize->setText(
        ImageCompressionScanReslut::SizeText(ui.graphicsView->getSelectedItemsSize()));
    const int nAll = m_pExportBrowseData ? m_pExportBrowseData->size() : 0;
    // With 3 of 10 photos selected the box is partly ticked and the buttons are on; with 0 of 10
    // it is empty and they are off.
    const Qt::CheckState eState = nSelected == nAll ? Qt::Checked
        : nSelected == 0                            ? Qt::Unchecked
                                                    : Qt::PartiallyChecked;
    ui.checkBox_selectAll->setCheckState(eState);
    SetActionButtons(eState != Qt::Unchecked);
}

void ImageExportBrowseView::slotCheckBoxSelectAll(bool bCheck)
{
    // Setting the partial state makes a QCheckBox tristate, so a click on the empty box can land
    // on partial. bCheck is true for that as well, and this line turns it into a full tick.
    ui.checkBox_selectAll->setCheckState(bCheck ? Qt::Checked : Qt::Unchecked);
    ui.pushButton_start->setStyleSheet(bCheck ? QStringLiteral("QPushButton{color:#ffffff;}")
                                              : QStringLiteral("QPushButton{color:#999999;}"));
    ui.pushButton_start->setEnabled(bCheck);
    // The count and size labels are not written here; they follow when the gallery emits
    // selectionChanged.
    ui.graphicsView->selectAll(bCheck);
}

void ImageExportBrowseView::slotComboBox(int nIndex)
{
    // An emptied combo box reports -1. The heights hold one entry per day, so an index that passes
    // here is valid for m_listDate too.
    if (nIndex < 0 || nIndex >= m_listGroupHeight.size())
        return;
    ui.graphicsView->scrollTo(m_listDate.at(nIndex));
}

void ImageExportBrowseView::slotShowBackView()
{
    emit onBackScanReslutView(OKP_PHOTO_RESULT);
}

void ImageExportBrowseView::slotExportOnly()
{
    StartClear(OKT_PHOTO_EXPORT | OKT_EXPORT_ONLY, OKP_PHOTO_EXPORTING);
}

void ImageExportBrowseView::slotExportDelete()
{
    StartClear(OKT_PHOTO_EXPORT | OKT_EXPORT_DELETE, OKP_PHOTO_DELETING);
}

void ImageExportBrowseView::StartClear(int nClearType, int nPage)
{
    // Nothing has been changed in the gallery yet, so a cancelled choice leaves the page and its
    // ticks as they were.
    if (!ExportFolderChoice::Choose(this, "ImageExportBrowseView"))
        return;
    if (!m_pExportBrowseData || m_pExportBrowseData->isEmpty())
        return;
    // An export without deletion keeps the records in the list, so the gallery can stay loaded for
    // it.
    const bool bDelete = (nClearType & OKT_EXPORT_DELETE) != 0;
    // The post takes the ticked records out of the list: no tile may point
    // to them afterwards.
    if (bDelete)
        ReleaseGallery();
    // When nothing was queued, the tabs are already back on. After a planned deletion the gallery
    // was emptied, so initData builds it again from the list.
    if (!ExportFolderChoice::Post(nClearType, true)) {
        if (bDelete)
            initData();
        return;
    }
    if (bDelete)
        emit onStartDelete(nPage);
    else
        emit onStartExport(nPage);
}

QList<PHOTO_DATA*> ImageExportBrowseView::HandlePhotosByDate(
    QList<PHOTO_INFO>* pList, QString strDay)
{
    // A null list gives an empty result, so callers need no test of their own.
    return pList ? NewPhotosOfDay(*pList, strDay, true) : QList<PHOTO_DATA*>();
}

void ImageExportBrowseView::deleteImagePreviewControl()
{
    for (ImagePreviewControls* pGroup : qAsConst(m_listPreviewControls)) {
        pGroup->deleteImageControl();
        delete pGroup;
    }
    // The pointers are dropped together with the groups, so later loops over this list do not meet
    // deleted ones.
    m_listPreviewControls.clear();
}

void ImageExportBrowseView::setImagePreviewControlStates(bool bChecked)
{
    for (ImagePreviewControls* pGroup : qAsConst(m_listPreviewControls)) {
        pGroup->setImageControlStates(bChecked);
        pGroup->setImagePreviewControlCheckBoxStates(bChecked);
    }
}

// Applies the tick to the group whose day is chosen in the combo box, to its own box and to its
// tiles, and then works out the select-all box again from all groups.
void ImageExportBrowseView::slotCheckBoxCurrentDate(bool bChecked)
{
    const int nIndex = ui.comboBox->currentIndex();
    if (nIndex < 0 || nIndex >= m_listPreviewControls.size())
        return;
    ImagePreviewControls* pGroup = m_listPreviewControls.at(nIndex);
    pGroup->setImagePreviewControlCheckBoxStates(bChecked);
    pGroup->setImageControlStates(bChecked);
    getImagePreviewControlStates();
}

void ImageExportBrowseView::onSliderChanged(int px, int py)
{
    Q_UNUSED(px);
    // The position comes in negative when scrolled down: -500 means that 500 pixels have passed
    // the top.
    const int y = -py;
    int nTotal = kGridTop;
    for (int nHeight : qAsConst(m_listGroupHeight))
        nTotal += nHeight;
    if (y >= nTotal)
        return;
    // The group under the position: the first whose bottom lies below it.
    int nGroup = 0;
    // With group heights 262 and 142 the bottoms lie at 502 and 644. A position of 500 is in group
    // 0, 502 is already in group 1, and from 644 on the method has returned above. Positions
    // within the first 240 pixels fall to group 0.
    int nBottom = kGridTop;
    for (int i = 0; i < m_listGroupHeight.size(); ++i) {
        nBottom += m_listGroupHeight.at(i);
        if (nBottom > y) {
            nGroup = i;
            break;
        }
    }
    // The direction comes from comparing with the last position, and an unchanged position counts
    // as up. It decides which neighbour is loaded ahead.
    const bool bDown = y > m_nLastScrollY;
    m_nLastScrollY = y;
    const int nNext = bDown ? nGroup + 1 : nGroup - 1;
    for (int i : { nGroup, nNext }) {
        // The neighbour may be -1 above the first group or lie past the last one.
        if (i < 0 || i >= m_listPreviewControls.size())
            continue;
        // At most one group is loaded per call: the visible one first, and its neighbour only when
        // the visible one is done.
        if (!m_listPreviewControls.at(i)->loadFinshed()) {
            m_listPreviewControls.at(i)->scrollLoadPhoto(bDown);
            return;
        }
    }
}

void ImageExportBrowseView::showScrollAreal(int nValue)
{
    Q_UNUSED(nValue);
}

QString ImageExportBrowseView::GetTextPostfix(const int& nIndex)
{
    static const char* const kUnits[]
        = { QT_TR_NOOP("Byte"), QT_TR_NOOP("KB"), QT_TR_NOOP("MB"), QT_TR_NOOP("GB") };
    // Indexes 0 to 2 pick their own unit, and every other value, negative ones included, reads GB.
    // tr gets a variable here, so QT_TR_NOOP is what marks the words for translation.
    return tr(kUnits[nIndex >= 0 && nIndex < 3 ? nIndex : 3]);
}

void ImageExportBrowseView::clearGridLayout()
{
    for (int i = 0; i < m_listPreviewControls.size() && i < m_pGridLayout->count(); ++i) {
        ImagePreviewControls* pGroup = m_listPreviewControls.at(i);
        pGroup->deleteImageControl();
        // The group leaves the layout before it is deleted, so the layout keeps no item for a
        // widget that is gone.
        m_pGridLayout->removeWidget(pGroup);
        delete pGroup;
    }
    m_listPreviewControls.clear();
}

void ImageExportBrowseView::getImagePreviewControlStates()
{
    int nChecked = 0;
    int nUnchecked = 0;
    for (ImagePreviewControls* pGroup : qAsConst(m_listPreviewControls)) {
        // A partly ticked group is counted on neither side. With two full groups and one partial
        // the counts are 2 and 0 out of 3, so the select-all box becomes partial and the buttons
        // stay on.
        const int nState = pGroup->getPreviewControlCheckBoxStates();
        if (nState == Qt::Checked)
            ++nChecked;
        else if (nState == Qt::Unchecked)
            ++nUnchecked;
    }
    const int nGroups = m_listPreviewControls.size();
    const Qt::CheckState eState = nChecked == nGroups ? Qt::Checked
        : nUnchecked == nGroups                       ? Qt::Unchecked
                                                      : Qt::PartiallyChecked;
    ui.checkBox_selectAll->setCheckState(eState);
    SetActionButtons(eState != Qt::Unchecked);
}

void ImageExportBrowseView::setTwoCheckBoxStates()
{
    const int nIndex = ui.comboBox->currentIndex();
    if (nIndex < 0 || nIndex > m_listPreviewControls.size())
        return;
    getImagePreviewControlStates();
    // These figures are read from the records, not from the group boxes, so a new tick must be in
    // its record before this call.
    updateCheckPhotoCountAndSize();
}

void ImageExportBrowseView::updateCheckPhotoCountAndSize()
{
    if (!m_pExportBrowseData)
        return;
    int nCount = 0;
    quint64 ullSize = 0;
    // The total dates from InitComboBox. If it was 10 and the list now holds 8, the loop stops at
    // 8, as at() must not be called past the end.
    const int nLimit = qMin(m_nTotalPhotoCount, m_pExportBrowseData->size());
    for (int i = 0; i < nLimit; ++i) {
        const PHOTO_INFO& stInfo = m_pExportBrowseData->at(i);
        if (stInfo.bChecked) {
            ++nCount;
            ullSize += static_cast<quint64>(stInfo.llSize);
        }
    }
    ui.label_checkCount->setText(QStringLiteral("%1").arg(nCount));
    ui.label_checkSize->setText(ImageCompressionScanReslut::SizeText(ullSize));
}
