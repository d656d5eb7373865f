/*
 * Runs a data load in a fixed order: clear the old lists, read the contacts if the load needs them
 * and they are not yet loaded, let the subclass load its records, then report. A cancel at any of
 * these steps ends the task without a report. The contacts stay in the global address book, so
 * later loads can use them again.
 */
#include "CProcessLoadTask.h"

#include <kzdriver/kzdriver.h>

#include <QDebug>

#include "CController.h"
#include "CGlobalData.h"

CProcessLoadTask::CProcessLoadTask(ReportFn pfnCallback, const char* pszName)
    : m_pfnCallback(pfnCallback)
    , m_pszName(pszName)
{
    // Done on construction and not in ProcessTask, so that a cancel made while the task waits to
    // run is not wiped out.
    ClearLoaderCancel();
}

void CProcessLoadTask::ProcessTask()
{
    qDebug() << __FILE__ << __LINE__ << "ProcessTask"
             << QString::fromLatin1(m_pszName) + "===>called";
    // Leaving before ClearLists keeps the earlier results.
    if (IsCancelled())
        return;
    IPhoneScrubCore* pCore = CController::GetInstance()->GetFirstScrubCore();
    if (!pCore)
        return;
    ClearLists();
    IPrivacyDataManager* pRoot = nullptr;
    pCore->GetPrivacyDataManager(&pRoot);
    if (pRoot && NeedsContacts()) {
        CAddressBookManager& obBook = CGlobalData::GetInstance()->m_obAddressBookManager;
        if (!obBook.m_bContactLoaded && ReadContacts(pRoot) == LR_CANCELLED)
            return;
    }
    if (pRoot && Load(pRoot) == LR_CANCELLED)
        return;
    // Asked once more because a cancel may arrive after the last record. A missing data manager
    // does not stop the report; the lists are then simply empty.
    if (!IsCancelled() && m_pfnCallback)
        m_pfnCallback();
}

bool CProcessLoadTask::RunLoad(ITask* pLoad)
{
    if (!pLoad)
        return false;
    pLoad->Run();
    return true;
}

CProcessLoadTask::LoadResult CProcessLoadTask::ReadContacts(IPrivacyDataManager* pRoot)
{
    CAddressBookManager& obBook = CGlobalData::GetInstance()->m_obAddressBookManager;
    obBook.m_bContactLoaded = false;
    obBook.m_obLContactInfo.clear();
    IContactManager* pManager = nullptr;
    pRoot->GetContactManager(&pManager);
    if (!pManager || !RunLoad(pManager->LoadContactData())) {
        // No contacts to read also counts as loaded, so the next load does not try again.
        obBook.m_bContactLoaded = true;
        return LR_DONE;
    }
    const LoadResult eResult = ForEachItem(pManager, true, [&obBook](CContact* pContact) {
        const QString strFirst = QString::fromStdString(pContact->strFirstName);
        const QString strLast = QString::fromStdString(pContact->strLastName);
        CONTACT_INFO stContact;
        // The space is added only between two non-empty parts; with one part missing the other
        // stands alone.
        if (!strFirst.isEmpty() && !strLast.isEmpty())
            stContact.strName = strFirst + QLatin1Char(' ') + strLast;
        else
            stContact.strName = strFirst.isEmpty() ? strLast : strFirst;
        stContact.bDeleted = pContact->nDeleted != 0;
        stContact.strCompany = QString::fromStdString(pContact->strCompany);
        for (const CContactPhone& stPhone : pContact->vecPhones)
            stContact.listPhone.append(
                CAddressBookManager::StripPhoneNumber(QString::fromStdString(stPhone.strNumber)));
        obBook.m_obLContactInfo.append(stContact);
    });
    // A cancelled read leaves a partial list marked as not loaded, so the next read clears it and
    // starts over.
    obBook.m_bContactLoaded = eResult == LR_DONE;
    return eResult;
}
