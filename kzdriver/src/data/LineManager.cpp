#include "LineManager.h"

#include "ChatErase.h"
#include "ChatReader.h"

namespace kz {

LineManager::LineManager(SessionPtr session)
    : ListManager(std::move(session), "line", "line.db")
{
}

void LineManager::read(SqliteDb& db, const std::string& root, Gen& gen)
{
    readChats<Gen, LineThread, CLineSms>(
        db, gen, "SELECT id, address, title FROM chat ORDER BY id DESC",
        "SELECT id, chat_id, time, direction, type, text, media_path, deleted FROM message"
        " ORDER BY time DESC, id DESC",
        [](SqliteDb::Statement& st, LineThread& t) {
            t.ullExtra1 = (unsigned long long)st.integer(0);
            t.strAddress = st.text(1);
            t.strTitle = st.text(2);
        },
        [&root](SqliteDb::Statement& st, CLineSms& m) {
            m.ullTime = (unsigned long long)st.integer(2);
            m.nDirection = int(st.integer(3));
            m.nType = int(st.integer(4));
            m.strText = st.text(5);
            m.strMediaPath = local(root, st.text(6));
            m.nDeleted = st.integer(7) ? 1 : 0;
        });
}

ITask* LineManager::CreateEraseSelectedTask(std::vector<ILineSmsThread*> v, CCallBack* cb)
{
    const auto rows = rowsOf(v);
    return eraseTask(rows.stale, cb,
        [rows](BackupEdit& e) { return ChatErase(e, false, false).purgeChats(rows); });
}

ITask* LineManager::CreateEraseDeletedTask(CCallBack* cb)
{
    return eraseTask(
        cb, [](BackupEdit& e) { return ChatErase(e, false, false).purgeDeleted({}, true); });
}

} // namespace kz
