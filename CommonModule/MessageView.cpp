/*
 * Shows SMS conversations as table rows and the opened one as bubbles in a pane beside them.
 * InsertItemToTable gives each row its conversation's key in a hidden column; a click looks the
 * record up by that key, while the delayed start takes the first record, and both end in
 * OpenConversation. That resets the page count and calls LoadDetailTable. The loading, slider and
 * scroll methods share m_nMsgLoadCount: 0 means a fresh pane, a higher value a further page of the
 * conversation in m_strShownKey.
 */
#include "MessageView.h"

#include "CSkin.h"
#include "KZMessageListShowWidget.h"
#include "KZPicture.h"
#include "KZScanResultView.h"
#include "KZStyleCheckBoxDH.h"
#include "KZStyleTabelWidgetCheckBox.h"
#include "MyMessageControl.h"
#include "RecordViewTools.h"

#include <QHeaderView>
#include <QScrollBar>

namespace {

// Used both to measure a name for eliding and to draw it in the pane's title, so that the cut
// matches the width really drawn.
QFont nameFont(bool bold)
{
    QFont font(QStringLiteral("Avenir"));
    font.setPixelSize(15);
    font.setWeight(bold ? 75 : QFont::Normal);
    return font;
}

} // namespace

MessageView::MessageView(int mode, QList<SMS_SESSION>* list, QWidget* parent)
    : KZRecordListView<SMS_SESSION>(mode, list, parent)
{
    ui.setupUi(this);
    m_strImagePath = gSkin.GetImagePath();
    QTableWidget* table = ui.table_Rough;
    table->clear();
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->horizontalHeader()->setStretchLastSection(true);
    table->setIconSize(QSize(32, 32));
    table->setStyleSheet(QStringLiteral(
        "color: rgb(97, 108, 114);selection-color: rgb(97, 108, 114);selection-background-color: "
        "rgb(229, 242, 255);gridline-color: #eeeeee;border: 1px solid #eeeeee;"));

    ui.label_6->setFont(gSkin.GetFontStyle(CSkin::FS_14PX_BOLD));
    ui.label->setFont(gSkin.GetFontStyle(CSkin::FS_14PX_BOLD));
    ui.label_2->setFont(gSkin.GetFontStyle(CSkin::FS_14PX));
    ui.table_Detail->setFont(gSkin.GetFontStyle(CSkin::FS_14PX));
    ui.label_rentou->setPixmap(KZPicture::Pixmap(m_strImagePath + QStringLiteral("avatar_def")));
    const QColor slate = gSkin.GetColorStyle(CSkin::CS_SLATE);
    // The casts give the braces a single element type, which the loop needs: table_Detail is a
    // scrolling widget, not a label.
    for (QWidget* w : { static_cast<QWidget*>(ui.label_6), static_cast<QWidget*>(ui.label),
             static_cast<QWidget*>(ui.label_2), static_cast<QWidget*>(ui.table_Detail) }) {
        QPalette palette = w->palette();
        // Labels draw with WindowText and item or text views with Text, so both roles are set and
        // one loop serves all four widgets.
        palette.setColor(QPalette::WindowText, slate);
        palette.setColor(QPalette::Text, slate);
        w->setPalette(palette);
    }
    InitMiddleTable();
    // The slot is passed as text, so renaming SetScrollBar or making it a plain method fails only
    // at run time, not when compiling.
    WireChatPane(ui.table_Detail, SLOT(SetScrollBar()));
}

// Lays out the columns that InsertItemToTable fills: 0 the tick box, 1 the hidden key, 2 the
// avatar, 3 the name, date and preview. The column count comes first because hiding or sizing a
// column that doesn't exist has no effect. Column 3 gets no width, as the constructor lets the
// last section stretch.
void MessageView::InitMiddleTable()
{
    QTableWidget* table = ui.table_Rough;
    table->setColumnCount(4);
    table->setColumnHidden(1, true);
    table->verticalHeader()->hide();
    table->setFocusPolicy(Qt::NoFocus);
    table->setFont(gSkin.GetFontStyle(CSkin::FS_15PX));
    table->setColumnWidth(0, 28);
    table->setColumnWidth(2, 40);
    table->verticalHeader()->setDefaultSectionSize(56);
    table->horizontalHeader()->hide();
    SetUpRecordTable(table);
    ApplyMode();
    m_pHeadCheckBox->hide();
}

void MessageView::InsertItemToTable(SMS_SESSION record, int row)
{
    QTableWidget* table = ui.table_Rough;
    KZStyleTabelWidgetCheckBox* cell = CreateRowCheckBox(row);
    auto* avatar
        = new QTableWidgetItem(QIcon(m_strImagePath + QStringLiteral("avatar_def.png")), QString());
    avatar->setTextAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    // A conversation without a contact name is listed under its address.
    QString name = (record.strName.isEmpty() ? record.strAddress : record.strName).simplified();
    name = KZMessageListShowWidget::ElideFrom(nameFont(false), name, 150, 150);
    QString date;
    QString preview;
    if (!record.listMessage.isEmpty()) {
        // The list runs from newest to oldest, so the first message supplies the row's date and
        // preview. An empty conversation leaves both blank.
        const SMS_MESSAGE& newest = record.listMessage.first();
        date = newest.strDate;
        // Works on a copy, since remove() changes the string it is called on.
        preview = QString(newest.strText).remove(QLatin1Char('\n')).simplified();
    }
    auto* show = new KZMessageListShowWidget(table);
    show->setContentShow(name, date, preview);
    table->setCellWidget(row, 0, cell);
    table->setItem(row, 1, CreateKeyItem(record.llId));
    table->setItem(row, 2, avatar);
    table->setCellWidget(row, 3, show);
}

