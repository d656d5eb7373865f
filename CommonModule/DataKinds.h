#pragma once

#include "CController.h"

#include <QList>
#include <QString>

#include <functional>

class CStrangeCheckbox;
class CTaskCallback;
class DeviceRestartView;
class KZScanResultView;
class QWidget;

// The detail view a tree node opens.
enum DataType {
    DATA_MSG = 0,
    DATA_SMS_ATTACHMENTS = 1,
    DATA_IMAGE = 2,
    DATA_CALL_RECORD = 3,
    DATA_CALENDAR = 4,
    DATA_CONTACT = 5,
    DATA_WHATSAPP = 7,
    DATA_WHATSAPP_ATTACHMENTS = 8,
    DATA_MEMO = 10,
    DATA_BOOKMARK = 11,
    DATA_SAFARI_HISTORY = 15,
    DATA_VOICE_MEMO = 16,
    DATA_WECHAT = 19,
    DATA_WECHAT_ACCOUNT = 20,
    DATA_WECHAT_ATTACHMENTS = 21,
    DATA_KIK = 24,
    DATA_SAFARI_CACHE = 26,
    DATA_SAFARI_COOKIE = 27,
    DATA_MEMO_ATTACHMENT = 28,
    DATA_VIBER = 29,
    DATA_LINE = 30,
    DATA_KIK_ATTACHMENT = 31,
    DATA_WECHAT_ACCOUNT_ATTACHMENTS = 32
};

// The data kinds of "Erase Deleted Files" and "Erase Private Data", one row
// per kind: its node in the scan result tree and the page's box, signals and
// slots for it, its records, its detail view, and its erase: the posting,
// the report the erase wait page waits for and its cell in the erasing grid.
// The scan result page, the confirmation, the erase wait page and the grid
// read these rows instead of listing the kinds themselves. The orders (each
// mode's tree and posting, the wait page's look-up) are lists of kinds kept
// beside the rows: a new kind is its row and its place in those lists.
//
// The two modes are numbered as the scan page's mode and as ERASE_TYPE:
// ET_DELETED (0) erases deleted records, ET_EXISTING (1) private data.
class DataKinds {
public:
    // The kinds, in the order of the scan page's box members.
    enum ScanKind {
        SK_MSG,
        SK_SMS_ATTACH,
        SK_CONTACT,
        SK_CALENDAR,
        SK_CALLLOG,
        SK_NOTE,
        SK_NOTE_ATTACH,
        SK_SAFARI_HISTORY,
        SK_BOOKMARK,
        SK_PHOTO,
        SK_VOICE,
        SK_SAFARI_CACHE,
        SK_SAFARI_COOKIE,
        SK_WHATSAPP,
        SK_WHATSAPP_ATTACH,
        SK_VIBER,
        SK_LINE,
        SK_KIK,
        SK_KIK_ATTACH,
        SK_WECHAT,
        SK_WECHAT_ATTACH,
        SK_COUNT
    };

    using IdList = CController::IdList;
    using AccountIdMap = CController::AccountIdMap;
    // Called with the handle and the tick of each record, in list order.
    using RecordVisitor = std::function<void(quint64 llId, bool& bTick)>;

    // A list of records of a kind on a scan page; a kind with accounts has
    // one list per WeChat account. The page may be null: lists of the page
    // are then empty.
    struct Records {
        int (*pfnCount)(KZScanResultView* pPage, int nAccount) = nullptr;
        // Null: the page reads and writes no ticks of the kind.
        void (*pfnVisit)(KZScanResultView* pPage, int nAccount, const RecordVisitor& fnVisit)
            = nullptr;
        // Kinds with accounts: their number, and the device library's id of one.
        int (*pfnAccounts)(KZScanResultView* pPage) = nullptr;
        quint64 (*pfnAccountId)(KZScanResultView* pPage, int nAccount) = nullptr;

        bool IsSet() const { return pfnCount != nullptr; }
        bool HasAccounts() const { return pfnAccounts != nullptr; }
    };

    // What a click on a kind's box does before the scan has ended.
    enum BeforeEnd {
        BE_IGNORE, // nothing
        BE_CHECK, // the box is set checked, nothing else
        BE_ACT // as after the end
    };

