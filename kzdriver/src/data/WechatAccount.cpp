/*
 * Loads the chats and messages of one WeChat account and builds the erases for them. wechat.db is
 * shared by the accounts, so both the load and the erase of deleted messages filter by account_id.
 * The erases of a selection start from loaded objects and are turned into rows before the task is
 * made; the erase of deleted messages looks up its chats in the database when the task runs.
 */
#include "WechatAccount.h"

#include "ChatErase.h"
#include "ChatReader.h"

#include <QString>
#include <QXmlStreamReader>

#include <algorithm>

namespace kz {

namespace {

// <items><item title=".." value=".." description=".." extra=".." detail=".."/></items>
std::vector<CWechatXmlItem> parseItems(const std::string& xml)
{
    std::vector<CWechatXmlItem> items;
    QXmlStreamReader reader(QString::fromStdString(xml));
    // atEnd is also true after a parse error, so broken XML gives the items read up to that point,
    // and an empty text gives none.
    while (!reader.atEnd()) {
        if (reader.readNext() != QXmlStreamReader::StartElement || reader.name() != "item")
            continue;
        const auto a = reader.attributes();
        CWechatXmlItem item;
        item.strTitle = a.value("title").toString().toStdString();
        // An attribute that is missing or not a number gives 0.
        item.nValue = a.value("value").toInt();
        item.strDescription = a.value("description").toString().toStdString();
        item.strExtra4 = a.value("extra").toString().toStdString();
        item.strDetail = a.value("detail").toString().toStdString();
        items.push_back(std::move(item));
    }
    return items;
}

} // namespace

WechatAccount::WechatAccount(SessionPtr session, long long accountId)
    : ListManager(std::move(session), "wechat", "wechat.db")
    , m_accountId(accountId)
{
}

void WechatAccount::read(SqliteDb& db, const std::string& root, Gen& gen)
{
    // The id is an integer, so its decimal text can be joined into both queries without binding.
    const std::string account = std::to_string(m_accountId);
    readChats<Gen, WechatThread, WechatMessage>(
        db, gen,
        "SELECT id, user_name, display_name, alt_name, head_url, type FROM chat WHERE account_id="
            + account + " ORDER BY id",
        "SELECT m.id, m.chat_id, m.time, m.direction, m.type, m.text, m.media_path, m.thumb_path,"
        " m.file_ext, m.xml, m.emoji_url, m.deleted FROM message m JOIN chat c ON c.id=m.chat_id"
        " WHERE c.account_id="
            + account + " ORDER BY m.time DESC, m.id DESC",
        [](SqliteDb::Statement& st, WechatThread& t) {
            t.strUserName = st.text(1);
            t.strDisplayName = st.text(2);
            t.strAltName = st.text(3);
            t.strHeadImageUrl = st.text(4);
            t.nType = int(st.integer(5));
        },
        [&root](SqliteDb::Statement& st, WechatMessage& m) {
            // Columns count from 0; columns 0 and 1, the ids of message and chat, are not read
            // here.
            m.ullTime = (unsigned long long)st.integer(2);
            m.nDirection = int(st.integer(3));
            m.nMsgType = int(st.integer(4));
            m.message = st.text(5);
            // Type 47 puts its file in strEmojiPath and leaves strMediaPath unset, so code looking
            // for a message's file must consider both fields.
            if (m.nMsgType == 47)
                m.strEmojiPath = local(root, st.text(6));
            else
                m.strMediaPath = local(root, st.text(6));
            m.strThumbPath = local(root, st.text(7));
            m.strFileExt = st.text(8);
            m.vecXmlItems = parseItems(st.text(9));
            m.strEmojiUrl = st.text(10);
            m.nDeleted = st.integer(11) ? 1 : 0;
            // Messages start out selected: unless the caller clears nSelected,
            // CreateEraseSelectedTask takes the whole chat.
            m.nSelected = 1;
            // Needs the items parsed above, so it must stay after parseItems; without items the
            // note stays unset.
            if (m.nMsgType == 60049 && !m.vecXmlItems.empty())
                m.strTransferNote = m.vecXmlItems.front().strDescription;
        });
}

ITask* WechatAccount::CreateEraseSelectedTask(std::vector<IWechatThread*> v, CCallBack* cb)
{
    // the selection is read now: the views change nSelected until the erase is posted
    std::vector<IWechat*> selected;
    {
        std::lock_guard<std::mutex> lock(mutex());
        for (const auto& chat : current().items) {
            // The pointers in v are only compared here, not followed; one that is not in the
            // current load adds no messages.
            if (std::find(v.begin(), v.end(), chat) == v.end())
                continue;
            for (const auto& m : chat->messages) {
                if (m->nSelected != 0)
                    selected.push_back(m.get());
            }
        }
    }
    const auto messages = rowsOf(selected);
    const auto chats = rowsOf(v);
    return eraseTask(chats.stale, cb, [messages, chats](BackupEdit& e) {
        ChatErase erase(e, false, true);
        // Messages go first, since a chat can only be empty once they are gone. If purgeMessages
        // fails, the chats are left alone.
        return erase.purgeMessages(messages) && erase.dropEmptyChats(chats);
    });
}

ITask* WechatAccount::CreateEraseDeletedTask(CCallBack* cb)
{
    // Copied so that the task's function does not capture this object.
    const long long account = m_accountId;
    return eraseTask(cb, [account](BackupEdit& e) {
        const auto chats = e.ids("SELECT id FROM chat WHERE account_id IN (%IDS%)", { account });
        // The false matters for an account without chats: with true, as WhatsAppManager passes it,
        // an empty list would stand for every chat, those of other accounts included.
        return ChatErase(e, false, true).purgeDeleted(chats, false);
    });
}

ITask* WechatAccount::CreateEraseAttachmentTask(std::vector<IWechat*> v, CCallBack* cb)
{
    // an attachment of WeChat is a message of its own (picture, voice, video, document)
    const auto rows = rowsOf(v);
    return eraseTask(rows.stale, cb,
        [rows](BackupEdit& e) { return ChatErase(e, false, true).purgeMessages(rows); });
}

} // namespace kz
