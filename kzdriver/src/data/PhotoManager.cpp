#include "PhotoManager.h"

#include "PreviewIndex.h"

namespace kz {

PhotoManager::PhotoManager(SessionPtr session)
    : KindManager(std::move(session), "photos", "photos.db")
{
}

int PhotoManager::GetItem(CScanFileInfo** ppFile, int i)
{
    if (!ppFile)
        return -1;
    *ppFile = itemAt(i);
    return *ppFile ? 0 : -1;
}

void PhotoManager::read(SqliteDb& db, const std::string& root, Gen& gen)
{
    auto st = db.prepare("SELECT id, path, name, kind, size, date, deleted, thumb_path FROM asset"
                         " ORDER BY date DESC, id DESC");
    PreviewIndex previews(root);
    int index = 0;
    while (st.step()) {
        CScanFileInfo* f = gen.add(st.integer(0));
        f->strPath = "/" + st.text(1);
        f->strName = st.text(2);
        f->nType = int(st.integer(3));
        f->llSize = st.integer(4);
        f->tmDate = st.integer(5);
        f->nDeleted = st.integer(6) ? 1 : 0;
        f->bChecked = true;
        f->nIndex = index++;
        const std::string thumb = st.text(7);
        if (isSafeRelative(thumb) && previews.exists(thumb))
            f->strThumbPath = local(root, thumb);
    }
}

ITask* PhotoManager::CreateEraseSelectedTask(std::vector<CScanFileInfo*> v, CCallBack* cb)
{
    const auto rows = rowsOf(v);
    return eraseTask(rows.stale, cb, [rows](BackupEdit& e) {
        e.shredLater(e.texts("SELECT path FROM asset WHERE id IN (%IDS%)", rows));
        e.shredLater(
            e.texts("SELECT thumb_path FROM asset WHERE id IN (%IDS%) AND thumb_path<>path", rows));
        return e.run("DELETE FROM asset WHERE id IN (%IDS%)", rows);
    });
}

} // namespace kz
