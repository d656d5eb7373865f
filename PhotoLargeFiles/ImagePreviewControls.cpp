/*
 * Shows the photos of one date as a grid of tiles under a tri-state check box. The records stay in
 * a list that the caller hands in, and tiles are given pointers into it. initData makes tiles in
 * batches, loads them and marks their records as placed, so that the next batch goes on from
 * there; scrollLoadPhoto and loadData load tiles that exist but are not loaded yet. The box is
 * worked out from the records rather than the tiles, and a recount ends by calling the owner
 * page's setTwoCheckBoxStates.
 */
#include "ImagePreviewControls.h"

#include "CSkin.h"
#include "DeviceRecords.h"
#include "EraseImageControls.h"
#include "ImageControls.h"
#include "ImageExportBrowseView.h"
#include "PhotoTileSheet.h"
#include "PhotoView.h"

#include <QSpacerItem>

namespace {

constexpr int kPerRow = 5;

} // namespace

// Erase type 0 shows the date as plain text with the box hidden and held at checked; other values
// show the box. pOwner is untyped and must be of the class that nOwnerType stands for, because
// NotifyOwner casts it back without a check.
ImagePreviewControls::ImagePreviewControls(QList<PHOTO_INFO>* pList, QString strDate, int nCount,
    int nOwnerType, int nEraseType, void* pOwner, QWidget* parent)
    : QWidget(parent)
    , m_pPhotoList(pList)
    , m_strDate(strDate.isNull() ? QString("") : strDate)
    , m_nPhotoCount(qMax(0, nCount))
    , m_nOwnerType(nOwnerType)
    , m_pOwner(pOwner)
    , m_nEraseType(nEraseType)
{
    ui.setupUi(this);
    ShowDateMode();
    init();
}

// Owner type 0 selects ImageControls tiles, and erase type -1 keeps the box usable, since the
// methods that lock it test for 0.
ImagePreviewControls::ImagePreviewControls(QList<PHOTO_INFO>* pList, QString strDate, int nCount,
    ImageExportBrowseView* pOwner, QWidget* parent)
    : QWidget(parent)
    , m_pPhotoList(pList)
    , m_strDate(strDate.isNull() ? QString("") : strDate)
    , m_nPhotoCount(qMax(0, nCount))
    , m_nOwnerType(0)
    , m_pOwner(pOwner)
    , m_nEraseType(-1)
{
    ui.setupUi(this);
    ui.label_DateNum_2->hide();
    init();
}

// A spacer that was added belongs to the layout, which deletes it; deleting that one here too
// would free it twice.
ImagePreviewControls::~ImagePreviewControls()
{
    // The tiles are child widgets; the spacer may not be in the layout.
    if (m_pFillSpacer && ui.gridLayout->indexOf(m_pFillSpacer) < 0)
        delete m_pFillSpacer;
}

void ImagePreviewControls::ShowDateMode()
{
    if (m_nEraseType != 0)
        ui.label_DateNum_2->hide();
    else
        ui.checkBox_Date->hide();
}

void ImagePreviewControls::init()
{
    m_nCreatedCount = 0;
    m_nLoadedCount = 0;
    m_nResumeIndex = 0;
    m_nLoadIndex = 0;
    m_bLoadFinshed = false;
    // loadData finishes at this tile index: 11 for 12 photos, -1 for none.
    m_nLastIndex = m_nPhotoCount - 1;
    m_bNewTileChecked = true;
    m_listImageControls.clear();
    m_pFillSpacer = new QSpacerItem(5, 5, QSizePolicy::Expanding, QSizePolicy::Expanding);
    if (m_nOwnerType == 1) {
        ui.widget_2->setMinimumWidth(400);
        ui.widget->setFixedWidth(600);
    }
    ui.gridLayout->setSpacing(8);
    ui.checkBox_Date->setText(m_strDate);
    ui.label_DateNum_2->setText(m_strDate);
    ui.label_DateNum->setText(tr("%1 photos").arg(m_nPhotoCount));
    ui.checkBox_Date->setChecked(true);
    ui.checkBox_Date->setStyleSheet(PhotoTileSheet::indicatorRules(QStringLiteral("checkbox2"))
        + QStringLiteral("QCheckBox{spacing: 10px;color: QColor(78, 78, 78);}"));
    // clicked reports the user's clicks and not states set in code, so the setCheckState calls in
    // this class do not run the slot again.
    connect(ui.checkBox_Date, &QCheckBox::clicked, this, &ImagePreviewControls::slotCheckBoxChange);
}

