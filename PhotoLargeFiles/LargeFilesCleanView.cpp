/*
 * Lists large files in a table where the user filters by size and type, ticks rows, and exports
 * them with or without deleting them. SetLargeFilesList takes the records and builds one row item
 * for each, in the same order, so row i, item i and record i belong together; the rest of the code
 * depends on that. Ticks and visibility are held in both items and records and are kept in step by
 * the filter, the header box and the table click. checkTitleCheckBox then derives the header box
 * and the action buttons from the rows shown.
 */
#include "LargeFilesCleanView.h"

#include "CSkin.h"
#include "CheckBoxDelegate.h"
#include "CommonTools.h"
#include "CtrlDefines.h"
#include "DeviceRecords.h"
#include "ExportFolderChoice.h"
#include "KZCustomModelItem.h"
#include "KZCustomWidget.h"
#include "KZMessageBox.h"
#include "OneKeyClearPageIndex.h"
#include "StyleHelper.h"

#include <QCheckBox>
#include <QDebug>
#include <QFile>
#include <QHeaderView>
#include <QImageReader>
#include <QRegExpValidator>
#include <QScrollBar>

#include <algorithm>

namespace {

// Both lists are searched as one string for an extension that includes its dot.
const char kVideoTypes[] = ".MP4/.M4V/.3GP/.MPEG/.MPG/.DAT/.AVI/.MOV/.ASF/.WMV/.VOB/.MKV/.FLV/.3GS";
const char kMusicTypes[] = ".MP3/.AAC/.AC3/.APE/.AIF/.AIFF/.AMR/.AU/.FLAC/.M4A/.MKA/.MPA/.MP2/.OGG/"
                           ".WAV/.WMA/.3G2/.M4B/.M4R/.CUE";

// Rounding to two decimals comes before the filter compares: 10.004 MiB becomes 10.0 and does not
// count as above 10.
double sizeInMiB(qint64 llSize)
{
    return QString::number(llSize / 1024.0 / 1024.0, 'f', 2).toDouble();
}

// Decodes the file instead of just looking for it, so a damaged thumbnail falls back to a default
// icon. The small target size limits the work, as this runs for each row added.
bool pictureLoads(const QString& strPath)
{
    if (strPath.isEmpty())
        return false;
    QImageReader obReader(strPath);
    obReader.setScaledSize(QSize(48, 40));
    return !obReader.read().isNull();
}

} // namespace

// InitView runs before the model exists, so it must not touch m_pModel; the table gets its model
// in LargeFilesSortList.
LargeFilesCleanView::LargeFilesCleanView(QWidget* parent)
    : QWidget(parent)
{
    ui.setupUi(this);
    m_nCurrentIndex = 0;
    InitView();
    m_pModel = new KZCustomWidget(this);
    connect(ui.tableView, &QTableView::clicked, this, &LargeFilesCleanView::changeIsCheck);
    ui.tableView->setStyleSheet(StyleHelper::readTextFile(QStringLiteral("./Nofile.qss")));
}

LargeFilesCleanView::~LargeFilesCleanView()
{
    // The model deletes the rows it holds.
    ui.tableView->setModel(nullptr);
}

