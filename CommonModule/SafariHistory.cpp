/*
 * Lists visited pages in a table with a check box, a hidden key, the title and the address in
 * columns 0 to 3. The constructor builds the form, then clears and styles the table before columns
 * and header are set up. The style string is static and shared with the cookie and cache tables.
 */
#include "SafariHistory.h"

#include "KZStyleTabelWidgetCheckBox.h"
#include "RecordViewTools.h"

#include <QHeaderView>

SafariHistory::SafariHistory(int mode, QList<STSafariHistoryData>* list, QWidget* parent)
    : KZRecordListView<STSafariHistoryData>(mode, list, parent)
{
    ui.setupUi(this);
    m_nScrollValue = 0;
    InitCtrl();
}

void SafariHistory::InitCtrl()
{
    m_pHeadCheckBox = nullptr;
    // Also removes the header labels, so it has to come before InitSafariHead.
    ui.SafariHistory_2->clear();
    ui.SafariHistory_2->setStyleSheet(QLatin1String(TableSheet()));
    InitMiddleTable();
}

// Declarations without a selector, which Qt applies to the table and its child widgets. The header
// gets its own sheet in InitSafariHead.
const char* SafariHistory::TableSheet()
{
    return "color: rgb(97, 108, 114);selection-color: rgb(97, 108, 114);"
           "selection-background-color: rgb(229, 242, 255);gridline-color: rgb(238, 238, 238);"
           "border-color: rgb(238, 238, 238);border: 0px solid #eeeeee;";
}

void SafariHistory::InitSafariHead(QTableWidget* table, const QStringList& labels)
{
    table->setHorizontalHeaderLabels(labels);
    QFont font(QStringLiteral("Avenir"), 12);
    font.setBold(true);
    table->horizontalHeader()->setFont(font);
    table->horizontalHeader()->setStyleSheet(
        QStringLiteral("QHeaderView::section {background-color: transparent;border: 1px solid "
                       "#eeeeee;border-width: 1px 0.5px 1px 0.5px;}"));
}

void SafariHistory::InitMiddleTable()
{
    KZStyleTableWidget* table = ui.SafariHistory_2;
    SetUpRecordTableLook(table, 4);
    table->setColumnHidden(1, true);
    table->setColumnWidth(0, 60);
    // Column 1 stays hidden; Qt keeps this width for when it is shown.
    table->setColumnWidth(1, 20);
    table->setColumnWidth(2, 200);
    table->setColumnWidth(3, 200);
    InitSafariHead(table, { tr(""), tr(""), tr("Title"), tr("URL") });
    SetUpRecordTable(table);
    ApplyMode();
}

void SafariHistory::InsertItemToTable(STSafariHistoryData data, int row)
{
    KZStyleTableWidget* table = ui.SafariHistory_2;
    KZStyleTabelWidgetCheckBox* cell = CreateRowCheckBox(row);
    // The order matters: item i goes to column i + 1, so the key has to come first to land in the
    // hidden column.
    QTableWidgetItem* items[3] = { CreateKeyItem(data.llId), new QTableWidgetItem(data.strTitle),
        new QTableWidgetItem(data.strUrl) };
    table->setCellWidget(row, 0, cell);
    for (int i = 0; i < 3; ++i) {
        items[i]->setTextAlignment(Qt::AlignCenter);
        items[i]->setForeground(QColor(120, 120, 120));
        items[i]->setFont(QFont(QStringLiteral("Segoe UI"), 10));
        table->setItem(row, i + 1, items[i]);
        table->horizontalHeader()->setSectionResizeMode(i + 1, QHeaderView::Fixed);
    }
}
