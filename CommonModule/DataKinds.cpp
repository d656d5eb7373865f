/*
 * Keeps one table with a row per kind of data, tying together its keys and texts, box and slots,
 * record lists, detail view, erase call and erase report. The table is built on the first look-up
 * by chaining setters on KindRow objects and isn't changed afterwards. Rows hold pointers to
 * members and functions instead of objects, so the page is passed in at each use and lists are
 * read as they stand at that moment. Callers find a row by kind or by key, and walk the kinds
 * through the order lists at the end, two of which depend on the mode.
 */
#include "DataKinds.h"

#include "BookMarkView.h"
#include "CImageShowWid.h"
#include "CStrangeCheckbox.h"
#include "CTaskCallback.h"
#include "CallLogView.h"
#include "CallendarView.h"
#include "ContactView.h"
#include "DeviceRestartView.h"
#include "KZScanResultView.h"
#include "KZWechatView.h"
#include "KzOtherappView.h"
#include "MessageView.h"
#include "Note.h"
#include "PhotoView.h"
#include "SafariCache.h"
#include "SafariCookie.h"
#include "SafariHistory.h"
#include "VoiceMemos.h"

#include <algorithm>
#include <array>
#include <type_traits>

namespace {

// Declared but not defined, so a template argument that isn't a pointer to member fails to
// compile.
template <class M> struct MemberTraits;
// Takes the class out of a pointer to member: for &CGlobalData::m_obLSmsSession, Owner is
// CGlobalData. ListOf uses it to choose the object that holds the list. The type names the class
// that declares the member, so a list inherited from a base class would give that base as Owner
// and need its own branch there.
template <class C, class T> struct MemberTraits<T C::*> {
    using Owner = C;
};

// The handle and the tick of a record; the chat-app conversations name them
// their own way.
template <class Record> quint64 recordId(const Record& stRecord)
{
    return stRecord.llId;
}
// A plain function wins over a template when both fit equally well, so OTHER_APP records come here
// without any change at the callers.
quint64 recordId(const OTHER_APP& stRecord)
{
    return stRecord.nID;
}
// Returns a reference to the stored flag and not its value, so a visitor that takes it by
// reference can change the tick in the record itself.
template <class Record> bool& recordTick(Record& stRecord)
{
    return stRecord.bChecked;
}
bool& recordTick(OTHER_APP& stRecord)
{
    return stRecord.bIsChecked;
}

} // namespace

// Builds the rows. A friend of the scan page and of the erase wait page: the
// rows point to their members, and the view makers place views on the page.
struct DataKindTable {
    using V = KZScanResultView;
    using R = DeviceRestartView;
    using H = CTaskCallback;
    using C = CController;
    using Row = DataKinds::Row;
    using Records = DataKinds::Records;
    using RecordVisitor = DataKinds::RecordVisitor;

    // Gives the first row of the table. The rows lie in ScanKind order, so the kind serves as the
    // index.
    static const Row* Rows();

    // ---- record lists ----

    // The list a member names: of the result store, of its address book, or
    // of the page (null without a page).
    template <auto pList> static auto* ListOf(V* pPage)
    {
        using Owner = typename MemberTraits<decltype(pList)>::Owner;
        CGlobalData* pStore = CGlobalData::GetInstance();
        // The branch is chosen at compile time and the others are dropped. A plain if wouldn't
        // compile, because a member of the page can't be applied to the store. Without a page only
        // the page's own lists give null; lists of the store and the address book are still found.
        if constexpr (std::is_same<Owner, V>::value)
            return pPage ? &(pPage->*pList) : nullptr;
        else if constexpr (std::is_same<Owner, CAddressBookManager>::value)
            return &(pStore->m_obAddressBookManager.*pList);
        else
            return &(pStore->*pList);
    }

    // The second parameter is unused, as these lists have no accounts; it is there to match
    // pfnCount, which the WeChat lists call with an account index. A page list without a page
    // counts as 0.
    template <auto pList> static int CountOf(V* pPage, int)
    {
        const auto* pRecords = ListOf<pList>(pPage);
        return pRecords ? pRecords->size() : 0;
    }

    // Walks the records by reference, so the ticks handed out are those in the list and not in a
    // copy. A page list without a page gives no visits. The visitor must not add or remove records
    // of this list, as that would break the running loop.
    template <auto pList> static void VisitOf(V* pPage, int, const RecordVisitor& fnVisit)
    {
        if (auto* pRecords = ListOf<pList>(pPage)) {
            for (auto& stRecord : *pRecords)
                fnVisit(recordId(stRecord), recordTick(stRecord));
        }
    }

    // A list whose records the page ticks.
    template <auto pList> static Records Ticked()
    {
        // Taking the address of VisitOf makes the compiler build it for this list. The record type
        // therefore has to offer llId and bChecked, or have its own overloads of recordId and
        // recordTick.
        Records stRecords;
        stRecords.pfnCount = &CountOf<pList>;
        stRecords.pfnVisit = &VisitOf<pList>;
        return stRecords;
    }

    // A list the page only counts.
    template <auto pList> static Records Counted()
    {
        // pfnVisit is left unset, so the records can't be walked and their type needs neither a
        // handle nor a tick. The three kinds listed this way, contacts, bookmarks and voice memos,
        // are posted with PostAll, which passes no ids.
        Records stRecords;
        stRecords.pfnCount = &CountOf<pList>;
        return stRecords;
    }

    // Passes no page, so it is of use only for lists of the store or its address book; a page list
    // would give 0 here. Having no parameters, it fits what PostAtMost takes.
    template <auto pList> static int StoreCount() { return CountOf<pList>(nullptr, 0); }

    // The conversations of each WeChat account of the store.
    static Records WeChatSessions()
    {
        Records stRecords;
        // An index outside the account list counts as 0. The size includes null entries, which the
        // visit below skips: with three entries, one of them null, the count is 3 but two sessions
        // are visited.
        stRecords.pfnCount = [](V*, int nAccount) {
            const QList<WeChatAccount>& obLAccounts
                = CGlobalData::GetInstance()->m_obLWeChatAccount;
            return nAccount >= 0 && nAccount < obLAccounts.size()
                ? int(obLAccounts.at(nAccount).vecSession.size())
                : 0;
        };
        stRecords.pfnVisit = [](V*, int nAccount, const RecordVisitor& fnVisit) {
            QList<WeChatAccount>& obLAccounts = CGlobalData::GetInstance()->m_obLWeChatAccount;
            if (nAccount < 0 || nAccount >= obLAccounts.size())
                return;
            // The account holds pointers to its sessions, so a changed tick lands in the session
            // object itself.
            for (WeChatSession* pSession : obLAccounts[nAccount].vecSession) {
                if (pSession)
                    fnVisit(pSession->llId, pSession->bChecked);
            }
        };
        stRecords.pfnAccounts
            = [](V*) { return int(CGlobalData::GetInstance()->m_obLWeChatAccount.size()); };
        // Count and visit check the index, but this doesn't: callers have to keep nAccount between
        // 0 and the number of accounts less one.
        stRecords.pfnAccountId = [](V*, int nAccount) {
            return CGlobalData::GetInstance()->m_obLWeChatAccount.at(nAccount).llId;
        };
        return stRecords;
    }

