/*
 * Runs a check-box table over records that a subclass reaches by index, creating the cells of a
 * row only when they are needed. Rows asked for wait in the sorted m_vPendingRows until a turn, a
 * scroll or a read builds them through BuildOneRow. Ticks go from a cell to its record in
 * WriteRowTick and from the rows to the header box in checkTitleCheckBox. SetUpRecordTable has to
 * run first, since the other table methods use the table and header box it sets. The static
 * helpers at the end serve the chat panes and lists.
 */
#include "KZRecordTableView.h"

#include "KZStyleCheckBoxDH.h"
#include "KZStyleTabelWidgetCheckBox.h"
#include "KZTurnQueue.h"

#include <QHeaderView>
#include <QScrollBar>
#include <QTableWidget>

#include <algorithm>
#include <iterator>

KZRecordTableView::KZRecordTableView(int mode, QWidget* parent)
    : QWidget(parent)
    , m_nMode(mode)
{
}

void KZRecordTableView::SetUpRecordTable(QTableWidget* table)
{
    m_pRecordTable = table;
    m_pHeadCheckBox = new KZStyleCheckBoxDH(table);
    m_pHeadCheckBox->setGeometry(4, 10, 15, 15);
    bool allChecked = true;
    const int n = RecordCount();
    for (int i = 0; i < n && allChecked; ++i)
        allChecked = IsRecordChecked(i);
    // An absent list counts as all ticked; an empty one as none.
    m_pHeadCheckBox->setChecked(allChecked && (n > 0 || !HasList()));
    connect(m_pHeadCheckBox, SIGNAL(clicked(bool)), this, SLOT(headerClicked_Slot(bool)));
    connect(table->verticalScrollBar(), SIGNAL(valueChanged(int)), this, SLOT(LoadData(int)));
    connect(table, SIGNAL(cellClicked(int, int)), this, SLOT(isCheckedRow(int, int)));
}

void KZRecordTableView::ApplyMode()
{
    const bool selectable = m_nMode != 0;
    m_pRecordTable->setColumnHidden(0, !selectable);
    m_pHeadCheckBox->setVisible(selectable);
}

KZStyleTabelWidgetCheckBox* KZRecordTableView::RowCheckBox(int row) const
{
    const_cast<KZRecordTableView*>(this)->BuildOneRow(row);
    return qobject_cast<KZStyleTabelWidgetCheckBox*>(m_pRecordTable->cellWidget(row, 0));
}

QString KZRecordTableView::RowKey(int row) const
{
    const_cast<KZRecordTableView*>(this)->BuildOneRow(row);
    const QTableWidgetItem* key = m_pRecordTable->item(row, 1);
    return key ? key->text() : QString();
}

KZStyleTabelWidgetCheckBox* KZRecordTableView::BuiltCheckBox(int row) const
{
    return qobject_cast<KZStyleTabelWidgetCheckBox*>(m_pRecordTable->cellWidget(row, 0));
}

// Acts only on a row that is waiting. The binary search needs m_vPendingRows in ascending order,
// which each insertion into it keeps.
void KZRecordTableView::BuildOneRow(int row)
{
    const auto it = std::lower_bound(m_vPendingRows.begin(), m_vPendingRows.end(), row);
    if (it == m_vPendingRows.end() || *it != row)
        return;
    // Taken off the list before the checks: a row that can no longer be built would otherwise stay
    // first and keep the loops in TakeTurn and BuildPendingRows running for ever.
    m_vPendingRows.erase(it);
    if (row >= m_pRecordTable->rowCount() || row >= RecordCount()
        || m_pRecordTable->cellWidget(row, 0))
        return;
    BuildRow(row);
    ++m_nLoadedRowCount;
}

void KZRecordTableView::ScheduleTurn()
{
    // One request at a time; the flag stays up until TakeTurn finds nothing left to do.
    if (m_bTurnRequested || (m_vPendingRows.isEmpty() && m_obLTurnWork.isEmpty()))
        return;
    m_bTurnRequested = true;
    KZTurnQueue::Instance()->Request(this, [this](qint64 (*fnClock)(), qint64 llDeadlineNs) {
        return TakeTurn(fnClock, llDeadlineNs);
    });
}

bool KZRecordTableView::TakeTurn(qint64 (*fnClock)(), qint64 llDeadlineNs)
{
    BuildRowsInView(fnClock, llDeadlineNs);
    // At most one piece per turn, because a piece cannot be interrupted and the deadline is tested
    // only before it starts.
    if (!m_obLTurnWork.isEmpty() && fnClock() < llDeadlineNs)
        m_obLTurnWork.takeFirst()();
    while (!m_vPendingRows.isEmpty() && fnClock() < llDeadlineNs)
        BuildOneRow(m_vPendingRows.first());
    // The flag and the return value must agree. If the flag stayed up with no further turn coming,
    // ScheduleTurn would refuse each later request.
    m_bTurnRequested = !m_vPendingRows.isEmpty() || !m_obLTurnWork.isEmpty();
    return m_bTurnRequested;
}

