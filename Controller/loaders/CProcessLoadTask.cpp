/*
 * Runs the steps shared by the data loaders and reads the address book for those that need names.
 * ProcessTask clears the kind's lists, starts the contacts if required, calls the loader's Load,
 * waits for the contacts, records the failure code and reports completion. The contacts are read
 * in two steps: LoadContactsLibrary runs the library's load on the calling thread, and
 * MakeContacts builds the records, on a second thread when a loader needs them beside its own
 * load. RunLoad collects failure codes in m_nFailCode, which the address book borrows for a
 * moment.
 */
#include "CProcessLoadTask.h"

#include <kzdriver/kzdriver.h>

#include <QDebug>

#include <cstring>
#include <system_error>

#include "CController.h"
#include "CGlobalData.h"

const char* const CProcessLoadTask::kAddressBookLoader = "CProcessLoadAddressBookTask";

// There is at most one entry per loader: a new code replaces the old one, and a later good load
// removes it.
void CProcessLoadTask::RecordFailure(const char* pszLoader, int nCode)
{
    QMap<QString, int>& obFailures = CGlobalData::GetInstance()->m_mapLoadFailure;
    if (nCode != 0)
        obFailures.insert(QLatin1String(pszLoader), nCode);
    else
        obFailures.remove(QLatin1String(pszLoader));
}

CProcessLoadTask::CProcessLoadTask(ReportFn pfnCallback, const char* pszName)
    : m_pfnCallback(pfnCallback)
    , m_pszName(pszName)
{
    ClearLoaderCancel();
}

void CProcessLoadTask::ProcessTask()
{
    qDebug() << __FILE__ << __LINE__ << "ProcessTask"
             << QString::fromLatin1(m_pszName) + "===>called";
    if (IsCancelled())
        return;
    // Without a device the task ends before ClearLists, so the store keeps what it had and the
    // completion function is not called.
    IPhoneScrubCore* pCore = CController::GetInstance()->GetFirstScrubCore();
    if (!pCore)
        return;
    ClearLists();
    m_nFailCode = 0;
    IPrivacyDataManager* pRoot = nullptr;
    pCore->GetPrivacyDataManager(&pRoot);
    // The book is read only when no earlier read has marked it loaded. It starts before Load so
    // that the records can be made while the library loads the kind itself.
    if (pRoot && NeedsContacts()
        && !CGlobalData::GetInstance()->m_obAddressBookManager.m_bContactLoaded)
        StartReadingContacts(pRoot);
    const LoadResult eLoad = pRoot ? Load(pRoot) : LR_DONE;
    // Load waits for the book where it needs it; a load that ended before
    // does here.
    if (WaitContacts() == LR_CANCELLED || eLoad == LR_CANCELLED)
        return;
    // the address book keeps its failure where it is read (ReadContacts)
    if (std::strcmp(m_pszName, kAddressBookLoader) != 0)
        RecordFailure(m_pszName, m_nFailCode);
    // The cancel is tested once more because a Load that does not test it, or finished just before
    // it, returns LR_DONE.
    if (!IsCancelled() && m_pfnCallback)
        m_pfnCallback();
}

bool CProcessLoadTask::RunLoad(ITask* pLoad)
{
    if (!pLoad)
        return false;
    // 0 loaded, -1 stopped or the device gone; any other value is the code of
    // a kind that could not be read
    const int nCode = pLoad->Run();
    // Only the first failing code is kept: after 5 and then 7, m_nFailCode is still 5.
    if (nCode != 0 && nCode != -1 && m_nFailCode == 0)
        m_nFailCode = nCode;
    // True means that the load object ran, not that it succeeded.
    return true;
}