    // The page's WeChat attachments of each account.
    static const WeChatAccountAttachment* AttachmentEntry(V* pPage, int nAccount)
    {
        // Null covers both a missing page and an index out of range, so callers need one check.
        // The index is that of the page's entries; the account it belongs to is named by
        // llAccountId.
        if (!pPage || nAccount < 0 || nAccount >= pPage->m_obLWeChatAttachPhoto.size())
            return nullptr;
        return &pPage->m_obLWeChatAttachPhoto.at(nAccount);
    }

    static Records WeChatAttachments()
    {
        Records stRecords;
        stRecords.pfnCount = [](V* pPage, int nAccount) {
            const WeChatAccountAttachment* pEntry = AttachmentEntry(pPage, nAccount);
            return pEntry ? int(pEntry->listPhoto.size()) : 0;
        };
        stRecords.pfnVisit = [](V* pPage, int nAccount, const RecordVisitor& fnVisit) {
            if (!AttachmentEntry(pPage, nAccount))
                return;
            // AttachmentEntry returns a const entry, so the list is reached again through
            // operator[] to hand out ticks that can be changed.
            for (PHOTO_INFO& stPhoto : pPage->m_obLWeChatAttachPhoto[nAccount].listPhoto)
                fnVisit(stPhoto.llId, stPhoto.bChecked);
        };
        stRecords.pfnAccounts
            = [](V* pPage) { return pPage ? int(pPage->m_obLWeChatAttachPhoto.size()) : 0; };
        // Uses the entry without testing it for null, so the page must be there and nAccount must
        // be below what pfnAccounts returns.
        stRecords.pfnAccountId
            = [](V* pPage, int nAccount) { return AttachmentEntry(pPage, nAccount)->llAccountId; };
        return stRecords;
    }

    // The same, as the erase walks them: each entry goes to the account it
    // names, and only with messages that account holds.
    static Records WeChatAttachmentsHeld()
    {
        // Starts from the plain attachment records and replaces only the visit. The count and the
        // account ids still describe the page's entries, so the count can be larger than the
        // number of records visited.
        Records stRecords = WeChatAttachments();
        stRecords.pfnVisit = [](V* pPage, int nAccount, const RecordVisitor& fnVisit) {
            const WeChatAccountAttachment* pEntry = AttachmentEntry(pPage, nAccount);
            if (!pEntry)
                return;
            const QList<WeChatAttachmentAccount>& obLStore
                = CGlobalData::GetInstance()->m_obLWeChatAttachment;
            // The store's account is looked up by id, not by index. If the store has no account
            // with that id, none of the entry's photos is visited.
            auto itAccount = std::find_if(obLStore.begin(), obLStore.end(),
                [pEntry](const WeChatAttachmentAccount& stAccount) {
                    return stAccount.llId == pEntry->llAccountId;
                });
            if (itAccount == obLStore.end())
                return;
            // operator[] may detach a shared list and leave pEntry pointing into the old copy, so
            // pEntry isn't used from here on.
            for (PHOTO_INFO& stPhoto : pPage->m_obLWeChatAttachPhoto[nAccount].listPhoto) {
                // A photo's llId is compared with the address of the message object, taken as a
                // number, so only that very object matches and not one with equal content. With
                // photo ids 10, 20 and 30 and messages at 10 and 30, the visitor gets 10 and 30.
                // Each photo searches the messages from the start, so the work grows with photos
                // times messages.
                const bool bHeld = std::any_of(itAccount->listAttachMessage.begin(),
                    itAccount->listAttachMessage.end(), [&stPhoto](IWechat* pMessage) {
                        return reinterpret_cast<quint64>(pMessage) == stPhoto.llId;
                    });
                if (bHeld)
                    fnVisit(stPhoto.llId, stPhoto.bChecked);
            }
        };
        return stRecords;
    }

    // ---- detail views ----

    // The page's view of a kind, and its freeing.
    template <auto pMember> static QWidget* ViewOf(V& page) { return page.*pMember; }

    // Deleting a null view does nothing, so this may be called for a kind that was never opened.
    // Setting the member back to null makes the next open build a new view instead of using the
    // freed one.
    template <auto pMember> static void DropView(V& page)
    {
        delete (page.*pMember);
        page.*pMember = nullptr;
    }

    // The record view of a kind: created on first use on the kind's list,
    // wired to the kind's box both ways and filled; then shown.
    template <auto pMember, auto pList, int nAppType = -1>
    static void OpenRecordView(V& page, const Row& stRow)
    {
        // A reference to the page's own pointer: assigning the new view below stores it in the
        // page, where ViewOf and DropView find it.
        auto*& pView = page.*pMember;
        using View = std::remove_reference_t<decltype(*pView)>;
        if (!pView) {
            // A chat app's view takes its app type as an extra first argument. The choice is made
            // at compile time, since a view class that has only one of the two constructors
            // wouldn't compile with the other call.
            if constexpr (nAppType >= 0)
                pView = new View(nAppType, page.m_nMode, ListOf<pList>(&page), page.ui.widget_2);
            else
                pView = new View(page.m_nMode, ListOf<pList>(&page), page.ui.widget_2);
            page.PlaceView(pView);
            // Both connections are made once, when the view is created; making them at each open
            // would run the slots several times for one signal. They come before the load, so a
            // signal sent while the view fills already reaches the box.
            QObject::connect(
                pView, QOverload<int>::of(&View::checkCheckSignal), &page, stRow.pfnSync);
            QObject::connect(&page, stRow.pfnChanged, pView,
                QOverload<bool>::of(&View::receiveLeftCheckBoxState));
            // A view opened while the loads report must not hold the page up.
            pView->SetBuildInTurns(true);
            pView->LoadStartData();
        }
        // On later opens this is the only step: the view keeps its contents and isn't loaded
        // again.
        pView->show();
    }

