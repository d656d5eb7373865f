/*
 * Shows a list of voice memos as a grid of tiles and reports how many are ticked. ShowAllVoiceMemo
 * runs three steps that depend on each other: InitData collects pointers to the memos,
 * UpdateVoiceMemoView sizes the empty grid, and SltAddShowCtrl puts a tile in each cell needed. In
 * mode 1 the tiles can be ticked, and the total goes out through checkCheckSignal as 0 for none, 1
 * for some and 2 for all. The memo list belongs to the caller.
 */
#include "VoiceMemos.h"

#include "CSkin.h"
#include "CommomImgCtrlLabel.h"
#include "CommonImgCtrl.h"
#include "KZScanResultView.h"

#include <QCursor>
#include <QDebug>
#include <QHeaderView>
#include <QMenu>
#include <QMouseEvent>

namespace {
const int kTilesPerRow = 5;
}

// Keeps the pointer and not a copy, so the list must outlive this widget. Null is allowed: the
// methods that use the list test for it.
VoiceMemos::VoiceMemos(int mode, QList<VOICEMEMO>* list, QWidget* parent)
    : QWidget(parent)
    , m_nMode(mode)
    , m_pList(list)
{
    ui.setupUi(this);
    InitCtrl();
}

void VoiceMemos::InitCtrl()
{
    m_strDefaultImage = gSkin.GetImagePath() + "default_audio.png";
    JStyleTableWidget* grid = ui.tableWidget;
    grid->horizontalHeader()->setHidden(true);
    grid->verticalHeader()->setHidden(true);
    grid->setFocusPolicy(Qt::NoFocus);
    grid->setFrameShape(QFrame::NoFrame);
    grid->setShowGrid(false);
    grid->setSelectionMode(QAbstractItemView::NoSelection);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->horizontalHeader()->setStretchLastSection(true);
    grid->setStyleSheet(QStringLiteral(
        "color: rgb(97, 108, 114);selection-background-color: rgb(229, 242, 255);"
        "gridline-color: rgb(238, 238, 238);border-color: rgb(203, 197, 197);border: 0px;"));
    m_pMenu = new QMenu(this);
    m_pActCheckAll = m_pMenu->addAction(tr("Check All"));
    m_pActUncheckAll = m_pMenu->addAction(tr("Uncheck All"));
    connect(m_pActCheckAll, SIGNAL(triggered()), this, SLOT(SltSelectAllVoiceMemo()));
    connect(m_pActUncheckAll, SIGNAL(triggered()), this, SLOT(SltUnSelectVoiceMemo()));
    connect(grid, SIGNAL(SglRightBtnClicked()), this, SLOT(ShowMenu()));
    grid->installEventFilter(this);
}

void VoiceMemos::ShowAllVoiceMemo()
{
    InitData();
    UpdateVoiceMemoView();
    SltAddShowCtrl();
}

void VoiceMemos::LoadChangedData()
{
    ShowAllVoiceMemo();
}

bool VoiceMemos::DataIsChange() const
{
    // Compares counts only: a list whose entries changed but whose size did not counts as
    // unchanged.
    return m_pList && m_pList->size() != m_obLMemoPtr.size();
}

void VoiceMemos::InitData()
{
    m_obLMemoPtr.clear();
    if (!m_pList)
        return;
    // Stores addresses of the list's own elements. Adding or removing memos can make them stale,
    // so reload before using them again.
    for (int i = 0; i < m_pList->size(); ++i)
        m_obLMemoPtr.append(&(*m_pList)[i]);
}

void VoiceMemos::UpdateVoiceMemoView()
{
    JStyleTableWidget* grid = ui.tableWidget;
    grid->clearContents();
    // Removing the rows also deletes the old tiles. If the method returns just below, the grid
    // stays at zero rows and SltAddShowCtrl then does nothing.
    grid->setRowCount(0);
    const int n = m_obLMemoPtr.size();
    if (n == 0 || width() <= 0)
        return;
    grid->setColumnCount(kTilesPerRow);
    for (int c = 0; c < kTilesPerRow; ++c)
        grid->setColumnWidth(c, 120);
    // Rounds up: 11 memos give 15 / 5 = 3 rows, 10 give 14 / 5 = 2.
    grid->setRowCount((n + kTilesPerRow - 1) / kTilesPerRow);
    for (int r = 0; r < grid->rowCount(); ++r)
        grid->setRowHeight(r, 131);
}

