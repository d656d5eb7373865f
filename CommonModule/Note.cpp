/*
 * Lists notes in a table and shows the selected one as a column of text and picture bubbles. Each
 * row carries its note's key in a hidden column, and UpdateDetailForClicked uses it to find the
 * record and hand it to ShowNote, which rebuilds the whole pane. The first note is shown at the
 * start without a click. Clicks reach two slots in a fixed order, opening before ticking, and
 * m_strCurrentKey keeps them from loading the same note twice.
 */
#include "Note.h"

#include "CSkin.h"
#include "KZMessageListShowWidget.h"
#include "KZScanResultView.h"
#include "KZStyleCheckBoxDH.h"
#include "KZStyleTabelWidgetCheckBox.h"
#include "MyMessageControl.h"
#include "RecordViewTools.h"

#include <QHeaderView>
#include <QScrollBar>

Note::Note(int mode, QList<STNoteSession>* list, QWidget* parent)
    : KZRecordListView<STNoteSession>(mode, list, parent)
{
    ui.setupUi(this);
    m_nScrollValue = 0;
    m_strCurrentKey.clear();
    InitCtrl();
}

void Note::InitCtrl()
{
    // clear() also removes header items, so it runs before the table is set up.
    ui.roughTWdg->clear();
    m_strImagePath = gSkin.GetImagePath();
    ui.roughTWdg->setStyleSheet(QStringLiteral(
        "color: rgb(97, 108, 114);selection-color: rgb(97, 108, 114);"
        "selection-background-color: rgb(229, 242, 255);gridline-color: rgb(238, 238, 238);"
        "border-color: rgb(238, 238, 238);border: 1px solid #eeeeee;"));
    InitMiddleTable();
    ui.label_44->setFont(gSkin.GetFontStyle(CSkin::FS_13PX_BOLD));
    for (QLabel* label : { ui.label_9, ui.label_4, ui.label, ui.label_2, ui.label_3, ui.label_6 })
        label->setFont(gSkin.GetFontStyle(CSkin::FS_13PX));
    ui.table_Detail->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ui.roughTWdg->setFocusPolicy(Qt::NoFocus);
}

void Note::InitMiddleTable()
{
    KZStyleTableWidget* table = ui.roughTWdg;
    SetUpRecordTableLook(table, 3);
    table->setFocusPolicy(Qt::NoFocus);
    table->horizontalHeader()->setHidden(true);
    table->verticalHeader()->setDefaultSectionSize(44);
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table->setColumnWidth(0, 60);
    table->setColumnHidden(1, true);
    table->setColumnWidth(2, 205);
    SetUpRecordTable(table);
    ApplyMode();
    // The note list has no header box.
    m_pHeadCheckBox->hide();
    // A click opens the note first, then counts as a tick.
    disconnect(table, SIGNAL(cellClicked(int, int)), this, SLOT(isCheckedRow(int, int)));
    // Qt calls slots in the order they were connected, which is why isCheckedRow is disconnected
    // first and joined again behind this one.
    connect(table, SIGNAL(cellClicked(int, int)), this, SLOT(UpdateDetailForClicked(int, int)));
    connect(table, SIGNAL(cellClicked(int, int)), this, SLOT(isCheckedRow(int, int)));
}

void Note::LoadStartData()
{
    // The rows have to be built before row 0 can be made current.
    ScrollLoadData();
    ui.roughTWdg->setCurrentCell(0, 2);
    UpdateFirstData();
}

// Gives the position of the first blank, or of the first line feed if there is no blank, and -1 if
// there is neither. A hit at position 0 doesn't count, as it would leave an empty word before it.
int Note::GetStringIndex(QString text)
{
    const int blank = text.indexOf(QLatin1Char(' '));
    if (blank > 0)
        return blank;
    const int feed = text.indexOf(QLatin1Char('\n'));
    return feed > 0 ? feed : -1;
}

// Cuts a deleted note's title down to its first word. " Shopping list" is simplified to "Shopping
// list", the blank is found at 8 and "Shopping" remains. A title of nothing but white space gives
// the placeholder.
QString Note::DeletedTitle(const QString& title, const QString& placeholder)
{
    QString text = title.simplified();
    const int index = GetStringIndex(text);
    if (index > 0)
        text = text.left(index);
    return text.isEmpty() ? placeholder : text;
}

