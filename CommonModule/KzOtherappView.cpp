/*
 * Shows the chats of one messaging app as a list with a pane of message bubbles, with the app type
 * choosing the caption and the LINE rules. Rows and records are matched by nID written as decimal
 * text. A click on column 0 goes to the base class for ticking; other columns open the chat
 * through UpdateDetailTable and OpenConversation, and AddMsgToTableDetail adds its messages in
 * pages. m_strCurrentKey is the row last clicked open, m_strShownKey the chat in the pane.
 */
#include "KzOtherappView.h"

#include "CSkin.h"
#include "KZMessageListShowWidget.h"
#include "KZPicture.h"
#include "KZScanResultView.h"
#include "KZStyleCheckBoxDH.h"
#include "KZStyleTabelWidgetCheckBox.h"
#include "MyMessageControl.h"

#include <QHeaderView>
#include <QScrollBar>

namespace {

// Joins lines without a space, "a\nb" to "ab", then trims and reduces other white space to single
// spaces.
QString cleaned(QString text)
{
    return text.remove(QLatin1Char('\n')).simplified();
}

// Applied to LINE messages only. A type added here also needs a case in AddMsgToTableDetail, or it
// is drawn as a business card like 13.
bool isLineMedia(int type)
{
    return type == 1 || type == 2 || type == 3 || type == 13;
}

} // namespace

KzOtherappView::KzOtherappView(int appType, int mode, QList<OTHER_APP>* list, QWidget* parent)
    : KZRecordListView<OTHER_APP>(mode, list, parent)
    , m_nAppType(appType)
{
    ui.setupUi(this);
    Init();
    switch (appType) {
    case OAT_KIK:
        ui.label_4->setText(tr("Kik"));
        break;
    case OAT_LINE:
        ui.label_4->setText(tr("Line"));
        break;
    case OAT_VIBER:
        ui.label_4->setText(tr("Viber"));
        break;
    case OAT_WHATSAPP:
        ui.label_4->setText(tr("WhatsApp"));
        break;
    // An unknown type keeps the caption of the form and follows the non-LINE rules for messages.
    default:
        break;
    }
}

void KzOtherappView::Init()
{
    m_strImagePath = gSkin.GetImagePath();
    SetTable_Rough();
    ui.label_rentou->setPixmap(
        KZPicture::Pixmap(m_strImagePath + QStringLiteral("avatar_def.png")));
    ui.label_2->setFont(gSkin.GetFontStyle(CSkin::FS_14PX_BOLD));
    ui.label_3->setFont(gSkin.GetFontStyle(CSkin::FS_14PX));
    ui.label_4->setFont(gSkin.GetFontStyle(CSkin::FS_14PX));
    WireChatPane(ui.table_Detail, SLOT(SetScrollBar()));
    // Room for a whole bubble beside the list.
    ui.table_Detail->setMinimumWidth(290);
}

void KzOtherappView::SetTable_Rough()
{
    QTableWidget* table = ui.roughTWdg;
    SetUpChatList(table, 3);
    table->setFont(QFont(QStringLiteral("Avenir"), 12));
    table->setColumnWidth(0, 60);
    table->verticalHeader()->setDefaultSectionSize(44);
    SetUpRecordTable(table);
    ApplyMode();
    // No header box here; the scroll bar goes to IsHideBtn.
    m_pHeadCheckBox->hide();
    // Removing the direct link keeps one scroll step from reaching LoadData twice, once directly
    // and once through IsHideBtn. It has to follow SetUpRecordTable, so that a link made there is
    // removed too.
    disconnect(table->verticalScrollBar(), SIGNAL(valueChanged(int)), this, SLOT(LoadData(int)));
    connect(table->verticalScrollBar(), SIGNAL(valueChanged(int)), this, SLOT(IsHideBtn(int)));
    table->setStyleSheet(ChatListStyle());
}

void KzOtherappView::InsertItemToTable(OTHER_APP record, int row)
{
    QTableWidget* table = ui.roughTWdg;
    KZStyleTabelWidgetCheckBox* cell = CreateRowCheckBox(row);
    // The second name is only a fallback in the list, whereas the caption over the pane joins both
    // names.
    const QString name = cleaned(record.strName.isEmpty() ? record.strSecondName : record.strName);
    QString date;
    QString preview;
    if (!record.vecMessage.isEmpty()) {
        date = record.vecMessage.first().strDate;
        preview = cleaned(record.vecMessage.first().strText);
    }
    auto* show = new KZMessageListShowWidget(table);
    show->setContentShow(name, date, preview);
    table->setCellWidget(row, 0, cell);
    // The key item is what RowKey and GetCurrentOtherapp need to get from a row back to its
    // record.
    table->setItem(row, 1, CreateKeyItem(record.nID));
    table->setCellWidget(row, 2, show);
}

void KzOtherappView::IsHideBtn(int value)
{
    if (AllRowsBuilt())
        return;
    LoadData(value);
}

void KzOtherappView::LoadStartData()
{
    if (!m_pList || m_pList->isEmpty())
        return;
    ScrollLoadData();
    // The check runs inside the task, not before it is handed over, because a click can come in
    // between.
    RunInTurn([this] {
        // unless a click has shown another conversation meanwhile
        if (m_strShownKey.isEmpty())
            UpdateFirstData();
    });
    ui.roughTWdg->setCurrentCell(0, 2);
}

// Returns a copy, and a default-constructed record for an unknown key, so callers get no null but
// cannot write to the list through it.
OTHER_APP KzOtherappView::GetCurrentOtherapp(const QString& key) const
{
    const int index = FindRecord(key);
    return index >= 0 ? m_pList->at(index) : OTHER_APP();
}

