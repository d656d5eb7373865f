/*
 * Loads notes and their attachments, and erases whole notes, notes marked deleted, or single
 * attachments from the backup. Reading takes two passes: notes are indexed by row id, then
 * attachments are hung on them. Erasing first names the files to shred, then deletes the rows.
 */
#include "NoteManager.h"

#include <unordered_map>

namespace kz {

namespace {

bool eraseNotes(BackupEdit& e, const std::vector<long long>& notes)
{
    // The paths must be fetched before the deletes below, since the rows are their only source
    // here. A failed first delete skips the second and fails the task.
    e.shredLater(e.texts("SELECT path FROM note_attachment WHERE note_id IN (%IDS%)", notes));
    return e.run("DELETE FROM note_attachment WHERE note_id IN (%IDS%)", notes)
        && e.run("DELETE FROM note WHERE id IN (%IDS%)", notes);
}

} // namespace

NoteManager::NoteManager(SessionPtr session)
    : ListManager(std::move(session), "notes", "notes.db")
{
}

void NoteManager::read(SqliteDb& db, const std::string& root, Gen& gen)
{
    std::unordered_map<long long, CMemo*> notes;
    auto st = db.prepare("SELECT id, title, body, time1, time2, deleted FROM note"
                         " ORDER BY time2 DESC, id DESC");
    while (st.step()) {
        CMemo* m = gen.add(st.integer(0));
        m->strTitle = st.text(1);
        m->strText = st.text(2);
        m->nTime1 = (unsigned int)st.integer(3);
        m->nTime2 = (unsigned int)st.integer(4);
        m->nDeleted = st.integer(5) ? 1 : 0;
        notes[st.integer(0)] = m;
    }
    // Sorting by seq within a note fixes the order of its vecAttachments.
    auto att = db.prepare("SELECT id, note_id, path, file_name, time FROM note_attachment"
                          " ORDER BY note_id, seq");
    while (att.step()) {
        NoteAttachment* a = gen.addAttachment(att.integer(0));
        a->strPath = local(root, att.text(2));
        // the library keeps one copy of a picture: the fallback names the same file
        a->strAltPath = a->strPath;
        a->strFileName = att.text(3);
        a->dTime = att.real(4);
        const auto it = notes.find(att.integer(1));
        // An attachment whose note is absent still stays in the attachment list, with no note
        // pointing to it.
        if (it != notes.end())
            it->second->vecAttachments.push_back(a);
    }
}

ITask* NoteManager::CreateEraseSelectedTask(std::vector<CMemo*> v, CCallBack* cb)
{
    const auto rows = rowsOf(v);
    return eraseTask(rows.stale, cb, [rows](BackupEdit& e) { return eraseNotes(e, rows); });
}

ITask* NoteManager::CreateEraseDeletedTask(CCallBack* cb)
{
    // The ids are queried when the task runs, so the database's state at that moment decides, not
    // the last load.
    return eraseTask(cb,
        [](BackupEdit& e) { return eraseNotes(e, e.ids("SELECT id FROM note WHERE deleted<>0")); });
}

ITask* NoteManager::CreateEraseAttachmentTask(std::vector<NoteAttachment*> v, CCallBack* cb)
{
    const auto rows = rowsOf(v);
    return eraseTask(rows.stale, cb, [rows](BackupEdit& e) {
        // Only the attachment and its file go; the note row stays.
        e.shredLater(e.texts("SELECT path FROM note_attachment WHERE id IN (%IDS%)", rows));
        return e.run("DELETE FROM note_attachment WHERE id IN (%IDS%)", rows);
    });
}

} // namespace kz