// The tile class follows m_nOwnerType, which stays as the constructor set it; TileLoaded, LoadTile
// and SetTileStatus rely on that for their casts.
QWidget* ImagePreviewControls::CreateTile(PHOTO_INFO* pInfo)
{
    if (m_nOwnerType == 1) {
        auto* pTile = new EraseImageControls(pInfo, m_nEraseType, this);
        connect(pTile, &EraseImageControls::onCheckBoxStateChange, this,
            &ImagePreviewControls::slotCheckAllControlState);
        return pTile;
    }
    auto* pTile = new ImageControls(pInfo, this);
    connect(pTile, &ImageControls::onCheckBoxStateChange, this,
        &ImagePreviewControls::slotCheckAllControlState);
    return pTile;
}

bool ImagePreviewControls::TileLoaded(QWidget* pTile) const
{
    return m_nOwnerType == 1 ? static_cast<EraseImageControls*>(pTile)->loadFinshed()
                             : static_cast<ImageControls*>(pTile)->loadFinshed();
}

void ImagePreviewControls::LoadTile(QWidget* pTile)
{
    if (m_nOwnerType == 1) {
        auto* pErase = static_cast<EraseImageControls*>(pTile);
        pErase->initPhotoData();
        pErase->loadPhoto();
    } else {
        auto* pPreview = static_cast<ImageControls*>(pTile);
        pPreview->initPhotoData();
        pPreview->loadPhoto();
    }
}

void ImagePreviewControls::SetTileStatus(QWidget* pTile, bool bChecked)
{
    if (m_nOwnerType == 1)
        static_cast<EraseImageControls*>(pTile)->SetCheckBoxStatus(bChecked);
    else
        static_cast<ImageControls*>(pTile)->SetCheckBoxStatus(bChecked);
}

// Makes up to nLimit tiles for records of this date that have none yet and returns how many it
// made, or -1 when nLimit is not above nFrom. nFrom plays no other part, as the bPlaced marks
// decide where to go on: initData(20, 40) may add 40 tiles, not 20.
int ImagePreviewControls::initData(int nFrom, int nLimit)
{
    m_bNewTileChecked = ui.checkBox_Date->checkState() != Qt::Unchecked;
    if (nLimit <= nFrom)
        return -1;
    int nCreated = 0;
    if (m_pPhotoList) {
        for (int i = 0; i < m_pPhotoList->size(); ++i) {
            PHOTO_INFO& stInfo = (*m_pPhotoList)[i];
            if (stInfo.strDate != m_strDate || stInfo.bPlaced)
                continue;
            // The record keeps its own flag: the box has written it already.
            stInfo.bPlaced = true;
            QWidget* pTile = CreateTile(&stInfo);
            if (!TileLoaded(pTile)) {
                LoadTile(pTile);
                ++m_nLoadedCount;
            }
            ++nCreated;
            // The running count gives the cell: the eighth tile has index 7 and goes to row 1,
            // column 2.
            ui.gridLayout->addWidget(pTile, m_nCreatedCount / kPerRow, m_nCreatedCount % kPerRow);
            pTile->show();
            m_listImageControls.append(pTile);
            ++m_nCreatedCount;
            if (m_nLoadedCount == m_nPhotoCount) {
                m_bLoadFinshed = true;
                m_nResumeIndex = i;
                break;
            }
            if (nCreated == nLimit) {
                m_nResumeIndex = i;
                break;
            }
        }
    }
    // Up to four tiles would spread over the whole width, so the spacer takes the columns left
    // over: after 3 tiles it starts in column 3 and spans 2.
    const int nItems = ui.gridLayout->count();
    if (nItems <= 4 && ui.gridLayout->indexOf(m_pFillSpacer) < 0) {
        ui.gridLayout->addItem(m_pFillSpacer, 0, nItems, 1, kPerRow - nItems);
        if (m_nOwnerType == 1)
            ui.gridLayout->setContentsMargins(10, 10, 20, 0);
        else
            ui.gridLayout->setContentsMargins(22, 10, 10, 0);
    }
    return nCreated;
}

void ImagePreviewControls::deleteImageControl()
{
    qDeleteAll(m_listImageControls);
}

// Once the box has shown the partial state, Qt lets a click land on it too. check is true then, so
// the box is moved on to fully checked.
void ImagePreviewControls::slotCheckBoxChange(bool check)
{
    if (m_nEraseType == 0) {
        ui.checkBox_Date->setChecked(true);
        return;
    }
    ui.checkBox_Date->setCheckState(check ? Qt::Checked : Qt::Unchecked);
    setImageControlStates(check);
    NotifyOwner();
}

