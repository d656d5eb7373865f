/*
 * Shows cache groups in a table where a group row is followed by one row per entry, with ticks
 * kept per group. Row numbers are worked out from the record list, so the row arithmetic, the
 * filling and the click handling have to agree on one layout: a group takes its entry count plus
 * one rows. Groups are filled in batches on scrolling down, and their entries on the first click.
 * A check box widget in column 0 marks a group row as filled, and hidden column 1 holds "0" for
 * closed or "1" for open.
 */
#include "SafariCache.h"

#include "KZStyleCheckBoxDH.h"
#include "KZStyleTabelWidgetCheckBox.h"
#include "RecordViewTools.h"
#include "SafariCookie.h"
#include "SafariHistory.h"

#include <QHeaderView>

SafariCache::SafariCache(int mode, QList<STSafariCacheSession>* list, QWidget* parent)
    : KZRecordListView<STSafariCacheSession>(mode, list, parent)
{
    ui.setupUi(this);
    m_nScrollValue = 0;
    InitCtrl();
}

void SafariCache::InitCtrl()
{
    m_pHeadCheckBox = nullptr;
    ui.SafariCacheTable->clear();
    ui.SafariCacheTable->setStyleSheet(QLatin1String(SafariHistory::TableSheet()));
    InitMiddleTable();
}

void SafariCache::InitMiddleTable()
{
    KZStyleTableWidget* table = ui.SafariCacheTable;
    SetUpRecordTableLook(table, 5);
    table->setColumnHidden(1, true);
    table->setColumnWidth(0, 60);
    table->setColumnWidth(2, 200);
    table->setColumnWidth(3, 100);
    table->setColumnWidth(4, 100);
    SafariCookie::InitCacheHead(table, { tr(""), tr(""), tr("Item"), tr("Count"), tr("Size") });
    // Has to run before the head box is used: InitCtrl set that pointer to null, and the code
    // below dereferences it.
    SetUpRecordTable(table);
    // Stays true for an empty list, so the head box starts ticked, as in checkTitleCheckBox, where
    // 0 of 0 counts as ticked.
    bool allChecked = true;
    for (int i = 0; i < RecordCount() && allChecked; ++i)
        allChecked = IsRecordChecked(i);
    m_pHeadCheckBox->setChecked(allChecked);
    ApplyMode();
    connect(table, &QTableWidget::itemClicked, this, &SafariCache::AddSubItemShow);
}

// Counts hidden entry rows too: groups with 3 and 2 entries give 4 + 3 = 7.
int SafariCache::GetShowRecordNums() const
{
    int rows = 0;
    for (int i = 0; i < RecordCount(); ++i)
        rows += m_pList->at(i).listCache.size() + 1;
    return rows;
}

int SafariCache::FindInsertCachesPageHeaderRowNo(int i) const
{
    int row = 0;
    for (int k = 0; k < i && k < RecordCount(); ++k)
        row += m_pList->at(k).listCache.size() + 1;
    return row;
}

// Walks the group rows until one meets or passes row. With 3 and 2 entries the group rows are 0
// and 4, so row 4 gives 1, while row 2 belongs to an entry and gives -1.
int SafariCache::FindCachesPageAccordingToRowNo(int row) const
{
    int header = 0;
    for (int i = 0; i < RecordCount() && header <= row; ++i) {
        if (header == row)
            return i;
        header += m_pList->at(i).listCache.size() + 1;
    }
    return -1;
}

void SafariCache::HiddenOrShowSomeItems(int row, int count, bool hide)
{
    for (int r = row + 1; r <= row + count; ++r)
        ui.SafariCacheTable->setRowHidden(r, hide);
}

void SafariCache::FillGroup(int i)
{
    InsertItemToTable(m_pList->at(i), FindInsertCachesPageHeaderRowNo(i));
}

// Sizes the table for the whole list first, so row numbers stay fixed while groups are filled
// later. Then fills up to BATCH_ROWS unfilled groups from the top, plus those in view, and returns
// how many it filled.
int SafariCache::ScrollLoadData()
{
    if (!HasList())
        return 0;
    KZStyleTableWidget* table = ui.SafariCacheTable;
    table->setRowCount(GetShowRecordNums());
    int filled = 0;
    int row = 0;
    for (int i = 0; i < RecordCount() && filled < BATCH_ROWS; ++i) {
        if (!table->cellWidget(row, 0)) {
            FillGroup(i);
            ++filled;
        }
        row += m_pList->at(i).listCache.size() + 1;
    }
    return filled + FillGroupsInView();
}

int SafariCache::FillGroupsInView()
{
    KZStyleTableWidget* table = ui.SafariCacheTable;
    // A view not laid out yet shows no rows: fill nothing beyond the batches.
    if (table->viewport()->height() <= 0)
        return 0;
    int filled = 0;
    // Filling a group hides its entries, which brings further groups into view.
    for (bool more = true; more;) {
        // Another pass needs a group filled in this one, and filled groups are skipped, so the
        // loop ends.
        more = false;
        const int first = qMax(0, table->rowAt(0));
        int last = table->rowAt(table->viewport()->height() - 1);
        if (last < 0)
            last = table->rowCount() - 1;
        int row = 0;
        for (int i = 0; i < RecordCount() && row <= last; ++i) {
            if (row >= first && !table->cellWidget(row, 0)) {
                FillGroup(i);
                ++filled;
                more = true;
            }
            row += m_pList->at(i).listCache.size() + 1;
        }
    }
    return filled;
}