void LargeFilesCleanView::InitView()
{
    ui.widget_5->setBackgroundImage(gSkin.GetImagePath() + "/LineEdit.png");
    const QColor obBlue(41, 144, 255);
    const QColor obWhite(255, 255, 255);
    ui.PushButtonBack->SetCustomButtonBkFileName(QStringLiteral("back_button_normal.png"),
        QStringLiteral("back_button_hover.png"), QStringLiteral("back_button_pressing.png"),
        QString(), QString());
    ui.PushButtonBack->SetCustomButtonTextPos(QRect(0, 0, 110, 30));
    ui.PushButtonBack->SetCustomButtonTextColor(obBlue, obWhite, obWhite, obWhite, obWhite);
    ui.pushButton_exportOnly->SetCustomButtonBkFileName(QStringLiteral("button110_1_normal.png"),
        QStringLiteral("button110_hover.png"), QStringLiteral("button110_pressing.png"), QString(),
        QStringLiteral("button110_disable.png"));
    ui.pushButton_exportOnly->SetCustomButtonTextPos(QRect(0, 0, 110, 30));
    ui.pushButton_exportOnly->SetCustomButtonTextColor(obBlue, obWhite, obWhite, obWhite, obWhite);
    ui.PushButtonNext->SetCustomButtonBkFileName(QStringLiteral("button140_normal.png"),
        QStringLiteral("button140_hover.png"), QStringLiteral("button140_pressing.png"), QString(),
        QStringLiteral("button140_disable.png"));
    ui.PushButtonNext->SetCustomButtonTextPos(QRect(0, 0, 140, 30));
    ui.PushButtonNext->SetCustomButtonTextColor(obWhite, obWhite, obWhite, obWhite, obWhite);
    ui.pushButton_Search->SetCustomButtonBkFileName(QStringLiteral("search_button_normal.png"),
        QStringLiteral("search_button_hover.png"), QStringLiteral("search_button_pressing.png"),
        QString(), QString());

    QTableView* pTable = ui.tableView;
    pTable->setFont(gSkin.GetFontStyle(CSkin::FS_14PX));
    pTable->setFocusPolicy(Qt::NoFocus);
    InitHead();
    pTable->verticalHeader()->hide();
    pTable->verticalHeader()->setDefaultSectionSize(50);
    pTable->setShowGrid(false);
    pTable->setFrameShape(QFrame::NoFrame);
    pTable->setAlternatingRowColors(true);
    pTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    pTable->setSelectionMode(QAbstractItemView::SingleSelection);
    pTable->setStyleSheet(QStringLiteral("alternate-background-color:#f5f5f5;selection-background-"
                                         "color:#e5f2ff;selection-color:#000000;"));
    pTable->verticalScrollBar()->setStyleSheet(QStringLiteral(
        "QScrollBar{margin: 0px;background:transparent; width: 6px;height:30px; min-width:6; "
        "min-height:30}QScrollBar::handle{background:#c0c0c0; border:0; "
        "height:40;min-height:40;border-radius:3px;}QScrollBar::handle:hover{background:gray; "
        "border:0;}QScrollBar::sub-line{background:transparent;width:0px;height:0px;border:0;}"
        "QScrollBar::add-line{background:transparent;width:0px;height:0px;border:0;}"));

    // The box is a child of the table, not of its header, and is placed by hand: it has to stay
    // inside the 40-pixel header and the first column, which is 48 wide.
    m_pHeaderCheckBox = new QCheckBox(pTable);
    m_pHeaderCheckBox->setChecked(false);
    m_pHeaderCheckBox->setGeometry(28, 15, 12, 12);
    m_pHeaderCheckBox->setStyleSheet(CheckBoxDelegate::checkBoxStyleSheet());

    // Only a click runs the slot. checkTitleCheckBox sets the box from code, and with stateChanged
    // that would tick or untick all shown rows.
    connect(m_pHeaderCheckBox, &QCheckBox::clicked, this, &LargeFilesCleanView::headerClicked_Slot);
    connect(ui.PushButtonBack, &QPushButton::clicked, this, &LargeFilesCleanView::showBackViewSlot);
    connect(ui.PushButtonNext, &QPushButton::clicked, this, &LargeFilesCleanView::showNextViewSlot);
    connect(ui.pushButton_exportOnly, &QPushButton::clicked, this,
        &LargeFilesCleanView::slotExportOnly);
    connect(
        ui.pushButton_Search, &QPushButton::clicked, this, &LargeFilesCleanView::filterSizeSlot);
    connect(ui.comboBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
        &LargeFilesCleanView::slotComboBox);

    ui.PushButtonBack->setStyleSheet(QStringLiteral("QPushButton{color:#55b368;}"));
    ui.PushButtonBack->setText(tr("    Back"));
    // Accepts 1 to 999999 without a leading zero. Shorter numbers count as unfinished for the
    // validator, but they can be typed, and the filter reads the text as it stands.
    ui.lineEdit_size->setValidator(new QRegExpValidator(
        QRegExp(QStringLiteral("[1-9][0-9][0-9][0-9][0-9][0-9]")), ui.lineEdit_size));
    ui.lineEdit_size->setStyleSheet(
        QStringLiteral("border: 1px solid #c6c6c6; border-radius: 2px"));
}

// Runs again each time the table is filled, so the header font follows the current language.
void LargeFilesCleanView::InitHead()
{
    QHeaderView* pHeader = ui.tableView->horizontalHeader();
    pHeader->setFont(gSkin.GetFontStyle(
        g_sAppLanguage == QLatin1String("Dutch") ? CSkin::FS_13PX_BOLD : CSkin::FS_14PX_BOLD));
    pHeader->setFixedHeight(40);
    pHeader->setStretchLastSection(true);
    pHeader->setStyleSheet(QStringLiteral(
        "QHeaderView::section {background-color: transparent;border: 1px solid #e8e8e8;color: "
        "#616c72;border-width:0.5px 0px 0.5px 0px;border-color: #e8e8e8;}"));
}

