#pragma once

#include <QList>
#include <QString>

#include <vector>

#include "CProcessLoadTask.h"

struct NoteAttachment;
struct STNoteRecord;

// Notes, newest first, with their body parts, and the note attachments.
class CProcessLoadNoteTask final : public CProcessLoadTask {
public:
    explicit CProcessLoadNoteTask(ReportFn pfnCallback);

    // The body split at each U+FFFC into text and attachment parts (heap
    // objects for the caller); the j-th mark takes the j-th attachment.
    static QList<STNoteRecord*> SplitBody(
        const QString& strText, const std::vector<NoteAttachment*>& vecAttachments);

protected:
    void ClearLists() override;
    LoadResult Load(IPrivacyDataManager* pRoot) override;
};
