/*
 * Fills a four-column table with bookmarks and keeps its header check box in step with clicks on
 * the rows. The constructor sets up the form and the table, and the base class reads the list
 * through the overrides, building each row with InsertItemToTable. The list is held by pointer, so
 * it must outlive the view's use of it.
 */
#include "BookMarkView.h"

#include "KZStyleCheckBoxDH.h"
#include "KZStyleTabelWidgetCheckBox.h"
#include "RecordViewTools.h"
#include "SafariHistory.h"

#include <QHeaderView>

BookMarkView::BookMarkView(int mode, QList<BOOKMARK>* list, QWidget* parent)
    : KZRecordTableView(mode, parent)
    , m_pList(list)
{
    ui.setupUi(this);
    m_nScrollValue = 0;
    InitCtrl();
}

void BookMarkView::InitCtrl()
{
    // The set-up calls below have to supply this box before its state is set further down.
    m_pHeadCheckBox = nullptr;
    KZStyleTableWidget* table = ui.bookMarkTWdgt;
    table->clear();
    table->setStyleSheet(QLatin1String(SafariHistory::TableSheet()));
    SetUpRecordTableLook(table, 4);
    table->setColumnHidden(1, true);
    table->setColumnWidth(0, 60);
    table->setColumnWidth(1, 20);
    table->setColumnWidth(2, 200);
    SafariHistory::InitSafariHead(table, { tr(""), tr(""), tr("Title"), tr("URL") });
    SetUpRecordTable(table);
    // Unticked only over an empty list, whatever the records hold.
    m_pHeadCheckBox->setChecked(!m_pList || !m_pList->isEmpty());
    ApplyMode();
}

void BookMarkView::InsertItemToTable(BOOKMARK bookmark, int row)
{
    KZStyleTableWidget* table = ui.bookMarkTWdgt;
    auto* cell = new KZStyleTabelWidgetCheckBox(table);
    cell->SetUserNumber(row, 0);
    connect(cell, SIGNAL(clickedTable(int, int)), this, SLOT(isCheckedRow(int, int)));
    // The hidden column 1 carries the title, the same text that RecordKey returns for the row.
    auto* key = new QTableWidgetItem(bookmark.strTitle);
    key->setTextAlignment(Qt::AlignCenter);
    auto* title = new QTableWidgetItem(bookmark.strTitle);
    title->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    auto* url = new QTableWidgetItem(bookmark.strUrl);
    url->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    table->setCellWidget(row, 0, cell);
    table->setItem(row, 1, key);
    table->setItem(row, 2, title);
    table->setItem(row, 3, url);
}

void BookMarkView::isCheckedRow(int row, int column)
{
    Q_UNUSED(row);
    if (column != 0)
        return;
    // No record changes: the header only shows that the choice is partial.
    const int state = RecordTable()->rowCount() > 0 ? 1 : 2;
    // The number is cast straight to Qt::CheckState: with five rows it is 1, partially checked,
    // and with no rows 2, checked.
    m_pHeadCheckBox->setCheckState(Qt::CheckState(state));
    emit checkCheckSignal(state);
}