void VoiceMemos::SltAddShowCtrl()
{
    JStyleTableWidget* grid = ui.tableWidget;
    const int n = m_obLMemoPtr.size();
    if (n == 0 || grid->rowCount() == 0)
        return;
    for (int k = 0; k < n; ++k) {
        const VOICEMEMO* memo = m_obLMemoPtr.at(k);
        qDebug() << "voice memo tile, mode" << m_nMode;
        QWidget* tile = nullptr;
        // Mode 1 makes tickable tiles and mode 0 plain ones; another mode leaves tile null and the
        // cell empty.
        if (m_nMode == 1) {
            auto* selectable = new CommonImgCtrl(m_strDefaultImage,
                memo->bDeleted ? QStringLiteral("1") : QStringLiteral("0"), memo->strName, true,
                true, k, memo->strName);
            selectable->setFixedSize(125, 132);
            connect(selectable, SIGNAL(signalVideoIsChecked(QString, bool)), this,
                SLOT(slotCheckedSingleAppVideoState(QString, bool)));
            tile = selectable;
        } else if (m_nMode == 0) {
            tile = new CommomImgCtrlLabel(m_strDefaultImage, memo->strName);
            tile->setFixedSize(116, 131);
        }
        // Fills row by row: k = 7 lands in row 1, column 2. The table takes ownership of the tile.
        if (tile)
            grid->setCellWidget(k / kTilesPerRow, k % kTilesPerRow, tile);
    }
}

void VoiceMemos::SetAllTiles(bool checked)
{
    // Ticking in bulk is ignored until the scan is over.
    if (!ScanIsOverFlag)
        return;
    if (m_nMode == 1) {
        JStyleTableWidget* grid = ui.tableWidget;
        for (int r = 0; r < grid->rowCount(); ++r) {
            for (int c = 0; c < grid->columnCount(); ++c) {
                auto* tile = qobject_cast<CommonImgCtrl*>(grid->cellWidget(r, c));
                // Tiles fill a row from the left, so the first empty cell ends it; plain tiles
                // fail the cast and end it as well.
                if (!tile)
                    break;
                tile->SetCheckBoxState(checked);
            }
        }
    }
    if (m_pList && !m_pList->isEmpty())
        emit checkCheckSignal(checked ? 2 : 0);
}

void VoiceMemos::SltSelectAllVoiceMemo()
{
    SetAllTiles(true);
}

void VoiceMemos::SltUnSelectVoiceMemo()
{
    SetAllTiles(false);
}

void VoiceMemos::receiveLeftCheckBoxState(bool checked)
{
    SetAllTiles(checked);
}

// Ignores which tile changed and counts the ticks afresh, so the result does not depend on earlier
// signals.
void VoiceMemos::slotCheckedSingleAppVideoState(QString, bool)
{
    if (!m_pList || m_pList->isEmpty())
        return;
    JStyleTableWidget* grid = ui.tableWidget;
    if (grid->rowCount() == 0) {
        emit checkCheckSignal(0);
        return;
    }
    int ticked = 0;
    for (int r = 0; r < grid->rowCount(); ++r) {
        for (int c = 0; c < grid->columnCount(); ++c) {
            auto* tile = qobject_cast<CommonImgCtrl*>(grid->cellWidget(r, c));
            if (!tile)
                break;
            if (tile->GetCheckBoxState() == Qt::Checked)
                ++ticked;
        }
    }
    const int n = m_pList->size();
    // With 7 memos, 0 ticks give 0, 3 give 1 and 7 give 2.
    emit checkCheckSignal(ticked == 0 ? 0 : (ticked == n ? 2 : 1));
}

void VoiceMemos::ShowMenu()
{
    if (!ScanIsOverFlag)
        return;
    m_pMenu->popup(QCursor::pos());
}

bool VoiceMemos::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == ui.tableWidget && event->type() == QEvent::MouseButtonPress
        && static_cast<QMouseEvent*>(event)->button() == Qt::RightButton) {
        m_pMenu->popup(QCursor::pos());
        // True stops the press here, so the table does not handle it too.
        return true;
    }
    return QWidget::eventFilter(watched, event);
}