    // An attachment grid of a kind's box, created on first use.
    static void ShowAttachmentView(
        V& page, const Row& stRow, PhotoView*& pView, QList<PHOTO_INFO>* pList)
    {
        if (!pView) {
            pView = new PhotoView(page.m_nMode, pList, page.ui.widget_2);
            page.PlaceView(pView);
            QObject::connect(
                pView, QOverload<int>::of(&PhotoView::checkCheckSignal), &page, stRow.pfnSync);
            QObject::connect(&page, stRow.pfnChanged, pView,
                QOverload<bool>::of(&PhotoView::receiveLeftCheckBoxState));
            // The connection only passes on later changes, so a new grid is given the box's
            // present state here. A box that doesn't exist counts as unchecked.
            CStrangeCheckbox* pBox = page.*stRow.pBox;
            pView->RefreshCheckBoxInit(pBox && pBox->IsChecked());
        }
        pView->show();
    }

    template <PhotoView* V::*pMember, auto pList>
    static void OpenAttachmentView(V& page, const Row& stRow)
    {
        // Fixes member and list at compile time, which leaves a function with the signature
        // pfnOpenView needs. The view pointer is passed by reference so that the shared function
        // can fill the page's member.
        ShowAttachmentView(page, stRow, page.*pMember, ListOf<pList>(&page));
    }

    // The first account's WeChat attachments.
    static void OpenWechatAttachments(V& page, const Row& stRow)
    {
        // With no accounts, nothing is created or shown. The grid receives the address of a list
        // inside the first entry, and that address is good only while the entry stays in place.
        if (!page.m_obLWeChatAttachPhoto.isEmpty())
            ShowAttachmentView(page, stRow, page.m_pWechatAttachmentView,
                &page.m_obLWeChatAttachPhoto.first().listPhoto);
    }

    static void OpenVoiceMemos(V& page, const Row& stRow)
    {
        VoiceMemos*& pView = page.m_pVoiceMemosView;
        if (!pView) {
            pView = new VoiceMemos(
                page.m_nMode, &CGlobalData::GetInstance()->m_obLVoiceMemo, page.ui.widget_2);
            page.PlaceView(pView);
            QObject::connect(pView, &VoiceMemos::checkCheckSignal, &page, stRow.pfnSync);
            QObject::connect(&page, stRow.pfnChanged, pView, &VoiceMemos::receiveLeftCheckBoxState);
            pView->ShowAllVoiceMemo();
            // A new view loads its data in any case; an existing one loads again only when it
            // reports a change, so reopening an unchanged page costs no reload.
            pView->LoadChangedData();
        } else if (pView->DataIsChange()) {
            pView->LoadChangedData();
        }
        pView->show();
    }

    static void OpenPhotos(V& page, const Row& stRow)
    {
        CImageShowWid*& pView = page.m_pImageShowWid;
        if (!pView) {
            pView = new CImageShowWid(
                page.m_nMode, &CGlobalData::GetInstance()->m_obLPhotoInfo, page.ui.widget_2);
            page.PlaceView(pView);
            QObject::connect(&page, stRow.pfnChanged, pView, &CImageShowWid::slotCheckBoxSelectAll);
            QObject::connect(pView, &CImageShowWid::SlotStateChanged, &page, stRow.pfnSync);
            // The state of the box is handed over before InitData, so the view already has it when
            // its data is set up. A missing box counts as unchecked.
            CStrangeCheckbox* pBox = page.*stRow.pBox;
            pView->RefreshCheckBoxInit(pBox && pBox->IsChecked());
            pView->InitData();
        }
        pView->show();
    }

    // The first account's conversations; the box's state goes to them when
    // the view is made.
    static void OpenWechat(V& page, const Row& stRow)
    {
        if (!page.m_pWechatView) {
            // The view is stored in the page before the click slot is called below, so the slot
            // finds m_pWechatView already set.
            page.m_pWechatView = page.CreateWechatView(0);
            page.m_pWechatView->show();
            // Runs the box's own click slot to pass its state on. A partly checked box counts as
            // true here, since only Qt::Unchecked gives false; a missing box gives false as well.
            CStrangeCheckbox* pBox = page.*stRow.pBox;
            (page.*stRow.pfnClick)(pBox && pBox->checkState() != Qt::Unchecked);
        }
        page.m_pWechatView->show();
    }
};

namespace {

using Row = DataKinds::Row;
using Records = DataKinds::Records;

// One row, field group by field group.
class KindRow {
public:
    // The kind decides which place the finished row takes in the table, wherever the entry is
    // written.
    explicit KindRow(DataKinds::ScanKind eKind) { m_stRow.eKind = eKind; }

    // Stores the pointers without copying the texts, so they have to last as long as the table, as
    // string literals do. pszKey is what KindOfTreeKey compares, so changing it changes the
    // look-up, while pszName is text for translation and may contain a line break. Two kinds can
    // name the same loader, as messages and their attachments do.
    KindRow& Node(
        const char* pszKey, const char* pszName, const char* pszStem, const char* pszLoader)
    {
        m_stRow.pszKey = pszKey;
        m_stRow.pszName = pszName;
        m_stRow.pszStem = pszStem;
        m_stRow.pszLoader = pszLoader;
        return *this;
    }

    // These are pointers to members, so one row serves whichever page is passed in later.
    // pfnChanged leads from the box to the view and pfnSync from the view to the box. WeChat
    // passes null for pfnSync, so it can't use the shared openers, which connect it. An attachment
    // kind shares pReported with the kind it belongs to, because one loader serves both.
    KindRow& Box(CStrangeCheckbox* KZScanResultView::*pBox,
        void (KZScanResultView::*pfnClick)(bool), void (KZScanResultView::*pfnChanged)(bool),
        void (KZScanResultView::*pfnSync)(int), bool KZScanResultView::*pReported,
        DataKinds::BeforeEnd eBeforeEnd = DataKinds::BE_IGNORE)
    {
        m_stRow.pBox = pBox;
        m_stRow.pfnClick = pfnClick;
        m_stRow.pfnChanged = pfnChanged;
        m_stRow.pfnSync = pfnSync;
        m_stRow.pReported = pReported;
        m_stRow.eBeforeEnd = eBeforeEnd;
        return *this;
    }

    // Sets the kind's basic records. PostSource falls back on them when no separate source for
    // posting applies.
    KindRow& List(const Records& stRecords)
    {
        m_stRow.stRecords = stRecords;
        return *this;
    }

    // A view of its own: made by pfnOpen into the page's member.
    template <auto pMember>
    KindRow& View(DataType eView, void (*pfnOpen)(KZScanResultView&, const Row&))
    {
        // Opening, finding and dropping must all deal with the same page member. RecordView and
        // AttachmentView see to that by passing pMember to both sides; an entry that calls View
        // directly has to name an opener that fills the same member.
        m_stRow.eView = eView;
        m_stRow.pfnOpenView = pfnOpen;
        m_stRow.pfnView = &DataKindTable::ViewOf<pMember>;
        m_stRow.pfnDropView = &DataKindTable::DropView<pMember>;
        return *this;
    }