// Builds the first rows, selects row 0 and leaves opening the first conversation to a later turn.
// Column 2 is made current because column 1 is hidden.
void MessageView::LoadStartData()
{
    if (!m_pList || m_pList->isEmpty())
        return;
    ScrollLoadData();
    ui.table_Rough->setCurrentCell(0, 2);
    RunInTurn([this] {
        // unless a click has shown another one meanwhile
        if (m_strShownKey.isEmpty() && m_pList && !m_pList->isEmpty())
            LoadFirstMsg();
    });
}

void MessageView::LoadData(int value)
{
    if (AllRowsBuilt())
        return;
    KZRecordListView<SMS_SESSION>::LoadData(value);
}

// An unknown key gives a default session. Its empty address is what onSliderChanged takes as the
// sign that nothing was found.
SMS_SESSION MessageView::GetCurrentMsg(const QString& key) const
{
    const int index = FindRecord(key);
    return index >= 0 ? m_pList->at(index) : SMS_SESSION();
}

void MessageView::LoadFirstMsg()
{
    OpenConversation(m_pList->first(), true);
}

void MessageView::UpdateDetailTable(int row)
{
    // A row without a key leaves the pane and both stored keys as they are.
    const QString key = RowKey(row);
    if (key.isEmpty())
        return;
    // Remembered so that isCheckedRow doesn't reload the pane when the same row is clicked again.
    m_strCurrentKey = key;
    OpenConversation(GetCurrentMsg(key), false);
}

void MessageView::OpenConversation(const SMS_SESSION& session, bool bold)
{
    // The key and the zero count must be set before LoadDetailTable: with a count left from the
    // last conversation, the old bubbles would stay and the new ones would join them.
    m_strShownKey = QString::number(session.llId, 10);
    m_nMsgLoadCount = 0;
    LoadDetailTable(session);
    ui.label->setStyleSheet(QStringLiteral("color: rgb(241, 105, 45);"));
    const QString name = !session.strName.isEmpty() ? session.strName : session.strAddress;
    if (name.isEmpty()) {
        ui.label->clear();
        return;
    }
    // Only an address standing in for a missing name can be bold, and only when LoadFirstMsg opens
    // the conversation; a click passes false and gets the normal weight.
    const QFont font = nameFont(bold && session.strName.isEmpty());
    ui.label->setFont(font);
    ui.label->setText(KZMessageListShowWidget::ElideFrom(font, name, 180, 180));
    // The tooltip gets the full name, as the label may show it cut to 180 pixels.
    ui.label->setToolTip(PlainTip(name));
}

// Adds one page of bubbles for the session, clearing the pane first only when the page count is 0.
// Callers therefore set the count before they call.
void MessageView::LoadDetailTable(const SMS_SESSION& session)
{
    ui.label_2->setText(tr("Text Messages"));
    QVBoxLayout* pane = ui.verticalLayout_5;
    if (m_nMsgLoadCount == 0)
        ClearChatPane(pane, m_vecMsgControl);
    int from = 0;
    int to = 0;
    ChatPageRange(session.listMessage.size(), m_nMsgLoadCount, &from, &to);
    for (int i = from; i < to; ++i) {
        const SMS_MESSAGE& message = session.listMessage.at(i);
        // The bubble's setters take the direction as text and treat only "1" as sent.
        const QString direction = message.bDirection ? QStringLiteral("1") : QStringLiteral("0");
        // Each attachment gets a bubble of its own and the text follows in another. A message with
        // two pictures and a text makes three: the first picture with the date, the second with an
        // empty date, the text with the date again.
        for (int a = 0; a < message.listAttachment.size(); ++a) {
            auto* bubble = new MyMessageControl(message, this);
            bubble->SetDate(a == 0 ? message.strDate : QString());
            bubble->SetSmsImage(message.listAttachment.at(a).strPath, direction, false, 1);
            AddChatBubble(pane, m_vecMsgControl, bubble);
        }
        if (!message.strText.isEmpty()) {
            auto* bubble = new MyMessageControl(message, this);
            bubble->SetDate(message.strDate);
            bubble->SetSMSTextData(message.strText, direction, false, 0);
            AddChatBubble(pane, m_vecMsgControl, bubble);
        }
    }
    pane->addStretch();
}

void MessageView::SetScrollBar()
{
    // The last maximum goes in by address, so the helper can keep it from one call to the next.
    KeepChatScroll(ui.table_Detail->verticalScrollBar(), m_nMsgLoadCount, &m_nLastScrollMaximum);
}

void MessageView::onSliderChanged(int, int y)
{
    if (y < 0 || m_strShownKey.isEmpty())
        return;
    // Looks up the shown key, not m_strCurrentKey, because the conversation opened at the start
    // sets only the shown one.
    const SMS_SESSION session = GetCurrentMsg(m_strShownKey);
    if (session.strAddress.isEmpty())
        return;
    m_nMsgLoadCount += CHAT_PAGE;
    if (y == 0 && session.listMessage.size() >= m_nMsgLoadCount)
        LoadDetailTable(session);
}

void MessageView::isCheckedRow(int row, int column)
{
    // Until the scan is over, a click in any column leaves the row's box ticked; this happens
    // before the base class handles a click in column 0.
    if (!ScanIsOverFlag)
        if (KZStyleTabelWidgetCheckBox* cell = RowCheckBox(row))
            cell->setCheckState(Qt::Checked);
    if (column == 0) {
        KZRecordListView<SMS_SESSION>::isCheckedRow(row, column);
        return;
    }
    if (RowKey(row) != m_strCurrentKey)
        UpdateDetailTable(row);
}
