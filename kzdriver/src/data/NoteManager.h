/*
 * Uses the stored note type directly as the public item, with attachments as a second list that
 * the generic manager keeps beside the notes.
 */
#pragma once

#include "KindManager.h"

#include <kzdriver/PrivacyManagers.h>

namespace kz {

// Notes with their pictures.
class NoteManager : public ListManager<INoteManager, CMemo, CMemo, NoteAttachment> {
public:
    explicit NoteManager(SessionPtr session);

    // Takes no callback, so this load sends no notifications and reports only through its return
    // code.
    ITask* LoadNoteData() override { return loadTask(); }
    std::vector<NoteAttachment*>* GetAttachmentList() override { return attachmentList(); }
    ITask* CreateEraseSelectedTask(std::vector<CMemo*> v, CCallBack* cb) override;
    ITask* CreateEraseDeletedTask(CCallBack* cb) override;
    ITask* CreateEraseAttachmentTask(std::vector<NoteAttachment*> v, CCallBack* cb) override;

protected:
    void read(SqliteDb& db, const std::string& root, Gen& gen) override;
};

} // namespace kz