    // A record view on the list pList (a chat app's with its app type).
    template <auto pMember, auto pList, int nAppType = -1> KindRow& RecordView(DataType eView)
    {
        return View<pMember>(eView, &DataKindTable::OpenRecordView<pMember, pList, nAppType>);
    }

    // An attachment grid on the list pList.
    template <auto pMember, auto pList> KindRow& AttachmentView(DataType eView)
    {
        return View<pMember>(eView, &DataKindTable::OpenAttachmentView<pMember, pList>);
    }

    // ePost tells which of the three post pointers is filled, so a row gets one of PostIds,
    // PostAll and PostAccounts. A second one would overwrite both ePost and the key. pszEraseKey
    // is separate from the tree key, and the two often differ.
    KindRow& PostIds(const char* pszKey,
        bool (CController::*pfnPost)(ERASE_TYPE, const DataKinds::IdList&),
        DataKinds::DeletedIds eDeleted = DataKinds::DI_IDS)
    {
        m_stRow.pszEraseKey = pszKey;
        m_stRow.ePost = DataKinds::PS_IDS;
        m_stRow.pfnPostIds = pfnPost;
        m_stRow.eDeletedIds = eDeleted;
        return *this;
    }

    // The call takes no ids, so the category is posted as a whole and needs no pfnVisit. That is
    // why it works with records that are only counted.
    KindRow& PostAll(const char* pszKey, bool (CController::*pfnPost)())
    {
        m_stRow.pszEraseKey = pszKey;
        m_stRow.ePost = DataKinds::PS_ALL;
        m_stRow.pfnPostAll = pfnPost;
        return *this;
    }

    // Posted whatever the tree shows, one list of ids per account.
    KindRow& PostAccounts(const char* pszKey,
        bool (CController::*pfnPost)(ERASE_TYPE, const DataKinds::AccountIdMap&),
        DataKinds::DeletedIds eDeleted = DataKinds::DI_IDS)
    {
        m_stRow.pszEraseKey = pszKey;
        m_stRow.ePost = DataKinds::PS_ACCOUNTS;
        m_stRow.pfnPostAccounts = pfnPost;
        m_stRow.eDeletedIds = eDeleted;
        // The other two Post setters leave this flag alone. It matters for WeChat attachments in
        // the deleted mode: they are in that mode's posting order but have no node in its tree.
        m_stRow.bPostByBox = false;
        return *this;
    }

    // Replaces the List records for posting only; stRecords keeps its own count and visit. It
    // applies in both modes, unless PostDeletedFrom gives a source for ET_DELETED, which then goes
    // first.
    KindRow& PostFrom(const Records& stBoth)
    {
        m_stRow.stPostSource = stBoth;
        return *this;
    }

    // Applies in ET_DELETED alone; PostSource ignores it in other modes.
    KindRow& PostDeletedFrom(const Records& stDeleted)
    {
        m_stRow.stDeletedSource = stDeleted;
        return *this;
    }

    // The walk covers at most that many records.
    KindRow& PostAtMost(int (*pfnLimit)())
    {
        // Keeps a function and not a number, because the table is built once while the list behind
        // the limit can change later. Viber, LINE and Kik take the limit from a store list, though
        // their List records belong to the page: with 5 records on the page and 3 in the store
        // list, the walk covers at most 3.
        m_stRow.pfnPostLimit = pfnLimit;
        return *this;
    }

    // pszSlot: the slot's name for the log; null for a report that writes
    // no line.
    KindRow& Wait(void (CTaskCallback::*pfnSignal)(int, int), bool DeviceRestartView::*pFlag,
        void (DeviceRestartView::*pfnSlot)(int, int), const char* pszSlot)
    {
        // The signal belongs to the task callback, the flag and the slot to the erase wait page.
        // Contacts, calendar, bookmarks and voice memos pass null for the slot's name.
        m_stRow.pfnEraseSignal = pfnSignal;
        m_stRow.pWaitFlag = pFlag;
        m_stRow.pfnWaitSlot = pfnSlot;
        m_stRow.pszWaitSlot = pszSlot;
        return *this;
    }

    // The cell's name is separate from the node's name and is translated in another context, so
    // renaming a kind can mean changing both texts.
    KindRow& Cell(const char* pszIcon, const char* pszName)
    {
        m_stRow.pszCellIcon = pszIcon;
        m_stRow.pszCellName = pszName;
        return *this;
    }

    const Row& Get() const { return m_stRow; }

private:
    // A setter that isn't called leaves its fields as Row starts them. PostSource depends on this:
    // it asks whether the optional sources were set at all.
    Row m_stRow;
};

// QT_TRANSLATE_NOOP yields the source text itself, so the rows hold untranslated text. Code that
// shows it has to translate it with the same context, KZScanResultView for nodes and CEraseDataWid
// for cells.
#define KZ_NODE(text) QT_TRANSLATE_NOOP("KZScanResultView", text)
#define KZ_CELL(text) QT_TRANSLATE_NOOP("CEraseDataWid", text)

} // namespace

