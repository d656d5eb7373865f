#include "ViberManager.h"

#include "ChatErase.h"
#include "ChatReader.h"
#include "TimeText.h"

namespace kz {

ViberManager::ViberManager(SessionPtr session)
    : ListManager(std::move(session), "viber", "viber.db")
{
}

void ViberManager::read(SqliteDb& db, const std::string& root, Gen& gen)
{
    readChats<Gen, ViberThread, CViberSms>(
        db, gen, "SELECT id, address, title FROM chat ORDER BY id DESC",
        "SELECT id, chat_id, time, direction, type, text, media_path, deleted FROM message"
        " ORDER BY time DESC, id DESC",
        [](SqliteDb::Statement& st, ViberThread& t) {
            t.ullExtra1 = (unsigned long long)st.integer(0);
            t.strAddress = st.text(1);
            t.strTitle = st.text(2);
        },
        [&root](SqliteDb::Statement& st, CViberSms& m) {
            m.strTime = TimeText::decimal(st.real(2));
            m.strDirection = st.integer(3) ? "sent" : "received";
            m.nExtra1 = int(st.integer(4));
            m.strText = st.text(5);
            m.strExtra4 = local(root, st.text(6));
            m.nDeleted = st.integer(7) ? 1 : 0;
        });
}

ITask* ViberManager::CreateEraseSelectedTask(std::vector<IViberSmsThread*> v, CCallBack* cb)
{
    const auto rows = rowsOf(v);
    return eraseTask(rows.stale, cb,
        [rows](BackupEdit& e) { return ChatErase(e, false, false).purgeChats(rows); });
}

ITask* ViberManager::CreateEraseDeletedTask(std::vector<IViberSmsThread*> v, CCallBack* cb)
{
    // an empty list means every chat
    const bool all = v.empty();
    const auto rows = rowsOf(v);
    return eraseTask(rows.stale, cb,
        [rows, all](BackupEdit& e) { return ChatErase(e, false, false).purgeDeleted(rows, all); });
}

} // namespace kz