void KZRecordTableView::RunInTurn(std::function<void()> fnWork)
{
    if (!m_bBuildInTurns) {
        fnWork();
        return;
    }
    m_obLTurnWork.append(std::move(fnWork));
    ScheduleTurn();
}

void KZRecordTableView::BuildPendingRows()
{
    while (!m_vPendingRows.isEmpty())
        BuildOneRow(m_vPendingRows.first());
}

void KZRecordTableView::LoadStartData()
{
    if (!HasList() || RecordCount() == 0)
        return;
    ScrollLoadData();
}

int KZRecordTableView::ScrollLoadData()
{
    const int n = RecordCount();
    // Done before any row is built, as BuildOneRow drops a row at or beyond the table's row count.
    if (m_pRecordTable->rowCount() != n)
        m_pRecordTable->setRowCount(n);
    // The next rows without a cell that no batch asked for yet.
    QVector<int> vBatch;
    // Both row and i only move forward, so the pending list is walked once. With 120 records, rows
    // 0 to 50 built and 51 to 101 pending, the batch is 102 to 119, which is 18 rows.
    for (int row = 0, i = 0; row < n && vBatch.size() < BATCH_ROWS; ++row) {
        while (i < m_vPendingRows.size() && m_vPendingRows.at(i) < row)
            ++i;
        const bool bPending = i < m_vPendingRows.size() && m_vPendingRows.at(i) == row;
        if (!bPending && !m_pRecordTable->cellWidget(row, 0))
            vBatch.append(row);
    }
    QVector<int> vMerged;
    vMerged.reserve(m_vPendingRows.size() + vBatch.size());
    // Merging two ascending lists gives an ascending list, which the binary searches rely on.
    std::merge(m_vPendingRows.begin(), m_vPendingRows.end(), vBatch.begin(), vBatch.end(),
        std::back_inserter(vMerged));
    m_vPendingRows.swap(vMerged);
    // Runs in both ways of building, so rows on screen do not wait for a later turn.
    BuildRowsInView();
    if (m_bBuildInTurns)
        ScheduleTurn();
    else
        BuildPendingRows();
    return vBatch.size();
}

int KZRecordTableView::BuildRowsInView(qint64 (*fnClock)(), qint64 llDeadlineNs)
{
    const int n = qMin(RecordCount(), m_pRecordTable->rowCount());
    if (n == 0)
        return 0;
    // A view not laid out yet shows no rows: build nothing beyond the batches.
    const int height = m_pRecordTable->viewport()->height();
    if (height <= 0)
        return 0;
    // rowAt gives -1 where no row lies. That becomes row 0 at the top and the last row at the
    // bottom, as when three rows leave half of the view empty.
    const int first = qMax(0, m_pRecordTable->rowAt(0));
    int last = m_pRecordTable->rowAt(height - 1);
    if (last < 0)
        last = n - 1;
    int built = 0;
    for (int row = first; row <= last && row < n; ++row) {
        if (fnClock && fnClock() >= llDeadlineNs)
            break;
        if (m_pRecordTable->cellWidget(row, 0))
            continue;
        // A row in view that no batch asked for is built too.
        const auto it = std::lower_bound(m_vPendingRows.begin(), m_vPendingRows.end(), row);
        // BuildOneRow accepts only listed rows, so the row is entered first, at the place that
        // keeps the order.
        if (it == m_vPendingRows.end() || *it != row)
            m_vPendingRows.insert(it, row);
        BuildOneRow(row);
        ++built;
    }
    return built;
}

void KZRecordTableView::LoadData(int value)
{
    // Only a move down asks for another batch. A move up just fills in rows in view that have no
    // cell yet.
    if (value > m_nScrollValue)
        ScrollLoadData();
    else
        BuildRowsInView();
    m_nScrollValue = value;
}

KZStyleTabelWidgetCheckBox* KZRecordTableView::CreateRowCheckBox(int row)
{
    auto* cell = new KZStyleTabelWidgetCheckBox(m_pRecordTable);
    cell->SetUserNumber(row, 0);
    connect(cell, SIGNAL(clickedTable(int, int)), this, SLOT(isCheckedRow(int, int)));
    cell->setCheckState(IsRecordChecked(row) ? Qt::Checked : Qt::Unchecked);
    return cell;
}

QTableWidgetItem* KZRecordTableView::CreateKeyItem(quint64 id)
{
    return new QTableWidgetItem(QString::number(id, 10));
}

int KZRecordTableView::FindRecord(const QString& key) const
{
    const int n = RecordCount();
    for (int i = 0; i < n; ++i)
        if (RecordKey(i) == key)
            return i;
    return -1;
}