// The page's members are named here because DataKindTable is a friend of the page; KindRow only
// receives the pointers and needs no access of its own. Many of them have the same type, so the
// compiler can't tell when a box, signal or flag of another kind is put into a row. Compare all
// fields of an entry when copying one.
const Row* DataKindTable::Rows()
{
    using K = DataKinds;
    using S = CGlobalData;
    using A = CAddressBookManager;
    // A local static is set up once, on the first call, and a second thread arriving meanwhile
    // waits until it is done. The table is const from then on, so references into it stay good
    // until the program ends.
    static const std::array<Row, K::SK_COUNT> kRows = [] {
        // Kinds are posted in three ways: contacts, bookmarks and voice memos as a whole, the two
        // WeChat kinds per account, and the others by ids. No setter reads what another has set,
        // so their order within an entry is free.
        const KindRow kinds[] = {
            KindRow(K::SK_MSG)
                .Node("Message", KZ_NODE("Message"), "message", "CProcessLoadSMSTask")
                .Box(&V::msgBox, &V::SlotCheckBoxChangeMessage, &V::checkBoxChangeMessageSignal,
                    &V::synchronizeMsgCheckSlot, &V::m_bMsgScanFinished)
                .List(Ticked<&S::m_obLSmsSession>())
                .RecordView<&V::m_pMessageView, &S::m_obLSmsSession>(DATA_MSG)
                .PostIds("Message", &C::PostEraseSMSDataTask, K::DI_NONE)
                .Wait(&H::signalEraseSMSData, &R::m_EraseMsgFinished, &R::slotEraseMsgFinished,
                    "slotEraseMsgFinished")
                .Cell("erase_scan_message.png", KZ_CELL("Message")),
            KindRow(K::SK_SMS_ATTACH)
                .Node("SMS Attachment", KZ_NODE("Message \nAttachment"), "message",
                    "CProcessLoadSMSTask")
                .Box(&V::msgAttachmentBox, &V::SlotCheckBoxChangeMsgAttachment,
                    &V::checkBoxChangeSMSAttachmentSignal, &V::synchronizeSMSAttachmentCheckSlot,
                    &V::m_bMsgScanFinished)
                .List(Ticked<&V::m_obLSmsAttachPhoto>())
                .AttachmentView<&V::m_pSmsAttachmentView, &V::m_obLSmsAttachPhoto>(
                    DATA_SMS_ATTACHMENTS)
                .PostIds("MsgAttach", &C::PostEraseSMSAttachmentTask)
                .Wait(&H::signalEraseSMSAttachmentData, &R::m_EraseMsgAttachFinished,
                    &R::slotEraseMsgAttachFinished, "slotEraseMsgAttachFinished")
                .Cell("erase_scan_message.png", KZ_CELL("MsgAttach")),
            KindRow(K::SK_CONTACT)
                .Node("Contact", KZ_NODE("Contact"), "contact", "CProcessLoadAddressBookTask")
                .Box(&V::contactBox, &V::SlotCheckBoxChangeContact, &V::checkBoxChangeContactSignal,
                    &V::synchronizeContactCheckSlot, &V::m_bContactFiltered, K::BE_ACT)
                .List(Counted<&A::m_obLContactInfo>())
                .RecordView<&V::m_pContactView, &A::m_obLContactInfo>(DATA_CONTACT)
                .PostAll("Contact", &C::PostEraseContactDataTask)
                .Wait(&H::signalEraseContactData, &R::m_EraseContactFinished,
                    &R::slotEraseContactFinished, nullptr)
                .Cell("erase_scan_contact.png", KZ_CELL("Contact")),
            KindRow(K::SK_CALENDAR)
                .Node("Calendar", KZ_NODE("Calendar,\nReminder"), "calendar",
                    "CProcessLoadCallendarTask")
                .Box(&V::callendarBox, &V::SlotCheckBoxChangeCalendar,
                    &V::checkBoxChangeCalendarSignal, &V::synchronizeCalendarCheckSlot,
                    &V::m_bCalendarScanFinished)
                .List(Ticked<&S::m_obLCalendarInfo>())
                .RecordView<&V::m_pCalendarView, &S::m_obLCalendarInfo>(DATA_CALENDAR)
                .PostIds("Calendar&Reminder", &C::PostEraseCallendarDataTask)
                .Wait(&H::signalEraseCalendarData, &R::m_EraseCalendarFinished,
                    &R::slotEraseCalendarFinished, nullptr)
                .Cell("erase_scan_calendar_no_data.png", KZ_CELL("Calendar,Reminder")),
            KindRow(K::SK_CALLLOG)
                .Node("Call History", KZ_NODE("Call History"), "call_history",
                    "CProcessLoadCallLogTask")
                .Box(&V::callLogBox, &V::SlotCheckBoxChangeCallHistory,
                    &V::checkBoxChangeCallHistorySignal, &V::synchronizeCallHistoryCheckSlot,
                    &V::m_bCallhistoryScanFinished)
                .List(Ticked<&S::m_obLCallLogSession>())
                .RecordView<&V::m_pCallLogView, &S::m_obLCallLogSession>(DATA_CALL_RECORD)
                .PostIds("Call History", &C::PostEraseCallLogDataTask, K::DI_NONE)
                .Wait(&H::signalEraseCallLogData, &R::m_EraseCallhistoryFinished,
                    &R::slotEraseCallhistoryFinished, "slotEraseCallhistoryFinished")
                .Cell("erase_scan_call_history.png", KZ_CELL("Call History")),
            KindRow(K::SK_NOTE)
                .Node("Note", KZ_NODE("Note"), "note", "CProcessLoadNoteTask")
                .Box(&V::noteBox, &V::SlotCheckBoxChangeNotes, &V::checkBoxChangeNotesSignal,
                    &V::synchronizeNotesCheckSlot, &V::m_bNoteScanFinished)
                .List(Ticked<&S::m_obLNoteInfo>())
                // The store's own list: the erase reads the ticks from it.
                .RecordView<&V::m_pNoteView, &S::m_obLNoteInfo>(DATA_MEMO)
                .PostIds("Note", &C::PostEraseNoteDataTask, K::DI_NONE)
                .Wait(&H::signalEraseNoteData, &R::m_EraseNoteFinished, &R::slotEraseNoteFinished,
                    "slotEraseNoteFinished")
                .Cell("erase_scan_note.png", KZ_CELL("Note")),
            KindRow(K::SK_NOTE_ATTACH)
                .Node(
                    "Memo Attachment", KZ_NODE("Note \nAttachment"), "note", "CProcessLoadNoteTask")
                .Box(&V::noteAttachmentBox, &V::SlotCheckBoxChangeNoteAttachment,
                    &V::checkBoxChangeNoteAttachmentSignal, &V::synchronizeNoteAttachmentCheckSlot,
                    &V::m_bNoteScanFinished)
                .List(Ticked<&V::m_obLNoteAttachPhoto>())
                .AttachmentView<&V::m_pNoteAttachmentView, &V::m_obLNoteAttachPhoto>(
                    DATA_MEMO_ATTACHMENT)
                .PostIds("NoteAttach", &C::PostEraseNoteAttachmentTask)
                .Wait(&H::signalEraseNoteAttachmentData, &R::m_EraseNoteAttachFinished,
                    &R::slotEraseNoteAttachFinished, "slotEraseNoteAttachFinished")
                .Cell("erase_scan_note.png", KZ_CELL("NoteAttach")),
            KindRow(K::SK_SAFARI_HISTORY)
                .Node("Safari History", KZ_NODE("Safari History"), "safari",
                    "CProcessLoadSafariHistoryTask")
                .Box(&V::safariHistoryBox, &V::SlotCheckBoxChangeSafariHistory,
                    &V::checkBoxChangeSafariHistorySignal, &V::synchronizeSafariHistoryCheckSlot,
                    &V::m_bSafariHistoryScanFinished)
                .List(Ticked<&S::m_obLSafariHistory>())
                .RecordView<&V::m_pSafariHistoryView, &S::m_obLSafariHistory>(DATA_SAFARI_HISTORY)
                .PostIds("SafariHistory", &C::PostEraseSafariHistoryDataTask, K::DI_NONE)
                .Wait(&H::signalEraseSafariHistoryData, &R::m_EraseSafiriHistoryFinished,
                    &R::slotEraseSafiriHistoryFinished, "slotEraseSafiriHistoryFinished")
                .Cell("erase_scan_safari.png", KZ_CELL("SafariHistory")),
            KindRow(K::SK_BOOKMARK)
                .Node("Bookmark", KZ_NODE("Bookmark"), "bookmark", "CProcessLoadBookMarkTask")
                .Box(&V::bookMarkBox, &V::SlotCheckBoxChangeBookmark,
                    &V::checkBoxChangeBookmarkSignal, &V::synchronizeBookmarkCheckSlot,
                    &V::m_bBookmarkScanFinished)
                .List(Counted<&S::m_obLBookmark>())
                .RecordView<&V::m_pBookMarkView, &S::m_obLBookmark>(DATA_BOOKMARK)
                .PostAll("Bookmark", &C::PostEraseBookMarkDataTask)
                .Wait(&H::signalEraseBookMarkData, &R::m_EraseBookmarkFinished,
                    &R::slotEraseBookmarkFinished, nullptr)
                .Cell("erase_scan_bookmark.png", KZ_CELL("Bookmark")),
            KindRow(K::SK_PHOTO)
                .Node("Photo & Video", KZ_NODE("Photo &\nVideo"), "photo",
                    "CProcessLoadPhotoAndVideoTask")
                .Box(&V::photoBox, &V::SlotCheckBoxChangePhoto, &V::checkBoxChangePhotoSignal,
                    &V::synchronizePhotoCheckSlot, &V::m_bPhotoScanFinished)
                .List(Ticked<&S::m_obLPhotoInfo>())
                .View<&V::m_pImageShowWid>(DATA_IMAGE, &OpenPhotos)
                .PostIds("Photo&Videos", &C::PostErasePhotoAndVideoDataTask)
                .Wait(&H::signalErasePhotoAndVideoData, &R::m_ErasePhotosFinished,
                    &R::slotErasePhotosFinished, "slotErasePhotosFinished")
                .Cell("erase_scan_photo.png", KZ_CELL("Photo & Videos")),
            KindRow(K::SK_VOICE)
                .Node("Voice Memo", KZ_NODE("Voice Memo"), "voice", "CProcessLoadVoiceMemosTask")
                .Box(&V::voiceMemosBox, &V::SlotCheckBoxChangeVoiceMemo,
                    &V::checkBoxChangeVoiceMemoSignal, &V::synchronizeVoiceMemoCheckSlot,
                    &V::m_bVoiceScanFinished)
                .List(Counted<&S::m_obLVoiceMemo>())
                .View<&V::m_pVoiceMemosView>(DATA_VOICE_MEMO, &OpenVoiceMemos)
                .PostAll("Voice", &C::PostEraseVoiceMemosDataTask)
                .Wait(&H::signalEraseVoiceMemoData, &R::m_EraseVoiceFinished,
                    &R::slotEraseVoiceFinished, nullptr)
                .Cell("erase_scan_voice.png", KZ_CELL("Voice Memo")),
            KindRow(K::SK_SAFARI_CACHE)
                .Node("Safari Cache", KZ_NODE("Safari Cache"), "safari",
                    "CProcessLoadSafariCacheTask")
                .Box(&V::safariCacheBox, &V::SlotCheckBoxChangeSafariCache,
                    &V::checkBoxChangeSafariCacheSignal, &V::synchronizeSafariCacheCheckSlot,
                    &V::m_bSafariCacheScanFinished)
                .List(Ticked<&S::m_obLSafariCache>())
                .RecordView<&V::m_pSafariCacheView, &S::m_obLSafariCache>(DATA_SAFARI_CACHE)
                .PostIds("SafariCache", &C::PostEraseSafariCacheDataTask)
                .Wait(&H::signalEraseSafariCacheData, &R::m_EraseSafiriCacheFinished,
                    &R::slotEraseSafiriCacheFinished, "slotEraseSafiriCacheFinished")
                .Cell("erase_scan_safari.png", KZ_CELL("SafariCache")),
            KindRow(K::SK_SAFARI_COOKIE)
                .Node("Safari Cookie", KZ_NODE("Safari Cookie"), "safari",
                    "CProcessLoadSafariCookieTask")
                .Box(&V::safariCookieBox, &V::SlotCheckBoxChangeSafariCookie,
                    &V::checkBoxChangeSafariCookieSignal, &V::synchronizeSafariCookieCheckSlot,
                    &V::m_bSafariCookieScanFinished)
                .List(Ticked<&S::m_obLSafariCookie>())
                .RecordView<&V::m_pSafariCookieView, &S::m_obLSafariCookie>(DATA_SAFARI_COOKIE)
                .PostIds("SafariCookie", &C::PostEraseSafariCookieDataTask)
                .Wait(&H::signalEraseSafariCookieData, &R::m_EraseSafiriCookieFinished,
                    &R::slotEraseSafiriCookieFinished, "slotEraseSafiriCookieFinished")
                .Cell("erase_scan_safari.png", KZ_CELL("Safari Cookie")),
            KindRow(K::SK_WHATSAPP)
                .Node("WhatsApp", KZ_NODE("WhatsApp"), "whatsapp", "CProcessLoadWhatsAppTask")
                .Box(&V::whatsAppBox, &V::SlotCheckBoxChangeWhatsApp,
                    &V::checkBoxChangeWhatsAppSignal, &V::synchronizeWhatsAppCheckSlot,
                    &V::m_bWhatsAppScanFinished)
                .List(Ticked<&S::m_obLWhatsApp>())
                .RecordView<&V::m_pWhatsAppView, &S::m_obLWhatsApp, OAT_WHATSAPP>(DATA_WHATSAPP)
                .PostIds("WhatsApp", &C::PostEraseWhatsAppDataTask)
                .Wait(&H::signalEraseWhatsAppData, &R::m_EraseWhatappsFinished,
                    &R::slotEraseWhatappsFinished, "slotEraseWhatappsFinished")
                .Cell("fragments_whatsapp_mini.png", KZ_CELL("WhatsApp")),
            KindRow(K::SK_WHATSAPP_ATTACH)
                .Node("WhatsApp Attachment", KZ_NODE("WhatsApp\nAttachment"), "whatsapp",
                    "CProcessLoadWhatsAppTask")
                .Box(&V::whatsAppAttachmentBox, &V::SlotCheckBoxChangeWhatsAppAttachment,
                    &V::checkBoxChangeWhatsAppAttachmentSignal,
                    &V::synchronizeWhatsAppAttachmentCheckSlot, &V::m_bWhatsAppScanFinished)
                .List(Ticked<&V::m_obLWhatsAppAttachPhoto>())
                .AttachmentView<&V::m_pWhatsAppAttachmentView, &V::m_obLWhatsAppAttachPhoto>(
                    DATA_WHATSAPP_ATTACHMENTS)
                .PostIds("WhatsAppAttach", &C::PostEraseWhatsAppAttachmentDataTask)
                .Wait(&H::signalEraseWhatsAppAttachmentData, &R::m_EraseWhatappsAttachFinished,
                    &R::slotEraseWhatappsAttachFinished, "slotEraseWhatappsAttachFinished")
                .Cell("fragments_whatsapp_mini.png", KZ_CELL("WhatsAppAttach")),
            KindRow(K::SK_VIBER)
                .Node("Viber", KZ_NODE("Viber"), "viber", "CProcessLoadViberTask")
                .Box(&V::viberBox, &V::SlotCheckBoxChangeViber, &V::checkBoxChangeViberSignal,
                    &V::synchronizeViberCheckSlot, &V::m_bViberScanFinished)
                .List(Ticked<&V::m_obLViberApp>())
                .RecordView<&V::m_pViberView, &V::m_obLViberApp, OAT_VIBER>(DATA_VIBER)
                .PostIds("Viber", &C::PostEraseViberDataTask)
                .PostAtMost(&StoreCount<&S::m_obLViberSms>)
                .Wait(&H::signalEraseViberData, &R::m_EraseViberFinished,
                    &R::slotEraseViberFinished, "slotEraseViberFinished")
                .Cell("fragments_viber_mini.png", KZ_CELL("Viber")),
            KindRow(K::SK_LINE)
                .Node("LINE", KZ_NODE("LINE"), "line", "CProcessLoadLineTask")
                .Box(&V::lineBox, &V::SlotCheckBoxChangeLine, &V::checkBoxChangeLineSignal,
                    &V::synchronizeLineCheckSlot, &V::m_bLineScanFinished)
                .List(Ticked<&V::m_obLLineApp>())
                .RecordView<&V::m_pLineView, &V::m_obLLineApp, OAT_LINE>(DATA_LINE)
                .PostIds("LINE", &C::PostEraseLineDataTask)
                .PostAtMost(&StoreCount<&S::m_obLLineSms>)
                .Wait(&H::signalEraseLineData, &R::m_EraseLineFinished, &R::slotEraseLineFinished,
                    "slotEraseLineFinished")
                .Cell("fragments_line_mini.png", KZ_CELL("LINE")),
            KindRow(K::SK_KIK)
                .Node("Kik", KZ_NODE("Kik"), "kik", "CProcessLoadKikTask")
                .Box(&V::kikBox, &V::SlotCheckBoxChangeKik, &V::checkBoxChangeKikSignal,
                    &V::synchronizeKikCheckSlot, &V::m_bKikScanFinished)
                .List(Ticked<&V::m_obLKikApp>())
                .RecordView<&V::m_pKikView, &V::m_obLKikApp, OAT_KIK>(DATA_KIK)
                .PostIds("Kik", &C::PostEraseKikDataTask)
                .PostDeletedFrom(Ticked<&S::m_obLKikSms>())
                .PostAtMost(&StoreCount<&S::m_obLKikSms>)
                .Wait(&H::signalEraseKikData, &R::m_EraseKikFinished, &R::slotEraseKikFinished,
                    "slotEraseKikFinished")
                .Cell("fragments_kik_mini.png", KZ_CELL("Kik")),
            KindRow(K::SK_KIK_ATTACH)
                .Node("MKik Attachment", KZ_NODE("Kik \nAttachment"), "kik", "CProcessLoadKikTask")
                .Box(&V::kikAttachmentBox, &V::SlotCheckBoxChangeKikAttachment,
                    &V::checkBoxChangeKikAttachmentSignal, &V::synchronizeKikAttachmentCheckSlot,
                    &V::m_bKikScanFinished)
                .List(Ticked<&V::m_obLKikAttachPhoto>())
                .AttachmentView<&V::m_pKikAttachmentView, &V::m_obLKikAttachPhoto>(
                    DATA_KIK_ATTACHMENT)
                .PostIds("KikAttachment", &C::PostEraseKikAttachmentDataTask)
                .Wait(&H::signalEraseKikAttachmentData, &R::m_EraseKikAttachFinished,
                    &R::slotEraseKikAttachFinished, "slotEraseKikAttachFinished")
                .Cell("fragments_kik_mini.png", KZ_CELL("KikAttachment")),
            KindRow(K::SK_WECHAT)
                .Node("WeChat", KZ_NODE("WeChat"), "wechat", "CProcessLoadWeChatTask")
                // The first account's view reports with its account index.
                .Box(&V::weChatBox, &V::SlotCheckBoxChangeWechat, &V::checkBoxChangeWechatSignal,
                    nullptr, &V::m_bWeChatScanFinished, K::BE_CHECK)
                .List(WeChatSessions())
                .View<&V::m_pWechatView>(DATA_WECHAT, &OpenWechat)
                .PostAccounts("WeChat", &C::PostEraseWeChatDataTask)
                .Wait(&H::signalEraseWeChatData, &R::m_EraseWechatFinished,
                    &R::slotEraseWechatFinished, "slotEraseWechatFinished")
                .Cell("fragments_wechat_mini.png", KZ_CELL("WeChat")),
            KindRow(K::SK_WECHAT_ATTACH)
                .Node("WeChat Attachment", KZ_NODE("WeChat\nAttachment"), "wechat",
                    "CProcessLoadWeChatTask")
                .Box(&V::weChatAttachmentBox, &V::SlotCheckBoxChangeWechatAttachment,
                    &V::checkBoxChangeWechatAttachmentSignal,
                    &V::synchronizeWechatAttachmentCheckSlot, &V::m_bWeChatScanFinished,
                    K::BE_CHECK)
                .List(WeChatAttachments())
                .View<&V::m_pWechatAttachmentView>(DATA_WECHAT_ATTACHMENTS, &OpenWechatAttachments)
                .PostAccounts(
                    "WeChatAttachment", &C::PostEraseWeChatAttachmentDataTask, K::DI_NOTHING)
                .PostFrom(WeChatAttachmentsHeld())
                .Wait(&H::signalEraseWeChatAttachmentData, &R::m_EraseWechatAttachmentFinished,
                    &R::slotEraseWechatAttachmentFinished, "slotEraseWechatAttachmentFinished")
                .Cell("fragments_wechat_mini.png", KZ_CELL("WeChatAttachment")),
        };
        std::array<Row, K::SK_COUNT> rows;
        // Moves each row to the index of its own kind, which Kind relies on. If two entries had
        // the same kind, the later one would replace the earlier, and a kind without an entry
        // would have a row that was never filled in.
        for (const KindRow& stKind : kinds)
            rows[stKind.Get().eKind] = stKind.Get();
        return rows;
    }();
    return kRows.data();
}

