#pragma once

#include "KindManager.h"
#include "PreviewIndex.h"

#include <kzdriver/PrivacyManagers.h>

#include <memory>

namespace kz {

// A camera-roll item with the preview file its row names; strThumbPath is
// filled when the item is first handed out and the file is there.
struct PhotoItem : CScanFileInfo {
    long long row = 0;
    std::string thumbRel;
    bool thumbChecked = false;
};

// Photos and videos of the camera roll.
class PhotoManager : public KindManager<IPhotoManager, CScanFileInfo, PhotoItem> {
public:
    explicit PhotoManager(SessionPtr session);

    ITask* LoadPhotoData() override { return loadTask(); }
    int GetCount() override { return count(); }
    // Looks for the item's preview file the first time the item is asked for.
    int GetItem(CScanFileInfo** ppFile, int i) override;
    ITask* CreateEraseSelectedTask(std::vector<CScanFileInfo*> v, CCallBack* cb) override;

protected:
    void read(SqliteDb& db, const std::string& root, Gen& gen) override;
    void loaded(Gen&) override { m_previews.reset(); }

private:
    // The preview folders of the current load, listed as items are asked for.
    std::unique_ptr<PreviewIndex> m_previews;
};

} // namespace kz