// "/a/b.Mp4" gives ".MP4"; a path without a dot comes back whole, in capitals.
QString LargeFilesCleanView::ExtensionText(const QString& strPath)
{
    const int nDot = strPath.lastIndexOf(QLatin1Char('.'));
    return (nDot < 0 ? strPath : strPath.mid(nDot)).toUpper();
}

// No list counts as an empty one, so callers need no null test of their own.
int LargeFilesCleanView::ListSize() const
{
    return m_pLargeFilesList ? m_pLargeFilesList->size() : 0;
}

void LargeFilesCleanView::SetActionButtons(bool bEnabled)
{
    ui.PushButtonNext->SetCustomButtonEnable(bEnabled);
    ui.pushButton_exportOnly->SetCustomButtonEnable(bEnabled);
}

// Keeps the pointer and not a copy: the list must outlive its use here, and the view writes ticks
// and hidden flags into it. Call initCheckBox afterwards, as that is what applies the filter and
// enables the header box again.
void LargeFilesCleanView::SetLargeFilesList(QList<ScanResultInfo>* pList)
{
    for (KZCustomNOButton* pButton : { ui.PushButtonNext, ui.pushButton_exportOnly }) {
        pButton->setEnabled(false);
        pButton->setStyleSheet(QStringLiteral("QPushButton{color:#999999;}"));
    }
    m_pLargeFilesList = pList;
    m_listFileType.clear();
    if (pList) {
        // Empty files add no type to the filter, though they still get a row.
        for (const ScanResultInfo& stInfo : qAsConst(*pList)) {
            if (stInfo.llSize != 0)
                m_listFileType.append(ExtensionText(stInfo.strPath));
        }
    }
    // std::unique drops equal neighbours only, so the sort has to come first.
    std::sort(m_listFileType.begin(), m_listFileType.end());
    m_listFileType.erase(
        std::unique(m_listFileType.begin(), m_listFileType.end()), m_listFileType.end());
    // With the "All" entry at 0, a combo box index can be used directly as an index into
    // m_listFileType.
    m_listFileType.insert(0, tr("All"));
    ui.comboBox->AddItems(m_listFileType);
    LargeFilesSortList(pList);
}

// The model lets go of the items before they are deleted, so the table cannot reach freed rows.
void LargeFilesCleanView::ReleaseRows()
{
    m_pModel->clear();
    qDeleteAll(m_vecItems);
    m_vecItems.clear();
}

// Rebuilds the rows in the order of the list; nothing is reordered, because items and records are
// matched by position. Old ticks are cleared through m_pLargeFilesList, which must be set before
// the call.
void LargeFilesCleanView::LargeFilesSortList(QList<ScanResultInfo>* pList)
{
    ReleaseRows();
    if (m_pLargeFilesList) {
        for (ScanResultInfo& stInfo : *m_pLargeFilesList)
            stInfo.bChecked = false;
    }
    InitHead();
    if (pList) {
        for (const ScanResultInfo& stInfo : qAsConst(*pList))
            AddToLargeFilesList(&stInfo, QString());
    }
    qDebug() << "set Model";
    m_pModel->updateDate(m_vecItems);
    ui.tableView->setModel(m_pModel);
    // Widths can be set only now: without a model the header has no columns, and the sizes would
    // be lost.
    ui.tableView->setColumnWidth(0, 48);
    ui.tableView->setColumnWidth(1, 100);
    ui.tableView->setColumnWidth(2, 380);
    ui.tableView->setColumnWidth(3, 120);
    // The view does not own its delegate, so one is made on the first fill and kept for later
    // ones.
    if (!qobject_cast<CheckBoxDelegate*>(ui.tableView->itemDelegate()))
        ui.tableView->setItemDelegate(new CheckBoxDelegate(this));
}