    // How the erase of a kind is posted.
    enum PostStep {
        PS_NONE,
        PS_IDS, // the ids of the ticked records, when there are any
        PS_ALL, // without ids, when the kind has records at all
        PS_ACCOUNTS // the ids of the ticked records per account
    };

    // What a posting in "Erase Deleted Files" hands over.
    enum DeletedIds {
        DI_IDS, // the collected ids
        DI_NONE, // an empty list: the library erases every deleted record of the kind
        DI_NOTHING // nothing is posted; the kind's key is entered as not posted
    };

    struct Row {
        ScanKind eKind = SK_COUNT;

        // The tree node: untranslated key, name (translated in the scan
        // page's context), picture stem, and the loader whose failure is the
        // kind's.
        const char* pszKey = nullptr;
        const char* pszName = nullptr;
        const char* pszStem = nullptr;
        const char* pszLoader = nullptr;

        // The scan page's side: the box, its click slot, the signal that
        // tells the kind's view a click, the slot the view reports to, and
        // the flag that the kind's load has reported.
        CStrangeCheckbox* KZScanResultView::*pBox = nullptr;
        void (KZScanResultView::*pfnClick)(bool) = nullptr;
        void (KZScanResultView::*pfnChanged)(bool) = nullptr;
        void (KZScanResultView::*pfnSync)(int) = nullptr;
        bool KZScanResultView::*pReported = nullptr;
        BeforeEnd eBeforeEnd = BE_IGNORE;

        // The records the tree counts and the page ticks.
        Records stRecords;

        // The detail view: its type; its maker, which creates the view on
        // first use, wires it to the kind's box, fills and shows it; the view
        // (null until made); and its freeing.
        DataType eView = DATA_MSG;
        void (*pfnOpenView)(KZScanResultView& page, const Row& stRow) = nullptr;
        QWidget* (*pfnView)(KZScanResultView& page) = nullptr;
        void (*pfnDropView)(KZScanResultView& page) = nullptr;

        // The erase: the key that the posting enters and the wait page and
        // the grid look up, the step, the controller operation, what
        // "Erase Deleted Files" hands over, whether the step asks the box,
        // the records walked where they are not the tree's (in "Erase
        // Deleted Files" only, or in both modes), and the bound of the walk.
        const char* pszEraseKey = nullptr;
        PostStep ePost = PS_NONE;
        bool (CController::*pfnPostIds)(ERASE_TYPE, const IdList&) = nullptr;
        bool (CController::*pfnPostAll)() = nullptr;
        bool (CController::*pfnPostAccounts)(ERASE_TYPE, const AccountIdMap&) = nullptr;
        DeletedIds eDeletedIds = DI_IDS;
        bool bPostByBox = true;
        Records stDeletedSource;
        Records stPostSource;
        int (*pfnPostLimit)() = nullptr;

        // The erase wait page: the hub's erase signal, the page's flag and
        // slot for it, and the slot's name that its report writes to the
        // log (null: the report writes no line).
        void (CTaskCallback::*pfnEraseSignal)(int, int) = nullptr;
        bool DeviceRestartView::*pWaitFlag = nullptr;
        void (DeviceRestartView::*pfnWaitSlot)(int, int) = nullptr;
        const char* pszWaitSlot = nullptr;

        // The erasing grid's cell: icon and name (translated in the grid's
        // context).
        const char* pszCellIcon = nullptr;
        const char* pszCellName = nullptr;

        // The records an erase in that mode walks.
        const Records& PostSource(int nMode) const;
    };

    static const Row& Kind(ScanKind eKind);
    // The kind of a fixed tree node's key, else -1.
    static int KindOfTreeKey(const QString& strKey);
    // The kind of an erase key, else -1.
    static int KindOfEraseKey(const QString& strKey);
    // The fixed nodes of a mode's tree, in their order.
    static const QList<ScanKind>& TreeOrder(int nMode);
    // The posting steps of a mode, in their order.
    static const QList<ScanKind>& PostingOrder(int nMode);
    // Every kind, in the order the erase wait page looks the keys up.
    static const QList<ScanKind>& WaitOrder();
};