#undef KZ_NODE
#undef KZ_CELL

// ---- DataKinds ----

const DataKinds::Records& DataKinds::Row::PostSource(int nMode) const
{
    // A source for the deleted mode goes first, then the general posting source, then the List
    // records. Kik thus gives m_obLKikSms in ET_DELETED and m_obLKikApp otherwise. WeChat
    // attachments give the held ones in both modes, and Viber, with neither source set, gives its
    // List records.
    if (nMode == ET_DELETED && stDeletedSource.IsSet())
        return stDeletedSource;
    return stPostSource.IsSet() ? stPostSource : stRecords;
}

// The index isn't checked, so eKind has to be a real kind below SK_COUNT. A result of -1 from the
// key look-ups must be caught before it is cast and passed here.
const DataKinds::Row& DataKinds::Kind(ScanKind eKind)
{
    return DataKindTable::Rows()[eKind];
}

namespace {

// pKey chooses the text field to compare, so both look-ups share one loop. The match is exact,
// including case; rows with a null key are skipped, the first hit wins, and -1 means no kind has
// the key.
int kindOf(const QString& strKey, const char* Row::*pKey)
{
    for (int i = 0; i < DataKinds::SK_COUNT; ++i) {
        const char* pszKey = DataKinds::Kind(DataKinds::ScanKind(i)).*pKey;
        if (pszKey && strKey == QLatin1String(pszKey))
            return i;
    }
    return -1;
}

} // namespace

