/*
 * Reads chats and their messages from one database and builds the erase tasks for them. The shared
 * chat reader does the walking; the callback only copies the fields specific to this message type.
 */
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
    readAppChats<Gen, LineThread, CLineSms>(
        db, gen, [&root](const AppMessageRow& row, CLineSms& m) {
            m.ullTime = (unsigned long long)row.time;
            m.nDirection = row.direction;
            m.nType = row.type;
            m.strMediaPath = local(root, row.mediaPath);
        });
}

ITask* LineManager::CreateEraseSelectedTask(std::vector<ILineSmsThread*> v, CCallBack* cb)
{
    // An object from an earlier load sets stale, which makes the task fail without erasing even
    // the valid chats in the list.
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