void ImagePreviewControls::setImageControlStates(bool bChecked)
{
    if (m_nEraseType == 0)
        return;
    for (QWidget* pTile : qAsConst(m_listImageControls))
        SetTileStatus(pTile, bChecked);
    // Records without a tile yet follow the box too: what is erased is
    // what the box shows.
    if (m_pPhotoList) {
        for (PHOTO_INFO& stInfo : *m_pPhotoList) {
            if (stInfo.strDate == m_strDate)
                stInfo.bChecked = bChecked;
        }
    }
    // Set before the recount, which falls back on this value when the list holds no record of the
    // date.
    m_bNewTileChecked = bChecked;
    slotCheckAllControlState();
}

// Changes the box alone: tiles and records keep their ticks and the owner is not called, so the
// owner can use it without being called back.
void ImagePreviewControls::setImagePreviewControlCheckBoxStates(bool bChecked)
{
    if (m_nEraseType == 0)
        return;
    ui.checkBox_Date->setCheckState(bChecked ? Qt::Checked : Qt::Unchecked);
}

// With 3 of 7 records ticked the box turns partial, with 7 of 7 checked, with 0 unchecked.
void ImagePreviewControls::slotCheckAllControlState()
{
    // The records of the date, tiled or not.
    int nAll = 0;
    int nChecked = 0;
    if (m_pPhotoList) {
        for (const PHOTO_INFO& stInfo : qAsConst(*m_pPhotoList)) {
            if (stInfo.strDate != m_strDate)
                continue;
            ++nAll;
            if (stInfo.bChecked)
                ++nChecked;
        }
    }
    Qt::CheckState eState;
    if (nAll == 0)
        eState = m_bNewTileChecked ? Qt::Checked : Qt::Unchecked;
    else if (nChecked == nAll)
        eState = Qt::Checked;
    else if (nChecked > 0)
        eState = Qt::PartiallyChecked;
    else
        eState = Qt::Unchecked;
    ui.checkBox_Date->setCheckState(eState);
    NotifyOwner();
}

// The pointer went through void*, so it must be cast back to the very class it was stored as.
void ImagePreviewControls::NotifyOwner()
{
    if (!m_pOwner)
        return;
    if (m_nOwnerType == 1)
        static_cast<PhotoView*>(m_pOwner)->setTwoCheckBoxStates();
    else
        static_cast<ImageExportBrowseView*>(m_pOwner)->setTwoCheckBoxStates();
}

int ImagePreviewControls::getPreviewControlCheckBoxStates() const
{
    return ui.checkBox_Date->checkState();
}

// Scrolling down loads the next 20 tiles at most. Scrolling up only pulls the end index back to
// the tiles that exist: with 30 photos and 20 tiles it drops from 29 to 19.
void ImagePreviewControls::scrollLoadPhoto(bool bDown)
{
    const int nTiles = m_listImageControls.size();
    if (bDown) {
        loadData(m_nLoadIndex, qMin(m_nLoadIndex + 20, nTiles));
    } else if (m_nLastIndex != 0 && m_nLastIndex >= nTiles) {
        m_nLastIndex = nTiles - 1;
    }
}

// Loads tiles nFrom up to, but not including, nTo. The tile is picked by its position, while the
// matching records only pace the loop; a call for 0 to 20 leaves m_nLoadIndex at 20 for the next
// scroll. m_nResumeIndex is shared with initData.
void ImagePreviewControls::loadData(int nFrom, int nTo)
{
    m_nLoadIndex = qMax(0, nFrom);
    nTo = qMin(nTo, m_listImageControls.size());
    if (nTo <= m_nLoadIndex || !m_pPhotoList || m_nResumeIndex >= m_pPhotoList->size())
        return;
    for (int i = m_nResumeIndex; i < m_pPhotoList->size(); ++i) {
        if (m_pPhotoList->at(i).strDate != m_strDate)
            continue;
        QWidget* pTile = m_listImageControls.value(m_nLoadIndex);
        if (pTile && !TileLoaded(pTile))
            LoadTile(pTile);
        const int nOld = m_nLoadIndex++;
        if (m_nLoadIndex == m_nPhotoCount || nOld == m_nLastIndex) {
            m_bLoadFinshed = true;
            m_nResumeIndex = i;
            return;
        }
        if (m_nLoadIndex == nTo) {
            m_nResumeIndex = i;
            return;
        }
    }
}

// Tiles that already exist keep the erase type they were created with.
void ImagePreviewControls::SetEraseType(int nEraseType)
{
    m_nEraseType = nEraseType;
    ShowDateMode();
}

void ImagePreviewControls::setHeight(int nHeight)
{
    setFixedHeight(nHeight);
}

void ImagePreviewControls::HiddenWidget()
{
    ui.checkBox_Date->hide();
}
