/*
 * Shows the conversations of one account as a checkable list beside a pane of message bubbles.
 * Rows are built from vecSession, and a click either ticks a conversation or opens it through
 * UpdateDetailTable and LoadDetailTable, which fill the pane page by page. The ticks live in the
 * session and message records; cells and bubbles mirror them, so code that changes one side has to
 * bring the other along. m_strCurrentUserName is the row last picked, m_strShownUserName the
 * conversation whose bubbles are in the pane.
 */
#include "KZWechatView.h"

#include "CHeadDownload.h"
#include "CSkin.h"
#include "KZMessageListShowWidget.h"
#include "KZPicture.h"
#include "KZScanResultView.h"
#include "KZStyleCheckBoxDH.h"
#include "KZStyleTabelWidgetCheckBox.h"
#include "WeChatContentShow.h"

#include <kzdriver/kzdriver.h>

#include <QHeaderView>
#include <QScrollBar>

namespace {

// Line feeds go first and leave no gap, so "a\nb" becomes "ab"; simplified() alone would give "a
// b". Other runs of white space shrink to one space.
QString cleaned(QString text)
{
    return text.remove(QLatin1Char('\n')).simplified();
}

} // namespace

KZWechatView::KZWechatView(int mode, QList<WeChatAccount>& accounts, QWidget* parent)
    : KZWechatView(mode, accounts, 0, parent)
{
}

// An index outside the list leaves m_pAccount null and the view empty. The view points into the
// caller's list, which therefore has to outlive it.
KZWechatView::KZWechatView(int mode, QList<WeChatAccount>& accounts, int index, QWidget* parent)
    : KZRecordTableView(mode, parent)
{
    ui.setupUi(this);
    // The element's address stays valid while the list is unshared and unchanged.
    if (index >= 0 && index < accounts.size())
        m_pAccount = &accounts[index];
    m_nAccountIndex = index;
    Init();
}

void KZWechatView::Init()
{
    m_nMessageStart = 0;
    m_nLoadedRowCount = 0;
    m_nLastScrollMax = 0;
    m_vecContentShow.clear();
    m_strImagePath = gSkin.GetImagePath();
    ui.label_rentou->setPixmap(
        KZPicture::Pixmap(m_strImagePath + QStringLiteral("avatar_def.png")));
    ui.label_2->setFont(gSkin.GetFontStyle(CSkin::FS_14PX_BOLD));
    ui.label_3->setFont(gSkin.GetFontStyle(CSkin::FS_14PX));
    ui.label_4->setFont(gSkin.GetFontStyle(CSkin::FS_14PX));
    InitMiddleTable();
    InitDetailTable();
    // SLOT() yields plain text that the compiler does not check, so renaming SetScrollBarToDown
    // means changing it here too.
    WireChatPane(ui.table_Detail, SLOT(SetScrollBarToDown()));
}

void KZWechatView::InitMiddleTable()
{
    QTableWidget* table = ui.roughTWdg;
    SetUpChatList(table, 3);
    table->setColumnWidth(0, 60);
    // Column 1 only carries the strUserName item that identifies the row, hence the 3 px.
    table->setColumnWidth(1, 3);
    table->setColumnWidth(2, 205);
    table->setRowCount(0);
    table->verticalHeader()->setDefaultSectionSize(44);
    table->setFrameShape(QFrame::NoFrame);
    SetUpRecordTable(table);
    // The rows' boxes carry the avatars; there is no header box, and mode 0
    // hides the box part of each cell instead of the column.
    m_pHeadCheckBox->hide();
}

void KZWechatView::InitDetailTable()
{
    // The style goes to the conversation list, not to the message pane.
    ui.roughTWdg->setStyleSheet(ChatListStyle());
}

// Returning 0 without an account also protects the record accessors below: they use m_pAccount
// unchecked and rely on an index below this count.
int KZWechatView::RecordCount() const
{
    return m_pAccount ? m_pAccount->vecSession.size() : 0;
}

bool KZWechatView::IsRecordChecked(int index) const
{
    const WeChatSession* session = m_pAccount->vecSession.at(index);
    return session && session->bChecked;
}

void KZWechatView::SetRecordChecked(int index, bool checked)
{
    SetSessionChecked(m_pAccount->vecSession.at(index), checked);
}