bool KZRecordTableView::WriteRowTick(int row)
{
    KZStyleTabelWidgetCheckBox* cell = RowCheckBox(row);
    const QTableWidgetItem* key = m_pRecordTable->item(row, 1);
    if (!cell || !key)
        return false;
    // The record is looked up by the key text and not by the row number, so the tick reaches the
    // right record even if the row order differs from the list. A key that is not found writes
    // nothing, yet the result is still true.
    const int index = FindRecord(key->text());
    if (index >= 0)
        SetRecordChecked(index, cell->checkState() != Qt::Unchecked);
    return true;
}

void KZRecordTableView::isCheckedRow(int row, int column)
{
    if (column != 0)
        return;
    if (WriteRowTick(row))
        checkTitleCheckBox();
}

int KZRecordTableView::checkTitleCheckBox()
{
    const int rows = m_pRecordTable->rowCount();
    const int n = RecordCount();
    int ticked = 0;
    int unticked = 0;
    for (int row = 0; row < rows; ++row) {
        if (const KZStyleTabelWidgetCheckBox* cell = BuiltCheckBox(row)) {
            if (cell->checkState() == Qt::Checked)
                ++ticked;
            else if (cell->checkState() == Qt::Unchecked)
                ++unticked;
        } else if (row < n && IsRecordChecked(row)) {
            ++ticked;
        } else {
            ++unticked;
        }
    }
    // A partly ticked cell is in neither sum and so leads to 1. Of five rows, five ticked give 2,
    // five unticked give 0, and three ticked with two unticked give 1.
    const int state = ticked == rows ? 2 : (unticked == rows ? 0 : 1);
    m_pHeadCheckBox->setCheckState(Qt::CheckState(state));
    ReportCheckState(state);
    return state;
}

void KZRecordTableView::SetAllChecked(bool checked)
{
    const Qt::CheckState state = checked ? Qt::Checked : Qt::Unchecked;
    // Rows built later take the records' state.
    for (int row = 0; row < m_pRecordTable->rowCount(); ++row)
        if (KZStyleTabelWidgetCheckBox* cell = BuiltCheckBox(row))
            cell->setCheckState(state);
    m_pHeadCheckBox->setCheckState(state);
    const int n = RecordCount();
    for (int i = 0; i < n; ++i)
        SetRecordChecked(i, checked);
}

void KZRecordTableView::headerClicked_Slot(bool checked)
{
    SetAllChecked(checked);
    ReportCheckState(checked ? 2 : 0);
}

void KZRecordTableView::receiveLeftCheckBoxState(bool checked)
{
    // Nothing is reported here, unlike in headerClicked_Slot: the change came from the box
    // outside, and a report would send it straight back.
    SetAllChecked(checked);
}

void KZRecordTableView::ChatPageRange(int count, int start, int* from, int* to)
{
    // With CHAT_PAGE at 20, a chat of 12 messages gives 0 to 12 whatever start is. For 50
    // messages, start 40 gives 40 to 50, and start 60 gives the empty range 50 to 50.
    if (count < CHAT_PAGE) {
        *from = 0;
        *to = count;
        return;
    }
    *from = qMin(start, count);
    *to = qMin(count, start + CHAT_PAGE);
}

void KZRecordTableView::KeepChatScroll(QScrollBar* bar, int loadCount, int* lastMaximum)
{
    const int maximum = bar->maximum();
    // Messages added on top enlarge the range by their height, so the growth is where the former
    // top message now lies: from a maximum of 400 to one of 1000 the bar goes to 600.
    bar->setValue(loadCount == 0 ? maximum : maximum - *lastMaximum);
    *lastMaximum = maximum;
}

void KZRecordTableView::SetUpChatList(QTableWidget* table, int columns)
{
    table->setColumnCount(columns);
    table->setColumnHidden(1, true);
    table->verticalHeader()->hide();
    table->setFocusPolicy(Qt::NoFocus);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->horizontalHeader()->setStretchLastSection(true);
    table->horizontalHeader()->setFixedHeight(40);
    table->horizontalHeader()->hide();
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

QString KZRecordTableView::ChatListStyle()
{
    return QStringLiteral(
        "color: rgb(97, 108, 114);selection-color: rgb(97, 108, 114);selection-background-color: "
        "rgb(229, 242, 255);gridline-color: rgb(238, 238, 238);border-color: rgb(238, 238, "
        "238);border: 1px solid #eeeeee;");
}

void KZRecordTableView::WireChatPane(QAbstractScrollArea* pane, const char* rangeSlot)
{
    pane->setFocusPolicy(Qt::NoFocus);
    pane->setFrameShape(QFrame::NoFrame);
    pane->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Connected by name, so the signal and the slots are looked up at run time and the pane's own
    // class need not be known here.
    connect(pane, SIGNAL(signalScrollPoint(int, int)), this, SLOT(onSliderChanged(int, int)));
    connect(pane->verticalScrollBar(), SIGNAL(rangeChanged(int, int)), this, rangeSlot);
}