// Tree keys and erase keys aren't interchangeable. "Voice Memo" finds SK_VOICE here but gives -1
// in KindOfEraseKey, where that kind is known as "Voice".
int DataKinds::KindOfTreeKey(const QString& strKey)
{
    return kindOf(strKey, &Row::pszKey);
}

int DataKinds::KindOfEraseKey(const QString& strKey)
{
    return kindOf(strKey, &Row::pszEraseKey);
}

// The orders of the kinds, each written once. A kind is in the tree and the
// posting of the modes it belongs to, and in the wait page's look-up once.

const QList<DataKinds::ScanKind>& DataKinds::TreeOrder(int nMode)
{
    // The fixed nodes, top to bottom.
    static const QList<ScanKind> kDeleted { SK_MSG, SK_CONTACT, SK_CALENDAR, SK_CALLLOG, SK_NOTE,
        SK_SAFARI_HISTORY, SK_BOOKMARK, SK_PHOTO, SK_VOICE, SK_KIK, SK_VIBER, SK_LINE, SK_WHATSAPP,
        SK_WECHAT };
    // Contacts, bookmarks and voice memos are absent: these are the kinds posted as a whole,
    // without ids. The attachment kinds and Safari's cookies and cache are nodes in this list
    // only.
    static const QList<ScanKind> kPrivate { SK_MSG, SK_CALENDAR, SK_CALLLOG, SK_SAFARI_COOKIE,
        SK_SAFARI_CACHE, SK_SAFARI_HISTORY, SK_PHOTO, SK_NOTE, SK_SMS_ATTACH, SK_NOTE_ATTACH,
        SK_KIK, SK_KIK_ATTACH, SK_VIBER, SK_LINE, SK_WHATSAPP, SK_WHATSAPP_ATTACH, SK_WECHAT,
        SK_WECHAT_ATTACH };
    // A mode other than ET_DELETED gets the private list. The reference is to a static list, so a
    // caller may hold on to it without copying.
    return nMode == ET_DELETED ? kDeleted : kPrivate;
}