// The same text is stored in column 1 of the row, which is how a clicked row leads back to its
// session through FindSession.
QString KZWechatView::RecordKey(int index) const
{
    const WeChatSession* session = m_pAccount->vecSession.at(index);
    return session ? session->strUserName : QString();
}

// Row numbers equal positions in vecSession, so rows have to be built in list order.
void KZWechatView::BuildRow(int row)
{
    InsertItemToTable(m_pAccount->vecSession.at(row), row);
}

WeChatSession* KZWechatView::FindSession(const QString& userName) const
{
    const int index = FindRecord(userName);
    return index >= 0 ? m_pAccount->vecSession.at(index) : nullptr;
}

// Writes three levels: the session, each of its messages and, where a message has a pMessage, that
// record's nSelected as 1 or 0. Messages without a bubble are covered too, since no widget is
// involved.
void KZWechatView::SetSessionChecked(WeChatSession* session, bool checked)
{
    if (!session)
        return;
    session->bChecked = checked;
    for (WeChatSMSBase* message : session->vWeChatMsgs) {
        message->bChecked = checked;
        if (message->pMessage)
            message->pMessage->nSelected = checked ? 1 : 0;
    }
}

void KZWechatView::ReportCheckState(int state)
{
    if (m_pAccount && RecordTable()->rowCount() > 0)
        emit checkCheckSignal(state, m_nAccountIndex);
}

void KZWechatView::InsertItemToTable(WeChatSession* session, int row)
{
    QTableWidget* table = ui.roughTWdg;
    KZStyleTabelWidgetCheckBox* cell = CreateRowCheckBox(row);
    cell->setAttribute(Qt::WA_TranslucentBackground);
    if (m_nMode == 0)
        cell->SetHideCheckBox();
    auto* show = new KZMessageListShowWidget(table);
    if (m_nLoadedRowCount <= 50)
        show->setContentsMargins(5, 0, 4, 0);
    QString name = cleaned(session->strDisplayName);
    if (name.isEmpty())
        name = session->strFallbackName;
    cell->setMinimumHeight(50);
    cell->setMaximumHeight(50);
    cell->SetIconSize(QSize(32, 32));
    // The default avatar shows until LoadPix delivers a picture, and stays if the picture cannot
    // be loaded.
    cell->SetIcon(m_strImagePath + QStringLiteral("avatar_def.png"));
    CHeadDownload* download = CHeadDownload::GetInitance();
    download->PostDownloadWeChatHeadImageTask(session, static_cast<QObject*>(cell));
    // Each cell listens to the one shared downloader and hears the results of other cells as well;
    // LoadPix sorts them out by the cell pointer posted with the task. Qt drops the connection
    // when the cell is destroyed.
    connect(download, SIGNAL(SignalImageLoadEnd(bool, QString, void*)), cell,
        SLOT(LoadPix(bool, QString, void*)), Qt::UniqueConnection);
    QString date;
    QString preview;
    if (!session->vWeChatMsgs.isEmpty()) {
        const WeChatSMSBase* first = session->vWeChatMsgs.first();
        date = first->strDate;
        // Only type 1 is read as WeChatSMSInfo here; for other types the preview stays empty and
        // just the date shows.
        if (first->nType == 1)
            preview = cleaned(static_cast<const WeChatSMSInfo*>(first)->strContent);
    }
    show->setContentShow(name, date, preview);
    table->setCellWidget(row, 0, cell);
    table->setItem(row, 1, new QTableWidgetItem(session->strUserName));
    table->setCellWidget(row, 2, show);
}

// Does nothing once rows exist, so a repeated call neither adds rows nor changes the selection.
void KZWechatView::LoadStartData()
{
    if (!m_pAccount || m_pAccount->vecSession.isEmpty() || ui.roughTWdg->rowCount() > 0)
        return;
    ScrollLoadData();
    ui.roughTWdg->setCurrentCell(0, 2);
    RunInTurn([this] {
        // unless a click has shown another conversation meanwhile
        if (m_strShownUserName.isEmpty())
            UpdateDetailTable(0);
    });
}

void KZWechatView::LoadData(int value)
{
    if (!m_pAccount || AllRowsBuilt())
        return;
    KZRecordTableView::LoadData(value);
}