// The icon is the thumbnail if it decodes, else the video or music default by extension, else an
// empty path.
void LargeFilesCleanView::AddToLargeFilesList(const ScanResultInfo* pInfo, const QString&)
{
    const QString strType = ExtensionText(pInfo->strPath);
    QString strIcon;
    if (pictureLoads(pInfo->strThumbPath)) {
        strIcon = pInfo->strThumbPath;
    } else {
        const QString strLower = strType.toLower();
        if (QString::fromLatin1(kVideoTypes).toLower().contains(strLower))
            strIcon = gSkin.GetImagePath() + "large_files_video_def.png";
        else if (QString::fromLatin1(kMusicTypes).toLower().contains(strLower))
            strIcon = gSkin.GetImagePath() + "large_files_music_def.png";
    }
    auto* pItem = new KZCustomModelItem;
    // The id holds the low 32 bits of the record's address. It cannot be turned back into a
    // pointer on a 64-bit system; use the row position to find the record.
    pItem->createModelItem(pInfo->bChecked, strIcon, pInfo->strName, strType,
        CommonTools::GetSizeText(static_cast<quint64>(pInfo->llSize), 2),
        static_cast<int>(reinterpret_cast<quintptr>(pInfo) & 0xffffffffu), true);
    m_vecItems.append(pItem);
}

// Returns the page to its starting state for the current list. The header box is enabled before
// the filter runs, because the filter ends in checkTitleCheckBox, which disables it again for an
// empty list.
void LargeFilesCleanView::initCheckBox()
{
    ui.lineEdit_size->clear();
    m_pHeaderCheckBox->setChecked(false);
    m_pHeaderCheckBox->setEnabled(true);
    headerClicked_Slot(false);
    SetActionButtons(false);
    m_nCurrentIndex = ui.comboBox->currentIndex();
    filterSizeSlot();
}

// Just remembers the choice; the rows change when the search button runs filterSizeSlot.
void LargeFilesCleanView::slotComboBox(int index)
{
    m_nCurrentIndex = index < 0 ? 0 : index;
}

// Shows a row when its rounded size is above the number entered and its type matches. An empty
// field reads as 0, so a file of 5000 bytes, which rounds to 0.00 MiB, is hidden even then.
void LargeFilesCleanView::filterSizeSlot()
{
    const int nAbove = ui.lineEdit_size->text().toInt();
    // The list can become shorter than the rows when records are taken out of it, so the loop
    // stays within both.
    const int nCount = qMin(ListSize(), m_vecItems.size());
    const bool bAll = m_nCurrentIndex <= 0 || m_nCurrentIndex >= m_listFileType.size();
    const QString strType = bAll ? QString() : m_listFileType.at(m_nCurrentIndex);
    for (int i = 0; i < nCount; ++i) {
        ScanResultInfo& stInfo = (*m_pLargeFilesList)[i];
        KZCustomModelItem* pItem = m_vecItems.at(i);
        bool bShown = sizeInMiB(stInfo.llSize) > nAbove;
        // Without a type filter all ticks are dropped; with one, rows that stay visible keep
        // theirs.
        if (bAll) {
            stInfo.bChecked = false;
            pItem->bChecked = false;
        } else {
            bShown = bShown && ExtensionText(stInfo.strPath) == strType;
        }
        if (!bShown) {
            // What the user cannot see is not exported or deleted.
            stInfo.bChecked = false;
            pItem->bChecked = false;
        }
        // Visibility is stored in three places, and all must agree: changeIsCheck reads the
        // record, headerClicked_Slot the item and checkTitleCheckBox the table.
        stInfo.bHidden = !bShown;
        ui.tableView->setRowHidden(i, !bShown);
        pItem->bVisible = bShown;
    }
    checkTitleCheckBox();
}

// Ticks or unticks the shown rows and leaves filtered ones alone. If the filter shows nothing,
// bAnySet stays false and the header box goes back to unticked.
void LargeFilesCleanView::headerClicked_Slot(bool checked)
{
    const int nCount = qMin(ListSize(), m_vecItems.size());
    bool bAnySet = false;
    // Items and records of the same shown rows.
    for (int i = 0; i < m_vecItems.size(); ++i) {
        KZCustomModelItem* pItem = m_vecItems.at(i);
        if (!pItem->bVisible)
            continue;
        pItem->bChecked = checked;
        if (i < nCount) {
            (*m_pLargeFilesList)[i].bChecked = checked;
            bAnySet = true;
        }
    }
    ui.tableView->reset();
    if (ListSize() == 0) {
        m_pHeaderCheckBox->setChecked(false);
        SetActionButtons(false);
        return;
    }
    if (bAnySet && checked) {
        m_pHeaderCheckBox->setCheckState(Qt::Checked);
        SetActionButtons(true);
    } else {
        m_pHeaderCheckBox->setCheckState(Qt::Unchecked);
        SetActionButtons(false);
    }
}