void SafariCache::LoadData(int value)
{
    if (value > m_nScrollValue)
        ScrollLoadData();
    else if (HasList())
        FillGroupsInView();
    m_nScrollValue = value;
}

void SafariCache::InsertItemToTable(STSafariCacheSession group, int row)
{
    KZStyleTableWidget* table = ui.SafariCacheTable;
    auto* cell = new KZStyleTabelWidgetCheckBox(table);
    cell->SetUserNumber(row, 0);
    connect(cell, SIGNAL(clickedTable(int, int)), this, SLOT(isCheckedRow(int, int)));
    cell->setCheckState(group.bChecked ? Qt::Checked : Qt::Unchecked);
    QTableWidgetItem* items[4]
        = { new QTableWidgetItem(QStringLiteral("0")), new QTableWidgetItem(group.strName),
              new QTableWidgetItem(QString::number(group.listCache.size())),
              new QTableWidgetItem(SafariCookie::SizeText(group.nSize)) };
    table->setCellWidget(row, 0, cell);
    for (int i = 0; i < 4; ++i) {
        SafariCookie::SetItemLook(items[i]);
        table->setItem(row, i + 1, items[i]);
        table->horizontalHeader()->setSectionResizeMode(i + 1, QHeaderView::Fixed);
    }
    HiddenOrShowSomeItems(row, group.listCache.size(), true);
}

void SafariCache::InsertSubItemToTable(STCacheData entry, int row)
{
    KZStyleTableWidget* table = ui.SafariCacheTable;
    auto* name = new QTableWidgetItem(entry.strName);
    auto* size = new QTableWidgetItem(SafariCookie::SizeText(entry.nSize));
    name->setTextAlignment(Qt::AlignCenter);
    size->setTextAlignment(Qt::AlignCenter);
    table->setItem(row, 2, name);
    table->setItem(row, 4, size);
    table->setRowHidden(row, false);
}

void SafariCache::AddSubItemShow(QTableWidgetItem* item)
{
    KZStyleTableWidget* table = ui.SafariCacheTable;
    if (!item || item->tableWidget() != table)
        return;
    const int row = item->row();
    const int i = FindCachesPageAccordingToRowNo(row);
    // Entry rows give -1, and a group row without an item in column 1 is not filled yet; neither
    // can be toggled.
    if (i < 0 || !table->item(row, 1))
        return;
    // The test on column 2 keeps a second click from creating the entries again.
    // InsertSubItemToTable also unhides its row, so the toggle has to come after this loop to
    // settle what is visible.
    const QList<STCacheData>& entries = m_pList->at(i).listCache;
    for (int k = 0; k < entries.size(); ++k)
        if (!table->item(row + 1 + k, 2))
            InsertSubItemToTable(entries.at(k), row + 1 + k);
    if (table->item(row, 1)->text().toInt() != 0) {
        HiddenOrShowSomeItems(row, entries.size(), true);
        table->item(row, 1)->setText(QStringLiteral("0"));
    } else {
        HiddenOrShowSomeItems(row, entries.size(), false);
        table->item(row, 1)->setText(QStringLiteral("1"));
    }
}

void SafariCache::isCheckedRow(int row, int column)
{
    if (column != 0 || !HasList())
        return;
    const int i = FindCachesPageAccordingToRowNo(row);
    KZStyleTabelWidgetCheckBox* cell = RowCheckBox(row);
    if (i < 0 || !cell)
        return;
    SetRecordChecked(i, cell->checkState() != Qt::Unchecked);
    checkTitleCheckBox();
}

// Takes the state of a filled group from its box and that of an unfilled one from its record. A
// partly ticked box counts on neither side. Of 3 groups, 2 ticked and 1 unticked give state 1, 3
// ticked give 2 and 3 unticked give 0, the values of Qt::CheckState.
int SafariCache::checkTitleCheckBox()
{
    const int n = RecordCount();
    int ticked = 0;
    int unticked = 0;
    int row = 0;
    for (int i = 0; i < n; ++i) {
        if (const KZStyleTabelWidgetCheckBox* cell = RowCheckBox(row)) {
            if (cell->checkState() == Qt::Checked)
                ++ticked;
            else if (cell->checkState() == Qt::Unchecked)
                ++unticked;
        } else if (IsRecordChecked(i)) {
            ++ticked;
        } else {
            ++unticked;
        }
        row += m_pList->at(i).listCache.size() + 1;
    }
    const int state = ticked == n ? 2 : (unticked != n ? 1 : 0);
    m_pHeadCheckBox->setCheckState(Qt::CheckState(state));
    ReportCheckState(state);
    return state;
}