void KZWechatView::UpdateDetailTable(int row)
{
    const QString key = RowKey(row);
    if (key.isEmpty())
        return;
    // Set before the session is looked up, so it can differ from m_strShownUserName: a session
    // with neither name becomes current while the pane keeps the previous conversation.
    m_strCurrentUserName = key;
    WeChatSession* session = FindSession(key);
    if (!session || (session->strDisplayName.isEmpty() && session->strFallbackName.isEmpty()))
        return;
    QFont font(QStringLiteral("Avenir"));
    font.setPixelSize(12);
    font.setWeight(QFont::Normal);
    ui.label_3->setStyleSheet(QStringLiteral("color: #484848;"));
    ui.label_3->setFont(font);
    ui.label_3->setText(
        KZMessageListShowWidget::ElideFrom(font, cleaned(session->strDisplayName), 180, 180));
    // Start 0 tells LoadDetailTable to empty the pane; any other value makes it add to the bubbles
    // already there.
    m_nMessageStart = 0;
    LoadDetailTable(session);
}

// Adds one page of bubbles. AddContentShow inserts each at the top, so messages 0, 1, 2 end up as
// 2, 1, 0 from top to bottom, and a further page lands above the earlier one.
void KZWechatView::LoadDetailTable(WeChatSession* session)
{
    QVBoxLayout* pane = ui.verticalLayout_5;
    if (m_nMessageStart == 0) {
        ClearChatPane(pane, m_vecContentShow);
        m_strShownUserName = session->strUserName;
    }
    const int count = session->vWeChatMsgs.size();
    int from = 0;
    int to = 0;
    ChatPageRange(count, m_nMessageStart, &from, &to);
    // The bubbles report their boxes while they are made; the conversation
    // is set once afterwards from all its messages.
    m_bIgnoreBubbles = true;
    for (int i = from; i < to; ++i)
        AddContentShow(session->vWeChatMsgs.at(i), session->strUserName);
    // Has to be cleared before the call below, which returns at once while the flag is set.
    m_bIgnoreBubbles = false;
    if (count < CHAT_PAGE)
        ui.verticalLayout_4->addStretch();
    checkSingleContentCheckBox(session->strUserName);
}

void KZWechatView::AddContentShow(WeChatSMSBase* message, const QString& userName)
{
    auto* show = new WeChatContentShow(message, this, userName, this);
    show->SetDate(message->strDate);
    // The cast does not check the type. A new case may use info only if its messages really are
    // WeChatSMSInfo.
    auto* info = static_cast<WeChatSMSInfo*>(message);
    const QString direction = QString::number(message->nDirection);
    const bool deleted = message->bDeleted;
    switch (message->nType) {
    case 3:
        show->setWeChatImageShow(message);
        break;
    case 34:
        show->setVoiceShow(direction, deleted);
        break;
    case 42:
        show->setBusinessCard(direction, deleted);
        break;
    case 43:
    case 62:
        show->setWeChatVideoShow(message);
        break;
    case 47:
        show->SetWeChatEmjoi(message);
        break;
    case 48:
        show->setLocationShow(direction, deleted);
        break;
    case 49:
    case 40049:
    case 70049:
    case 90049:
        show->SetAccountTextData(info);
        break;
    case 50:
        show->setVoiceCallsShow(direction, deleted);
        break;
    case 40150:
    case 40350:
    case 50150:
    case 50350:
        show->SetNetPhoneshow(message);
        break;
    case 50049:
        show->setRedBagShow(direction, deleted);
        break;
    case 60049:
        show->setTransferShow(info);
        break;
    case 100049:
        show->setWeChatDocumentShow(info);
        break;
    default:
        // Types without a case of their own end up here and are shown as text from strContent.
        show->SetWeChatTextData(info->strContent, direction, false);
        break;
    }
    // The bubble goes into both the vector and the layout, because ClearChatPane works on the two
    // together and SetShownChecked reaches bubbles only through the vector.
    m_vecContentShow.append(show);
    ui.verticalLayout_5->insertWidget(0, show);
}

void KZWechatView::onSliderChanged(int, int y)
{
    if (y < 0 || m_strShownUserName.isEmpty())
        return;
    // Looks up the conversation in the pane, not the row last picked, since a further page belongs
    // to the bubbles already shown.
    WeChatSession* session = FindSession(m_strShownUserName);
    if (!session || session->strUserName.isEmpty())
        return;
    m_nMessageStart += CHAT_PAGE;
    if (y == 0 && m_nMessageStart <= session->vWeChatMsgs.size())
        LoadDetailTable(session);
}