// Copies the ticks of all shown rows from items to records, so it does not need the index that was
// clicked.
void LargeFilesCleanView::changeIsCheck(const QModelIndex&)
{
    const int nCount = qMin(ListSize(), m_vecItems.size());
    for (int i = 0; i < nCount; ++i) {
        ScanResultInfo& stInfo = (*m_pLargeFilesList)[i];
        if (!stInfo.bHidden)
            stInfo.bChecked = m_vecItems.at(i)->bChecked;
    }
    checkTitleCheckBox();
}

// Of 10 rows with 4 hidden, 6 count: 6 ticked gives a checked header, 2 a partial one and 0 an
// unchecked one. The buttons are enabled as soon as one shown row is ticked.
void LargeFilesCleanView::checkTitleCheckBox()
{
    if (ListSize() == 0) {
        m_pHeaderCheckBox->setCheckState(Qt::Unchecked);
        m_pHeaderCheckBox->setEnabled(false);
        SetActionButtons(false);
        return;
    }
    int nShown = m_pModel->rowCount();
    int nChecked = 0;
    for (int i = 0; i < m_vecItems.size(); ++i) {
        if (ui.tableView->isRowHidden(i))
            --nShown;
        else if (m_vecItems.at(i)->bChecked)
            ++nChecked;
    }
    // The ticks are written straight into the items, so the table is told to repaint here.
    ui.tableView->viewport()->update();
    // With no row shown both counts are 0 and equal; the second test keeps the header from turning
    // checked.
    if (nChecked == nShown && nShown > 0) {
        m_pHeaderCheckBox->setCheckState(Qt::Checked);
        SetActionButtons(true);
    } else if (nChecked > 0) {
        m_pHeaderCheckBox->setCheckState(Qt::PartiallyChecked);
        SetActionButtons(true);
    } else {
        m_pHeaderCheckBox->setCheckState(Qt::Unchecked);
        SetActionButtons(false);
    }
}

void LargeFilesCleanView::tableCheckABox(int)
{
    checkTitleCheckBox();
}

void LargeFilesCleanView::UIAllCheckLargeFilesSC(qulonglong size)
{
    emit onDeleteLargeFilesFinshed(size);
}

// Appends copies to obLFiles without clearing it first.
void LargeFilesCleanView::getCheckFile(QList<ScanResultInfo>& obLFiles)
{
    // Row i stands for record i.
    const int nCount = qMin(ListSize(), m_vecItems.size());
    for (int i = 0; i < nCount; ++i) {
        if (m_vecItems.at(i)->bChecked)
            obLFiles.append(m_pLargeFilesList->at(i));
    }
}

void LargeFilesCleanView::showBackViewSlot()
{
    ui.lineEdit_size->clear();
    if (g_bIsOneKeyScan) {
        // The flag is reset after the signal, so a slot called directly still sees it set.
        emit onShowBackView(OKP_QUICK_SCAN_RESULT);
        g_bIsOneKeyScan = false;
        return;
    }
    if (KZMessageBox::AskGoBack(this))
        emit onShowBackView(OKP_HOME);
}

// The tabs are disabled once a folder is chosen; cancelling leaves the page as it was.
void LargeFilesCleanView::slotExportOnly()
{
    if (!ExportFolderChoice::Choose(this, "LargeFilesCleanView"))
        return;
    ExportFolderChoice::SetTabsEnabled(false);
    emit onShowNextLargeFilesExportView(OKP_LARGE_FILE_EXPORTING);
}

void LargeFilesCleanView::showNextViewSlot()
{
    if (!ExportFolderChoice::Choose(this, "LargeFilesCleanView"))
        return;
    // The post takes the ticked records out of the list, so the rows no
    // longer match it: detach them first.
    m_pModel->clear();
    if (!ExportFolderChoice::Post(OKT_LARGE_FILE | OKT_EXPORT_DELETE, true)) {
        // The post failed, so the same items go back into the model. The table forgot its hidden
        // rows when the model was emptied, and they are hidden again from bVisible.
        m_pModel->updateDate(m_vecItems);
        for (int i = 0; i < m_vecItems.size(); ++i)
            ui.tableView->setRowHidden(i, !m_vecItems.at(i)->bVisible);
        checkTitleCheckBox();
        return;
    }
    // After a successful post all rows go, not just the ticked ones, since positions no longer
    // match the shortened list. The model was emptied above, so it holds none of the deleted
    // items.
    qDeleteAll(m_vecItems);
    m_vecItems.clear();
    m_pModel->updateDate(m_vecItems);
    emit onShowNextLargeFilesDeleteView(OKP_LARGE_FILE_DELETING);
}
