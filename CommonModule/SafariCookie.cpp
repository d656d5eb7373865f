/*
 * Lists cookies one per row, so a row number is also the index of its record. The constructor
 * builds the form, then resets the table and sets up columns, header and head box; rows are filled
 * one at a time through InsertItemToTable. The header and item styling is static because the cache
 * table uses it as well.
 */
#include "SafariCookie.h"

#include "KZStyleCheckBoxDH.h"
#include "KZStyleTabelWidgetCheckBox.h"
#include "RecordViewTools.h"
#include "SafariHistory.h"

#include <QHeaderView>

SafariCookie::SafariCookie(int mode, QList<STSafariCookieData>* list, QWidget* parent)
    : KZRecordListView<STSafariCookieData>(mode, list, parent)
{
    ui.setupUi(this);
    m_nScrollValue = 0;
    InitCtrl();
}

// Labels reach just the columns that exist, so the caller has to set the column count first.
void SafariCookie::InitCacheHead(QTableWidget* table, const QStringList& labels)
{
    table->setHorizontalHeaderLabels(labels);
    QFont font(QStringLiteral("Avenir"), 12);
    font.setWeight(QFont::Bold);
    table->horizontalHeader()->setFont(font);
    table->horizontalHeader()->setStyleSheet(QStringLiteral(
        "QHeaderView::section {color: rgb(97, 108, 114);background-color: "
        "transparent;border: 1px solid #eeeeee;border-width: 1px 0.5px 1px 0.5px;}"));
}

void SafariCookie::SetItemLook(QTableWidgetItem* item)
{
    item->setTextAlignment(Qt::AlignCenter);
    item->setForeground(QColor(120, 120, 120));
    item->setFont(QFont(QStringLiteral("Segoe UI"), 10));
}

void SafariCookie::InitCtrl()
{
    m_pHeadCheckBox = nullptr;
    ui.SafariCookieTable->clear();
    ui.SafariCookieTable->setStyleSheet(QLatin1String(SafariHistory::TableSheet()));
    InitMiddleTable();
}

void SafariCookie::InitMiddleTable()
{
    KZStyleTableWidget* table = ui.SafariCookieTable;
    SetUpRecordTableLook(table, 5);
    table->setColumnWidth(0, 60);
    table->setColumnWidth(1, 200);
    table->setColumnWidth(2, 100);
    table->setColumnWidth(3, 100);
    InitCacheHead(table, { tr(""), tr("Name"), tr("Created"), tr("Expired"), tr("Size") });
    SetUpRecordTable(table);
    bool allChecked = true;
    for (int i = 0; i < RecordCount() && allChecked; ++i)
        allChecked = IsRecordChecked(i);
    // Set even though the box is hidden below: an empty list or one with every record ticked gives
    // a ticked box.
    m_pHeadCheckBox->setChecked(allChecked);
    // Whatever the mode, the cookies follow the category box.
    table->setColumnHidden(0, true);
    m_pHeadCheckBox->hide();
}

void SafariCookie::InsertItemToTable(STSafariCookieData cookie, int row)
{
    KZStyleTableWidget* table = ui.SafariCookieTable;
    KZStyleTabelWidgetCheckBox* cell = CreateRowCheckBox(row);
    // The three-argument arg replaces the places in one pass, so a "%2" inside a cookie's own name
    // part stays as it is. Chained arg calls would expand it.
    const QString name = QStringLiteral("%1%2%3").arg(
        cookie.strNamePart1, cookie.strNamePart2, cookie.strNamePart3);
    QTableWidgetItem* items[4] = { new QTableWidgetItem(name),
        new QTableWidgetItem(cookie.strCreated), new QTableWidgetItem(cookie.strExpires),
        new QTableWidgetItem(SizeText(cookie.nSize)) };
    items[0]->setToolTip(PlainTip(name));
    table->setCellWidget(row, 0, cell);
    for (int i = 0; i < 4; ++i) {
        SetItemLook(items[i]);
        table->setItem(row, i + 1, items[i]);
    }
    // Replaces the widths from InitMiddleTable once a row is inserted: the two time columns go
    // from 100 to 150 px.
    table->setColumnWidth(1, 200);
    table->setColumnWidth(2, 150);
    table->setColumnWidth(3, 150);
    table->setColumnWidth(4, 100);
    for (int i = 1; i <= 4; ++i)
        table->horizontalHeader()->setSectionResizeMode(i, QHeaderView::Fixed);
}

void SafariCookie::isCheckedRow(int row, int column)
{
    // The row is used directly as a record index below, so it has to lie within the list.
    if (column != 0 || !HasList() || row < 0 || row >= RecordCount())
        return;
    KZStyleTabelWidgetCheckBox* cell = RowCheckBox(row);
    if (!cell)
        return;
    SetRecordChecked(row, cell->checkState() != Qt::Unchecked);
    checkTitleCheckBox();
}