void KZWechatView::SetScrollBarToDown()
{
    KeepChatScroll(ui.table_Detail->verticalScrollBar(), m_nMessageStart, &m_nLastScrollMax);
}

void KZWechatView::SetShownChecked(bool checked)
{
    // Without the flag, each bubble that reports its change would trigger a recount of the whole
    // conversation and an update of its row.
    m_bIgnoreBubbles = true;
    for (WeChatContentShow* show : m_vecContentShow)
        show->setCheckedContent(checked);
    m_bIgnoreBubbles = false;
}

void KZWechatView::isCheckedRow(int row, int column)
{
    KZStyleTabelWidgetCheckBox* cell = RowCheckBox(row);
    if (!cell)
        return;
    // Until ScanIsOverFlag is set, a click cannot untick: the box is forced back to checked before
    // its state is read below.
    if (!ScanIsOverFlag)
        cell->setCheckState(Qt::Checked);
    const QString key = RowKey(row);
    if (key.isEmpty())
        return;
    if (column != 0) {
        // Clicking the current row again keeps the pane as it is, including pages loaded by
        // scrolling.
        if (key != m_strCurrentUserName)
            UpdateDetailTable(row);
        return;
    }
    if (!m_pAccount || ui.roughTWdg->rowCount() == 0)
        return;
    // A partly checked box counts as checked, so all messages of the conversation get ticked.
    const bool checked = cell->checkState() != Qt::Unchecked;
    if (WeChatSession* session = FindSession(key)) {
        // Records first, then the bubbles if this conversation is the one in the pane; other
        // conversations have no bubbles to update.
        SetSessionChecked(session, checked);
        if (key == m_strShownUserName)
            SetShownChecked(checked);
    }
    checkTitleCheckBox();
}

void KZWechatView::checkSingleContentCheckBox(QString userName)
{
    if (m_bIgnoreBubbles || ui.roughTWdg->rowCount() == 0)
        return;
    int row = 0;
    while (row < ui.roughTWdg->rowCount() && RowKey(row) != userName)
        ++row;
    WeChatSession* session = FindSession(userName);
    // Without a built row nothing is changed, not even the session's flag.
    if (row == ui.roughTWdg->rowCount() || !session)
        return;
    // Every message counts, also those not loaded into the pane.
    int ticked = 0;
    for (const WeChatSMSBase* message : session->vWeChatMsgs)
        ticked += message->bChecked ? 1 : 0;
    // One ticked message is enough: 3 of 10 set bChecked and show PartiallyChecked, 10 of 10 show
    // Checked. Zero is tested first below, so a conversation without messages shows Unchecked
    // although 0 equals its total.
    session->bChecked = ticked > 0;
    if (KZStyleTabelWidgetCheckBox* cell = RowCheckBox(row)) {
        const int all = session->vWeChatMsgs.size();
        cell->setCheckState(
            ticked == 0 ? Qt::Unchecked : (ticked == all ? Qt::Checked : Qt::PartiallyChecked));
        checkTitleCheckBox();
    }
}

void KZWechatView::receiveLeftCheckBoxState(bool checked)
{
    const Qt::CheckState state = checked ? Qt::Checked : Qt::Unchecked;
    for (int row = 0; row < ui.roughTWdg->rowCount(); ++row)
        if (KZStyleTabelWidgetCheckBox* cell = RowCheckBox(row))
            cell->setCheckState(state);
    // The loop above reaches built rows only; this call covers the sessions that have no row yet.
    synchronizationOrgDataIsCheck(checked);
}

void KZWechatView::receiveLeftCheckBoxState(bool checked, int indexId)
{
    // The signal may address another account's view, so only the matching index is acted on.
    if (indexId == m_nAccountIndex)
        receiveLeftCheckBoxState(checked);
}

void KZWechatView::synchronizationOrgDataIsCheck(bool checked)
{
    if (!m_pAccount || ui.roughTWdg->rowCount() == 0)
        return;
    for (WeChatSession* session : m_pAccount->vecSession)
        SetSessionChecked(session, checked);
    SetShownChecked(checked);
}
