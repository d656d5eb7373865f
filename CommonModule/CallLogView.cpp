/*
 * Shows call records in a seven-column table with a check box in front of each row. The
 * constructor builds the form and then runs InitCtrl, InitMiddleTable and InitHead in a chain, so
 * the look, the widths and the titles are set before the shared record table code takes over.
 * InsertItemToTable then turns one record into one row, with the record's key in a hidden column.
 */
#include "CallLogView.h"

#include "CSkin.h"
#include "KZLineDelegate.h"
#include "KZStyleCheckBoxDH.h"
#include "KZStyleTabelWidgetCheckBox.h"
#include "RecordViewTools.h"

#include <QHeaderView>

namespace {
// Pixel widths of columns 0 to 6; the 10 belongs to the key column, which is hidden.
const int kColumnWidths[] = { 60, 10, 146, 130, 130, 100, 60 };
}

CallLogView::CallLogView(int mode, QList<CALL_LOG_SESSION>* list, QWidget* parent)
    : KZRecordListView<CALL_LOG_SESSION>(mode, list, parent)
{
    ui.setupUi(this);
    m_nScrollValue = 0;
    InitCtrl();
}

QString CallLogView::CallKindText(int nType)
{
    switch (nType) {
    case 0:
        return tr("incoming");
    // Codes 1 and 9 give the same text; a code without a case ends up as "unknown".
    case 1:
    case 9:
        return tr("outgoing");
    case 17:
        return tr("outgoing facetime");
    case 64:
        return tr("incoming facetime missed");
    case 65:
        return tr("incoming missed");
    default:
        return tr("unknown");
    }
}

void CallLogView::InitCtrl()
{
    m_pHeadCheckBox = nullptr;
    KZStyleTableWidget* table = ui.callLogTableWidget;
    table->clear();
    table->setAlternatingRowColors(true);
    table->setStyleSheet(QStringLiteral(
        "background-color:rgb(255,255,255); alternate-background-color:rgb(245,245,245);"
        "color: rgb(97, 108, 114);selection-color: rgb(97, 108, 114);"
        "selection-background-color: rgb(229,242,255);gridline-color: rgb(255,255,255);"
        "border-color: rgb(238, 238, 238);border: none;"));
    table->setShowGrid(false);
    InitMiddleTable();
}

void CallLogView::InitMiddleTable()
{
    KZStyleTableWidget* table = ui.callLogTableWidget;
    SetUpRecordTableLook(table, 7);
    // The key column is hidden but still filled, so a row can be traced to its record.
    table->setColumnHidden(1, true);
    table->setIconSize(QSize(26, 26));
    table->setFocusPolicy(Qt::NoFocus);
    table->verticalHeader()->setDefaultSectionSize(40);
    table->setItemDelegate(new KZLineDelegate(table));
    for (int i = 0; i < 7; ++i)
        table->setColumnWidth(i, kColumnWidths[i]);
    InitHead();
    SetUpRecordTable(table);
    ApplyMode();
}

void CallLogView::InitHead()
{
    KZStyleTableWidget* table = ui.callLogTableWidget;
    // The first two titles are blank, for the check box and the key; "Time" stands over the call's
    // duration.
    table->setHorizontalHeaderLabels(
        { tr(""), tr(""), tr("Name"), tr("Phone Number"), tr("Date"), tr("Type"), tr("Time") });
    QFont font(QStringLiteral("Avenir"), 12);
    font.setBold(true);
    table->horizontalHeader()->setFont(font);
    table->horizontalHeader()->setStyleSheet(QStringLiteral(
        "QHeaderView::section {background-color: transparent;border: 0px solid #eeeeee;"
        "color: #616c72;border-width:0px 0px 0.5px 0px;border-color: #e8e8e8;}"));
}

void CallLogView::InsertItemToTable(CALL_LOG_SESSION session, int row)
{
    KZStyleTableWidget* table = ui.callLogTableWidget;
    KZStyleTabelWidgetCheckBox* cell = CreateRowCheckBox(row);
    // The placeholder goes into the cell and its tip only; the record's own name stays empty.
    QString name = QStringLiteral("unknown");
    if (!session.strName.isEmpty())
        name = session.strName;

    QTableWidgetItem* items[6];
    items[0] = CreateKeyItem(session.llId);
    QIcon icon;
    icon.addFile(gSkin.GetImagePath() + "avatar_mini_def.png", QSize(26, 26));
    items[1] = new QTableWidgetItem(icon, name);
    // The tip carries the full name even where the column is too narrow for it.
    items[1]->setToolTip(PlainTip(name));
    items[2] = new QTableWidgetItem(session.strNumber);
    items[2]->setToolTip(PlainTip(session.strNumber));
    items[3] = new QTableWidgetItem(session.strDate);
    items[4] = new QTableWidgetItem(CallKindText(session.nType));
    items[5] = new QTableWidgetItem(session.strDuration);
    table->setCellWidget(row, 0, cell);
    // Item i goes to column i + 1, since column 0 holds the check box: the key lands in column 1
    // and the duration, item 5, in column 6. The table owns the items from setItem on.
    for (int i = 0; i < 6; ++i) {
        items[i]->setTextAlignment(Qt::AlignCenter);
        table->setItem(row, i + 1, items[i]);
    }
    // Fixed sections keep the user from dragging the columns to other widths.
    for (int i = 0; i < 7; ++i)
        table->horizontalHeader()->setSectionResizeMode(i, QHeaderView::Fixed);
    table->setColumnWidth(4, 130);
    table->verticalHeader()->setDefaultSectionSize(40);
    table->horizontalHeader()->setFixedHeight(36);
}
