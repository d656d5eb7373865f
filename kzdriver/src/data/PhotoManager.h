#pragma once

#include "KindManager.h"

#include <kzdriver/PrivacyManagers.h>

namespace kz {

// Photos and videos of the camera roll.
class PhotoManager : public KindManager<IPhotoManager, CScanFileInfo> {
public:
    explicit PhotoManager(SessionPtr session);

    ITask* LoadPhotoData() override { return loadTask(); }
    int GetCount() override { return count(); }
    int GetItem(CScanFileInfo** ppFile, int i) override;
    ITask* CreateEraseSelectedTask(std::vector<CScanFileInfo*> v, CCallBack* cb) override;

protected:
    void read(SqliteDb& db, const std::string& root, Gen& gen) override;
};

} // namespace kz
