#include "PhotoManager.h"

#include "NewestFirst.h"

namespace kz {

PhotoManager::PhotoManager(SessionPtr session)
    : KindManager(std::move(session), "photos", "photos.db")
{
}

int PhotoManager::GetItem(CScanFileInfo** ppFile, int i)
{
    if (!ppFile)
        return -1;
    std::lock_guard<std::mutex> lock(mutex());
    Gen& gen = current();
    if (i < 0 || size_t(i) >= gen.items.size()) {
        *ppFile = nullptr;
        return -1;
    }
    PhotoItem* f = gen.items[size_t(i)];
    if (!f->thumbChecked) {
        f->thumbChecked = true;
        if (!m_previews)
            m_previews = std::make_unique<PreviewIndex>(gen.root);
        // Every item has a preview: without a thumbnail of its own the item's
        // file stands in (a video's then shows as the default video picture).
        const std::string own = f->strPath.substr(1);
        if (!f->thumbRel.empty() && m_previews->exists(f->thumbRel))
            f->strThumbPath = local(gen.root, f->thumbRel);
        else if (isSafeRelative(own) && m_previews->exists(own))
            f->strThumbPath = local(gen.root, own);
    }
    *ppFile = f;
    return 0;
}

void PhotoManager::read(SqliteDb& db, const std::string&, Gen& gen)
{
    // in table order, sorted here, newest first, the higher row first among
    // equal dates
    NewestFirst order;
    auto st = db.prepare("SELECT id, path, name, kind, size, date, deleted, thumb_path FROM asset");
    while (st.step()) {
        const long long row = st.integer(0);
        PhotoItem* f = gen.add(row);
        f->row = row;
        const std::string_view path = st.view(1);
        f->strPath.reserve(path.size() + 1);
        f->strPath.append(1, '/').append(path);
        f->strName = st.text(2);
        f->nType = int(st.integer(3));
        f->llSize = st.integer(4);
        f->tmDate = st.integer(5);
        f->nDeleted = st.integer(6) ? 1 : 0;
        f->bChecked = true;
        // a preview that is the item's own file is looked for as such
        const std::string_view thumb = st.view(7);
        if (thumb != path) {
            f->thumbRel = thumb;
            if (!isSafeRelative(f->thumbRel))
                f->thumbRel.clear();
        }
        order.add(f->tmDate, row);
    }
    order.apply(gen.items);
    int index = 0;
    for (auto& f : gen.items)
        f->nIndex = index++;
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