void Note::InsertItemToTable(STNoteSession note, int row)
{
    KZStyleTableWidget* table = ui.roughTWdg;
    KZStyleTabelWidgetCheckBox* cell = CreateRowCheckBox(row);
    QTableWidgetItem* key = CreateKeyItem(note.llId);
    auto* listCell = new KZMessageListShowWidget();
    const QString title
        = note.bDeleted ? DeletedTitle(note.strTitle, QStringLiteral("NULL")) : note.strTitle;
    // Only the first ten characters of the time are shown, enough for a date written like
    // 2000-01-31.
    listCell->setNoteContentShow(title, note.strTime.left(10), note.strContent);
    table->setCellWidget(row, 0, cell);
    table->setItem(row, 1, key);
    // The cell is created without a parent; setCellWidget hands it to the table, which deletes it.
    table->setCellWidget(row, 2, listCell);
}

STNoteSession Note::GetCurrentMemo(QString key) const
{
    const int index = FindRecord(key);
    return index >= 0 ? m_pList->at(index) : STNoteSession();
}

void Note::UpdateDetailForClicked(int, int)
{
    // Reads the table's current row, not the arguments, so the clicked row must already be the
    // current one.
    const QString key = RowKey(ui.roughTWdg->currentRow());
    if (key.isEmpty() || key == m_strCurrentKey)
        return;
    m_strCurrentKey = key;
    ShowNote(GetCurrentMemo(key), QStringLiteral("NULL"));
}

void Note::UpdateFirstData()
{
    if (m_pList && !m_pList->isEmpty())
        ShowNote(m_pList->first(), QStringLiteral("Unknown"));
}

// Replaces the title, the time and all bubbles with those of the given note. The placeholder is
// used only for a deleted note whose title is blank.
void Note::ShowNote(const STNoteSession& note, const QString& placeholder)
{
    const QString title = note.bDeleted ? DeletedTitle(note.strTitle, placeholder) : note.strTitle;
    ui.label_2->setText(KZMessageListShowWidget::ElideFrom(
        QFont(QStringLiteral("Avenir"), 12, QFont::Normal), title, 200, 200));
    ui.label_4->setText(note.strTime);

    // Each bubble leaves the layout before it is deleted, and the vector still holds the old
    // pointers until the clear() below.
    for (int i = m_vecMsgControl.size() - 1; i >= 0; --i) {
        ui.verticalLayout_4->removeWidget(m_vecMsgControl.at(i));
        delete m_vecMsgControl.at(i);
    }
    if (!m_vecMsgControl.isEmpty())
        ui.table_Detail->verticalScrollBar()->setValue(0);
    m_vecMsgControl.clear();
    // What remains is the stretch added at the end of the last call. takeAt passes ownership to
    // the caller, so the item is deleted here; otherwise stretches would pile up above the next
    // note.
    while (QLayoutItem* item = ui.verticalLayout_4->takeAt(0))
        delete item;

    for (STNoteRecord* part : note.listRecord) {
        // Blank text parts get no bubble. A picture part with an empty path is kept and shows the
        // default photo.
        if (part->nType == 0 && part->strContent.trimmed().isEmpty())
            continue;
        auto* bubble = new MyMessageControl(this);
        bubble->setNoteShow(part, note.bDeleted);
        // Holds the bubble at the size its content asks for, so the pane's layout can't stretch
        // it.
        bubble->layout()->setSizeConstraint(QLayout::SetFixedSize);
        // Comes after setNoteShow, whose white text style it overwrites with light blue.
        if (part->nType == 0)
            bubble->SetTextBackgroundcolor(QStringLiteral("rgb(230,242,255)"));
        m_vecMsgControl.append(bubble);
        ui.verticalLayout_4->addWidget(bubble);
    }
    ui.verticalLayout_4->addStretch();
}

void Note::isCheckedRow(int row, int column)
{
    // A row without a box is ignored altogether, clicks outside column 0 included.
    KZStyleTabelWidgetCheckBox* cell = RowCheckBox(row);
    if (!cell)
        return;
    if (column == 0) {
        // During the scan a click only ticks the box.
        if (!ScanIsOverFlag) {
            cell->setChecked(true);
            return;
        }
        // The header state is worked out again only when WriteRowTick reports success.
        if (WriteRowTick(row))
            checkTitleCheckBox();
        return;
    }
    // After a real click the slot connected earlier has normally stored this key already, so the
    // note isn't loaded a second time.
    if (RowKey(row) != m_strCurrentKey)
        UpdateDetailForClicked(row, column);
}
