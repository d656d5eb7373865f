#pragma once

#include "CProcessTask.h"

#include <future>

class IContactManager;
class IPrivacyDataManager;

// Base of the data loaders. ProcessTask runs the steps every loader shares:
// nothing without a device or after a cancel; the kind's lists are emptied,
// then refilled from the device's data root; the completion function runs
// at the end unless the load was cancelled. A kind whose manager or load
// object is missing ends with empty lists and its completion all the same.
// A kind that the library could not read ends the same way, with the
// library's code in CGlobalData::m_mapLoadFailure under the loader's name.
class CProcessLoadTask : public CProcessTask {
public:
    using ReportFn = void (*)();

    void ProcessTask() final;

    // The name the address book's failure is kept under.
    static const char* const kAddressBookLoader;

protected:
    CProcessLoadTask(ReportFn pfnCallback, const char* pszName);

    enum LoadResult {
        LR_DONE,
        LR_CANCELLED,
    };

    // Empties the kind's lists in the store.
    virtual void ClearLists() = 0;
    // Reads the kind from the data root into the store.
    virtual LoadResult Load(IPrivacyDataManager* pRoot) = 0;
    // Messages and call history name their numbers from the address book.
    virtual bool NeedsContacts() const { return false; }

    // Reads the address book of the current analysis into the store and
    // marks it read; a cancelled read leaves it unmarked.
    LoadResult ReadContacts(IPrivacyDataManager* pRoot);
    // The same for a loader that names numbers (NeedsContacts): the library's
    // load runs here, the records and the number index are made on a thread
    // of their own meanwhile. Until WaitContacts the book is not to be read;
    // it returns LR_CANCELLED when a cancel cut the book short.
    void StartReadingContacts(IPrivacyDataManager* pRoot);
    LoadResult WaitContacts();

    // Keeps (or, for 0, drops) the failure of a loader's kind.
    static void RecordFailure(const char* pszLoader, int nCode);
    // Runs a load object; false when the library handed out none. A code of
    // a kind that could not be read is kept for the kind.
    bool RunLoad(ITask* pLoad);

    // Calls fn(item) for every non-null item of a library list, testing the
    // cancel before each one when bTestCancel is set.
    template <class List, class Fn> LoadResult ForEachItem(List* pList, bool bTestCancel, Fn fn)
    {
        const int nCount = pList->GetCount();
        for (int i = 0; i < nCount; ++i) {
            if (bTestCancel && IsCancelled())
                return LR_CANCELLED;
            if (auto* pItem = pList->GetItem(i))
                fn(pItem);
        }
        return LR_DONE;
    }

    // The same for a library vector of pointers (attachment lists).
    template <class Vector, class Fn>
    LoadResult ForEachElement(const Vector* pVector, bool bTestCancel, Fn fn)
    {
        if (!pVector)
            return LR_DONE;
        for (auto* pElement : *pVector) {
            if (bTestCancel && IsCancelled())
                return LR_CANCELLED;
            if (pElement)
                fn(pElement);
        }
        return LR_DONE;
    }

private:
    // The library's load of the address book; its manager, or null when
    // there is nothing to read (the book is then marked read).
    IContactManager* LoadContactsLibrary(IPrivacyDataManager* pRoot);
    // The book's records from the library's contacts; with bIndex also the
    // number index.
    LoadResult MakeContacts(IContactManager* pManager, bool bIndex);

    ReportFn m_pfnCallback;
    const char* m_pszName;
    int m_nFailCode = 0;
    std::future<LoadResult> m_futContacts;
    LoadResult m_eContacts = LR_DONE;
};
