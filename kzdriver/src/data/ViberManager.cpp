/*
 * Fills the Viber chats from viber.db and builds the two erase tasks. Both erases turn the
 * caller's threads into rows before the task is made, so the function run later holds its own copy
 * of the rows and none of the pointers.
 */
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
    readAppChats<Gen, ViberThread, CViberSms>(
        db, gen, [&root](const AppMessageRow& row, CViberSms& m) {
            // A time of 758000000.5 becomes "758000000.5"; a whole second loses its zeros and its
            // point.
            m.strTime = TimeText::decimal(row.time);
            m.strDirection = row.direction ? "sent" : "received";
            m.nExtra1 = row.type;
            m.strExtra4 = local(root, row.mediaPath);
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
    // Kept apart from the flag all, since rows alone would not say whether v was empty.
    const auto rows = rowsOf(v);
    return eraseTask(rows.stale, cb,
        [rows, all](BackupEdit& e) { return ChatErase(e, false, false).purgeDeleted(rows, all); });
}

} // namespace kz