void KzOtherappView::UpdateDetailTable(int row)
{
    const QString key = RowKey(row);
    if (key.isEmpty())
        return;
    m_strCurrentKey = key;
    const OTHER_APP app = GetCurrentOtherapp(key);
    ui.label_3->setStyleSheet(QStringLiteral("color: #787878;"));
    OpenConversation(app);
}

// Leaves m_strCurrentKey alone, so a first click on this chat's row still opens it through
// UpdateDetailTable.
void KzOtherappView::UpdateFirstData()
{
    if (!m_pList || m_pList->isEmpty())
        return;
    OpenConversation(m_pList->first());
}

void KzOtherappView::OpenConversation(const OTHER_APP& app)
{
    m_strShownKey = QString::number(app.nID, 10);
    // Has to be 0 before the next call, which empties the pane only at that value; otherwise the
    // new chat would be added to the old one.
    m_nMsgLoadCount = 0;
    AddMsgToTableDetail(app);
    QFont font(QStringLiteral("Avenir"));
    font.setPixelSize(12);
    font.setWeight(QFont::Normal);
    ui.label_3->setFont(font);
    ui.label_3->setText(KZMessageListShowWidget::ElideFrom(
        font, app.strName + QLatin1Char(' ') + app.strSecondName, 210, 210));
}

// One message can give several bubbles or none. With WhatsApp, an attachment plus the text "hi"
// gives two; a LINE message of type 1 gives its picture, and its text is left out. Outside LINE,
// nType is not looked at, so such a message is drawn from its attachment and text alone.
void KzOtherappView::AddMsgToTableDetail(const OTHER_APP& app)
{
    QVBoxLayout* pane = ui.verticalLayout_5;
    if (m_nMsgLoadCount == 0)
        ClearChatPane(pane, m_vecMsgControl);
    const int n = app.vecMessage.size();
    int from = 0;
    int to = 0;
    ChatPageRange(n, m_nMsgLoadCount, &from, &to);
    const bool line = m_nAppType == OAT_LINE;
    const QString mode = QString::number(m_nMode);
    for (int i = from; i < to; ++i) {
        const OTHER_APP_INFO& message = app.vecMessage.at(i);
        const QString direction = message.bDirection ? QStringLiteral("1") : QStringLiteral("0");
        // Makes a new bubble per call, as each part of a message needs its own widget.
        auto make = [&]() {
            auto* bubble = new MyMessageControl(message, this);
            bubble->SetDate(message.strDate);
            return bubble;
        };
        if (line && isLineMedia(message.nType)) {
            MyMessageControl* bubble = make();
            switch (message.nType) {
            case 1:
                bubble->SetSmsImage(message.strMediaPath, direction, false, 1);
                break;
            case 2:
                bubble->setVideoShow(direction, mode);
                break;
            case 3:
                bubble->setVoiceShow(direction, mode);
                break;
            default:
                bubble->setBusinessCard(direction, mode);
                break;
            }
            // Long LINE chats keep the default constraint for pictures and videos.
            const bool keepDefault = n >= CHAT_PAGE && (message.nType == 1 || message.nType == 2);
            AddChatBubble(pane, m_vecMsgControl, bubble, !keepDefault);
        }
        if (message.bHasAttachment) {
            MyMessageControl* bubble = make();
            bubble->SetSmsImage(message.stAttachment.strPath, direction, false, 1);
            AddChatBubble(pane, m_vecMsgControl, bubble);
        }
        // LINE types 17 and 106 get no media bubble either, so without an attachment they leave no
        // trace in the pane.
        const bool lineWithoutText
            = line && (isLineMedia(message.nType) || message.nType == 17 || message.nType == 106);
        if (!message.strText.isEmpty() && !lineWithoutText) {
            MyMessageControl* bubble = make();
            bubble->SetWhatsAppTextData(message.strText, message.bDirection, false);
            AddChatBubble(pane, m_vecMsgControl, bubble);
        }
    }
    pane->addStretch();
}

void KzOtherappView::SetScrollBar()
{
    // The last maximum is passed by address so that it carries over from one call to the next.
    KeepChatScroll(ui.table_Detail->verticalScrollBar(), m_nMsgLoadCount, &m_nLastScrollMaximum);
}

void KzOtherappView::onSliderChanged(int, int y)
{
    if (y < 0 || m_strShownKey.isEmpty())
        return;
    // If the key is no longer found, the empty record has too few messages for the test below and
    // nothing is drawn.
    const OTHER_APP app = GetCurrentOtherapp(m_strShownKey);
    m_nMsgLoadCount += CHAT_PAGE;
    if (app.vecMessage.size() >= m_nMsgLoadCount && y == 0)
        AddMsgToTableDetail(app);
}

void KzOtherappView::isCheckedRow(int row, int column)
{
    KZStyleTabelWidgetCheckBox* cell = RowCheckBox(row);
    if (!cell)
        return;
    // Comes before the base class handles the click, so until ScanIsOverFlag is set a click on
    // column 0 is handled with a checked box.
    if (!ScanIsOverFlag)
        cell->setCheckState(Qt::Checked);
    if (column == 0) {
        KZRecordListView<OTHER_APP>::isCheckedRow(row, column);
        return;
    }
    // An empty key may pass this test; UpdateDetailTable then returns without touching the pane.
    if (RowKey(row) != m_strCurrentKey)
        UpdateDetailTable(row);
}

void KzOtherappView::receiveLeftCheckBoxState(bool check)
{
    // Until the scan flag is set the request is dropped whole: no record changes and no state is
    // reported.
    if (!ScanIsOverFlag)
        return;
    SetAllChecked(check);
    // 2 and 0 are the values of Qt::Checked and Qt::Unchecked.
    ReportCheckState(check ? 2 : 0);
}