IContactManager* CProcessLoadTask::LoadContactsLibrary(IPrivacyDataManager* pRoot)
{
    CAddressBookManager& obBook = CGlobalData::GetInstance()->m_obAddressBookManager;
    // The mark is taken away before the list is emptied and is set again only when the read ends,
    // so a cancelled read is repeated by the next loader that needs the book.
    obBook.m_bContactLoaded = false;
    obBook.m_obLContactInfo.clear();
    IContactManager* pManager = nullptr;
    pRoot->GetContactManager(&pManager);
    // the address book's failure is its own, not that of the kind read with it
    const int nKindCode = m_nFailCode;
    // RunLoad stores a code only while m_nFailCode is 0, so a code already held for the kind would
    // hide the book's. With 5 held and the book failing with 7, 7 is recorded for the book and 5
    // is put back.
    m_nFailCode = 0;
    const bool bRan = pManager && RunLoad(pManager->LoadContactData());
    RecordFailure(kAddressBookLoader, m_nFailCode);
    m_nFailCode = nKindCode;
    if (!bRan) {
        // The empty book counts as read, otherwise each later loader that needs contacts would try
        // again.
        obBook.m_bContactLoaded = true;
        return nullptr;
    }
    return pManager;
}

CProcessLoadTask::LoadResult CProcessLoadTask::MakeContacts(IContactManager* pManager, bool bIndex)
{
    CAddressBookManager& obBook = CGlobalData::GetInstance()->m_obAddressBookManager;
    // The records are gathered in a local list and reach the book in one assignment, also after a
    // cancel, when the list holds just the contacts made so far.
    QList<CONTACT_INFO> obLContacts;
    const LoadResult eResult = ForEachItem(pManager, true, [&obLContacts](CContact* pContact) {
        const QString strFirst = QString::fromStdString(pContact->strFirstName);
        const QString strLast = QString::fromStdString(pContact->strLastName);
        CONTACT_INFO stContact;
        // The space is added only between two names: "Ann" and "Lee" give "Ann Lee", "Ann" alone
        // stays "Ann", and with both empty the name is empty but the contact is still kept.
        if (!strFirst.isEmpty() && !strLast.isEmpty())
            stContact.strName = strFirst + QLatin1Char(' ') + strLast;
        else
            stContact.strName = strFirst.isEmpty() ? strLast : strFirst;
        stContact.bDeleted = pContact->nDeleted != 0;
        stContact.strCompany = QString::fromStdString(pContact->strCompany);
        for (const CContactPhone& stPhone : pContact->vecPhones)
            stContact.listPhone.append(
                CAddressBookManager::StripPhoneNumber(QString::fromStdString(stPhone.strNumber)));
        obLContacts.append(stContact);
    });
    obBook.m_obLContactInfo = obLContacts;
    obBook.m_bContactLoaded = eResult == LR_DONE;
    // Calling Index() here puts the work of building it on the thread that makes the records; a
    // partial book is not indexed.
    if (bIndex && eResult == LR_DONE)
        obBook.Index();
    return eResult;
}

CProcessLoadTask::LoadResult CProcessLoadTask::ReadContacts(IPrivacyDataManager* pRoot)
{
    IContactManager* pManager = LoadContactsLibrary(pRoot);
    return pManager ? MakeContacts(pManager, false) : LR_DONE;
}

void CProcessLoadTask::StartReadingContacts(IPrivacyDataManager* pRoot)
{
    IContactManager* pManager = LoadContactsLibrary(pRoot);
    if (!pManager)
        return;
    // The library's contacts are only read from here on; the book is not
    // touched on this thread until WaitContacts.
    try {
        // The thread uses this object for the cancel test, so the task has to live until the
        // future is collected, which ProcessTask does after Load. MakeContacts leaves m_nFailCode
        // alone, as RunLoad may be changing it on the other thread.
        m_futContacts = std::async(
            std::launch::async, [this, pManager] { return MakeContacts(pManager, true); });
    } catch (const std::system_error&) {
        // no thread to be had: made here
        m_eContacts = MakeContacts(pManager, true);
    }
}

CProcessLoadTask::LoadResult CProcessLoadTask::WaitContacts()
{
    // get() can be called only once and leaves the future invalid. Load and ProcessTask may both
    // wait, so the result is kept and the second call returns it. If no read was started, the
    // answer is the initial LR_DONE.
    if (m_futContacts.valid())
        m_eContacts = m_futContacts.get();
    return m_eContacts;
}