// Separate from the tree order, so moving a node doesn't change the erase order. In ET_DELETED the
// kinds differ too: SK_WECHAT_ATTACH is posted here though that mode's tree doesn't have it.
const QList<DataKinds::ScanKind>& DataKinds::PostingOrder(int nMode)
{
    // The worker erases in this order.
    static const QList<ScanKind> kDeleted { SK_MSG, SK_CONTACT, SK_CALENDAR, SK_CALLLOG, SK_NOTE,
        SK_SAFARI_HISTORY, SK_BOOKMARK, SK_PHOTO, SK_VOICE, SK_VIBER, SK_LINE, SK_KIK, SK_WHATSAPP,
        SK_WECHAT, SK_WECHAT_ATTACH };
    // The same 18 kinds as in the private tree, but with WhatsApp and WeChat ahead of Viber, LINE
    // and Kik. A kind added to one of the two lists normally belongs in the other as well.
    static const QList<ScanKind> kPrivate { SK_MSG, SK_CALENDAR, SK_CALLLOG, SK_SAFARI_COOKIE,
        SK_SAFARI_CACHE, SK_SAFARI_HISTORY, SK_PHOTO, SK_NOTE, SK_SMS_ATTACH, SK_NOTE_ATTACH,
        SK_WHATSAPP, SK_WHATSAPP_ATTACH, SK_WECHAT, SK_WECHAT_ATTACH, SK_VIBER, SK_LINE, SK_KIK,
        SK_KIK_ATTACH };
    return nMode == ET_DELETED ? kDeleted : kPrivate;
}

// Takes no mode, because this one list covers the kinds of both. A kind that is posted in either
// mode must be here too, or a look-up through this list won't find it.
const QList<DataKinds::ScanKind>& DataKinds::WaitOrder()
{
    // Holds all 21 kinds that have a row, each once. The last four are those whose Wait gives no
    // slot name.
    static const QList<ScanKind> kOrder { SK_MSG, SK_CALLLOG, SK_SAFARI_COOKIE, SK_SAFARI_CACHE,
        SK_SAFARI_HISTORY, SK_PHOTO, SK_NOTE, SK_SMS_ATTACH, SK_NOTE_ATTACH, SK_WHATSAPP,
        SK_WHATSAPP_ATTACH, SK_WECHAT, SK_WECHAT_ATTACH, SK_VIBER, SK_LINE, SK_KIK, SK_KIK_ATTACH,
        SK_CONTACT, SK_CALENDAR, SK_BOOKMARK, SK_VOICE };
    return kOrder;
}
