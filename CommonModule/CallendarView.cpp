/*
 * Lists calendar events in a table and shows the title of one of them beside it. Construction sets
 * up the table and rewires its clicks, so that a click on a row leads through
 * UpdateDetailForClicked and the row's hidden key to the record and on to ShowDetail.
 * LoadStartData fills the table and shows the first event. Tool tips are drawn by the event
 * override, which wraps long cell texts with ChangeStr.
 */
#include "CallendarView.h"

#include "CSkin.h"
#include "KZLineDelegate.h"
#include "KZStyleCheckBoxDH.h"
#include "KZStyleTabelWidgetCheckBox.h"
#include "RecordViewTools.h"

#include <QApplication>
#include <QCursor>
#include <QEvent>
#include <QFontMetrics>
#include <QHeaderView>
#include <QHelpEvent>
#include <QTextDocument>
#include <QToolTip>

namespace {
// Both in pixels: a text wider than the first is wrapped, and its tip is then moved left by the
// second instead of by its full width.
const int kTipLineWidth = 392;
const int kTipShift = 492;
const int kColumnWidths[] = { 60, 90, 80, 80, 80 };
} // namespace

// Adds one character at a time and measures the line anew after each. The text is left unchanged
// and the second parameter is not used.
QString ChangeStr(QString& text, int)
{
    const QFontMetrics metrics(QFont(QStringLiteral("Segoe UI"), 9));
    QString result;
    QString line;
    for (int i = 0; i < text.size(); ++i) {
        line += text.at(i);
        // A surrogate pair is one character.
        if (text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
            line += text.at(++i);
        // The break comes right after the character that takes the line past the limit, and the
        // next line starts empty.
        if (metrics.horizontalAdvance(line) > kTipLineWidth) {
            result += line + QLatin1Char('\n');
            line.clear();
        }
    }
    // The rest that never passed the limit is added without a line break, so a short text comes
    // back as it was.
    return result + line;
}

CallendarView::CallendarView(int mode, QList<CALENDAR>* list, QWidget* parent)
    : KZRecordListView<CALENDAR>(mode, list, parent)
{
    ui.setupUi(this);
    m_nScrollValue = 0;
    InitCtrl();
}

void CallendarView::InitCtrl()
{
    KZStyleTableWidget* table = ui.roughTWdg;
    table->clear();
    table->setAlternatingRowColors(true);
    table->setStyleSheet(QStringLiteral(
        "#roughTWdg{background-color:rgb(255,255,255); alternate-background-color:rgb(245,245,245);"
        "color: rgb(97, 108, 114);selection-color: rgb(97, 108, 114);"
        "selection-background-color: rgb(229, 242, 255);gridline-color: rgb(255,255,255);"
        "border-color: rgb(238, 238, 238);border-bottom: none;border-top: none;border-left: none;"
        "border-right: 1px solid #eeeeee;}"));
    table->setShowGrid(false);
    table->setFrameShape(QFrame::NoFrame);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setFocusPolicy(Qt::NoFocus);
    InitMiddleTable();
    for (QLabel* label : { ui.label, ui.label_2, ui.label_3, static_cast<QLabel*>(ui.label_4) })
        label->setFont(gSkin.GetFontStyle(CSkin::FS_13PX));
    ui.label_4->setMargin(5);
    ui.label_4->SetPaddingWidth(10);
}

void CallendarView::InitMiddleTable()
{
    KZStyleTableWidget* table = ui.roughTWdg;
    SetUpRecordTableLook(table, 6);
    table->setColumnHidden(1, true);
    table->setFocusPolicy(Qt::NoFocus);
    for (int i = 0; i < 5; ++i)
        table->setColumnWidth(i, kColumnWidths[i]);
    // kColumnWidths has five entries, so the sixth column gets its width here.
    table->setColumnWidth(5, 130);
    table->setItemDelegate(new KZLineDelegate(table));
    InitHead();
    // This and ApplyMode run before the disconnect below, which can only remove a connection that
    // has already been made.
    SetUpRecordTable(table);
    // The head box has to exist by now; its first state comes from the records, not from the rows.
    m_pHeadCheckBox->setChecked(GetAllCheckBoxStatus());
    ApplyMode();
    // Only the cells' own clicks tick; a click on the row shows its details.
    disconnect(table, SIGNAL(cellClicked(int, int)), this, SLOT(isCheckedRow(int, int)));
    connect(table, SIGNAL(cellClicked(int, int)), this, SLOT(UpdateDetailForClicked(int, int)));
    for (int i = 0; i < 6; ++i)
        table->horizontalHeader()->setSectionResizeMode(i, QHeaderView::Fixed);
}

void CallendarView::InitHead()
{
    KZStyleTableWidget* table = ui.roughTWdg;
    table->setHorizontalHeaderLabels(
        { tr(""), tr(""), tr("Title"), tr("Location"), tr("Start"), tr("End") });
    table->horizontalHeader()->setFont(gSkin.GetFontStyle(CSkin::FS_13PX_BOLD));
    table->verticalHeader()->setDefaultSectionSize(40);
    table->horizontalHeader()->setStyleSheet(
        QStringLiteral("QHeaderView::section {color: #616c72;background-color: "
                       "transparent;border: 0px solid #eeeeee;border-width: 0px 0px 1px "
                       "0px;border-color: #e8e8e8;}"));
}

// True when no record is unticked: three records with one unticked give false. An empty list gives
// false, so the head box is not ticked over an empty table, while a missing list gives true.
bool CallendarView::GetAllCheckBoxStatus() const
{
    if (!m_pList)
        return true;
    if (m_pList->isEmpty())
        return false;
    for (const CALENDAR& record : *m_pList)
        if (!record.bChecked)
            return false;
    return true;
}

void CallendarView::synchronizationOrgDataIsCheck(bool checked)
{
    for (int i = 0; i < RecordCount(); ++i)
        SetRecordChecked(i, checked);
}

// Without a list neither the rows nor the details are touched. Otherwise the base fills the table
// first and the first record's title follows.
void CallendarView::LoadStartData()
{
    if (!m_pList)
        return;
    KZRecordListView<CALENDAR>::LoadStartData();
    LoadFirstData();
}

void CallendarView::InsertItemToTable(CALENDAR record, int row)
{
    KZStyleTableWidget* table = ui.roughTWdg;
    table->setCellWidget(row, 0, CreateRowCheckBox(row));
    // The order matches columns 1 to 5, with the key first for the hidden column.
    QTableWidgetItem* items[5] = { CreateKeyItem(record.llId),
        new QTableWidgetItem(record.strTitle), new QTableWidgetItem(record.strLocation),
        new QTableWidgetItem(record.strStart), new QTableWidgetItem(record.strEnd) };
    for (int i = 0; i < 5; ++i) {
        // Item 2, the location in column 3, is aligned left; the others are centred.
        items[i]->setTextAlignment(i == 2 ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter);
        table->setItem(row, i + 1, items[i]);
    }
    // Widens the start column from the 80 px set at construction once a row is added.
    table->setColumnWidth(4, 130);
    table->setColumnWidth(5, 130);
    table->setAlternatingRowColors(true);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
}

QString CallendarView::geteElidedText(QFont font, QString text, int width)
{
    const QFontMetrics metrics(font);
    if (metrics.horizontalAdvance(text) <= width)
        return text;
    return metrics.elidedText(text, Qt::ElideRight, width);
}

// Returns a copy, or a default record when no record has the key.
CALENDAR CallendarView::GetCallendar(QString key) const
{
    const int index = FindRecord(key);
    return index >= 0 ? m_pList->at(index) : CALENDAR();
}

// The same title goes to both labels: cut to 60 px in label_2 and whole in label_4.
void CallendarView::ShowDetail(const CALENDAR& record)
{
    ui.label_2->setText(geteElidedText(ui.label_2->font(), record.strTitle, 60));
    ui.label_4->SetContent(record.strTitle);
}

void CallendarView::LoadFirstData()
{
    if (m_pList && !m_pList->isEmpty())
        ShowDetail(m_pList->first());
}

// Ignores the clicked position and uses the table's current row. The key in its hidden column
// finds the record, so the row number need not match the list index.
void CallendarView::UpdateDetailForClicked(int, int)
{
    KZStyleTableWidget* table = ui.roughTWdg;
    if (!table->currentItem())
        return;
    const QTableWidgetItem* key = table->item(table->currentRow(), 1);
    if (key)
        ShowDetail(GetCallendar(key->text()));
}

bool CallendarView::event(QEvent* e)
{
    if (e->type() != QEvent::ToolTip)
        return QWidget::event(e);
    KZStyleTableWidget* table = ui.roughTWdg;
    const QPoint global = QCursor::pos();
    const QPoint inViewport = table->viewport()->mapFromGlobal(global);
    // Over the header or outside the table the pointer is not in the viewport, and no cell is
    // looked up.
    const QTableWidgetItem* item
        = table->viewport()->rect().contains(inViewport) ? table->itemAt(inViewport) : nullptr;
    // Returning true marks the event as handled, so an empty cell shows no tip.
    if (!item || item->text().isEmpty())
        return true;
    QString text = item->text();
    const QString wrapped = ChangeStr(text, 0);
    QPalette palette = QToolTip::palette();
    // Qt draws tool tips with the inactive colour group, so the colours are set there.
    for (QPalette::ColorRole role : { QPalette::Base, QPalette::ToolTipBase })
        palette.setColor(QPalette::Inactive, role, Qt::white);
    for (QPalette::ColorRole role : { QPalette::Text, QPalette::ToolTipText })
        palette.setColor(QPalette::Inactive, role, QColor(72, 72, 72));
    // This palette applies to the tool tips of the whole application, not just to this table's.
    QToolTip::setPalette(palette);
    // Measured on the unwrapped text: a 150 px text gives a shift of 150, an 800 px text one of
    // 492.
    const int textWidth = QFontMetrics(QToolTip::font()).horizontalAdvance(text);
    const int w = textWidth > kTipLineWidth ? kTipShift : textWidth;
    QPoint at = global;
    // In the right half of the table the tip opens to the left of the pointer, which keeps it from
    // running off to the right.
    if (table->mapFromGlobal(global).x() >= table->width() / 2)
        at.rx() -= w;
    // The conversion shows markup characters in a title as plain text and keeps the line breaks.
    QToolTip::showText(at, Qt::convertFromPlainText(wrapped), table);
    return true;
}
