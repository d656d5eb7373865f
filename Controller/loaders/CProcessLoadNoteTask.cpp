/*
 * Refills the store's notes and its separate list of note attachments. For each memo Load settles
 * the body text, lets SplitBody cut it into text and attachment parts, and inserts the finished
 * note by time. A second pass then lists the attachments, choosing their paths with the same
 * attachmentPath that the body parts use. A cancel is honoured while the notes are read but not
 * during the attachment pass.
 */
#include "CProcessLoadNoteTask.h"

#include <kzdriver/kzdriver.h>

#include "CDeviceTime.h"
#include "CGlobalData.h"
#include "LoaderTools.h"

namespace {

const QString kNoteDatePattern = QStringLiteral("MM/dd/yyyy HH:mm:ss");

// strAltPath counts only when strPath is empty; with both empty the result is an empty string.
QString attachmentPath(const NoteAttachment& stAttachment)
{
    return QString::fromStdString(
        stAttachment.strPath.empty() ? stAttachment.strAltPath : stAttachment.strPath);
}

// The part is a plain heap object that passes to the caller. SplitBody uses nType 0 for text and 1
// for an attachment.
STNoteRecord* newPart(qint32 nType, const QString& strContent)
{
    auto* pPart = new STNoteRecord;
    pPart->nType = nType;
    pPart->strContent = strContent;
    return pPart;
}

} // namespace

CProcessLoadNoteTask::CProcessLoadNoteTask(ReportFn pfnCallback)
    : CProcessLoadTask(pfnCallback, "CProcessLoadNoteTask")
{
}

// Cuts the front off strRest at each mark until nothing is left. For "ab", a mark, then "c" with
// one attachment: nMark is 2, so "ab" becomes a text part, the attachment's path the second part,
// and the remaining "c" the third. Attachments beyond the number of marks get no part.
QList<STNoteRecord*> CProcessLoadNoteTask::SplitBody(
    const QString& strText, const std::vector<NoteAttachment*>& vecAttachments)
{
    QList<STNoteRecord*> listParts;
    QString strRest = strText;
    size_t j = 0;
    while (!strRest.isEmpty()) {
        // A single line break as the whole rest, for example after a closing attachment mark,
        // makes no text part; a body of just "\n" gives an empty list.
        if (strRest == QLatin1String("\n"))
            break;
        const int nMark = strRest.indexOf(QChar(0xFFFC));
        if (nMark < 0) {
            listParts.append(newPart(0, strRest));
            break;
        }
        // A mark at position 0, at the start or right after another mark, has no text before it,
        // so no empty text part is made.
        if (nMark > 0)
            listParts.append(newPart(0, strRest.left(nMark)));
        // A mark with no attachment left, or with a null entry, still makes a part with an empty
        // path, so the order of the parts follows the body.
        const NoteAttachment* pAttachment = j < vecAttachments.size() ? vecAttachments[j] : nullptr;
        listParts.append(newPart(1, pAttachment ? attachmentPath(*pAttachment) : QString()));
        // The +1 drops the mark itself; without it the same mark would be found again and the loop
        // would not end.
        strRest = strRest.mid(nMark + 1);
        ++j;
    }
    return listParts;
}

void CProcessLoadNoteTask::ClearLists()
{
    CGlobalData* pData = CGlobalData::GetInstance();
    pData->ClearNoteInfo();
    pData->m_obLNoteAttachment.clear();
}

CProcessLoadTask::LoadResult CProcessLoadNoteTask::Load(IPrivacyDataManager* pRoot)
{
    CGlobalData* pData = CGlobalData::GetInstance();
    INoteManager* pManager = nullptr;
    pRoot->GetNoteManager(&pManager);
    if (!pManager || !RunLoad(pManager->LoadNoteData()))
        return LR_DONE;
    const LoadResult eResult = ForEachItem(pManager, true, [pData](CMemo* pMemo) {
        STNoteSession stNote;
        stNote.llId = reinterpret_cast<quint64>(pMemo);
        stNote.strTitle = QString::fromStdString(pMemo->strTitle);
        QString strText = QString::fromStdString(pMemo->strText);
        // A note without text takes its title as body, so title "List" with empty text gives the
        // content "List" and one text part. With both empty the note is left out.
        if (strText.isEmpty()) {
            if (stNote.strTitle.isEmpty())
                return;
            strText = stNote.strTitle;
        }
        stNote.strContent = strText;
        // The sort key is nTime2, the time shown in strTime, and not nTime1, which is shown in
        // strDate.
        stNote.tmTime = pMemo->nTime2;
        stNote.strDate = CDeviceTime::ToText(pMemo->nTime1, kNoteDatePattern);
        stNote.strTime = CDeviceTime::ToText(pMemo->nTime2, kNoteDatePattern);
        stNote.bDeleted = pMemo->nDeleted != 0;
        stNote.listRecord = SplitBody(strText, pMemo->vecAttachments);
        InsertNewestFirst(pData->m_obLNoteInfo, stNote,
            [](const STNoteSession& stRecord) { return stRecord.tmTime; });
    });
    if (eResult == LR_CANCELLED)
        return eResult;
    return ForEachElement(
        pManager->GetAttachmentList(), false, [pData](NoteAttachment* pAttachment) {
            STNoteAttachment stEntry;
            stEntry.llId = reinterpret_cast<quint64>(pAttachment);
            stEntry.strPath = attachmentPath(*pAttachment);
            stEntry.strName = QString::fromStdString(pAttachment->strFileName);
            stEntry.dTime = pAttachment->dTime;
            pData->m_obLNoteAttachment.append(stEntry);
        });
}
