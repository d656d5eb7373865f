#pragma once

#include <kzdriver/kzdriver.h>

#include <atomic>

#include "CCtrlCallback.h"

// The erase kinds' callbacks. Each reports every notification of its erase
// with the code and p1, so a page can tell a failure from success; after a
// cancel of all tasks it answers -1 and reports nothing.
class CCtrlEraseDataCallback : public CCtrlCallback, public CCallBack {
public:
    using ReportFn = void (*)(int, int);

    CCtrlEraseDataCallback(ReportFn pfnCallback, const char* pszName);
    virtual ~CCtrlEraseDataCallback() = default;

    int OnStateChange(CallBackType nType, unsigned long long ullParam1,
        unsigned long long ullParam2, void* pData) override;

protected:
    // False holds the report back (the counted WeChat erases), which may
    // also change what is reported.
    virtual bool ShouldReport(int& /*nType*/, int& /*nParam*/) { return true; }

private:
    ReportFn m_pfnCallback;
    const char* m_pszName;
};

// WeChat erases run one task per account and report once the last of
// them has answered: setTaskNumber gives the number of tasks posted. When an
// account failed, the report is its failure (15 and its code), the first
// one's if several failed; otherwise the last account's notification.
template <int Kind> class CCtrlCountedEraseCallback : public CCtrlEraseDataCallback {
public:
    using CCtrlEraseDataCallback::CCtrlEraseDataCallback;

    static void setTaskNumber(int nCount)
    {
        s_nFailCode = 0;
        s_bFailed = false;
        s_nTaskCount = nCount;
    }
    static int taskNumber() { return s_nTaskCount; }

protected:
    bool ShouldReport(int& nType, int& nParam) override
    {
        // The tasks run one at a time on the worker, so the failure record
        // is never written by two at once.
        if (nType != CBT_SUCCESS && !s_bFailed) {
            s_nFailCode = nParam;
            s_bFailed = true;
        }
        if (s_nTaskCount.fetch_sub(1) > 1)
            return false;
        if (s_bFailed) {
            nType = CBT_FAILED;
            nParam = s_nFailCode;
        }
        return true;
    }

private:
    static std::atomic<int> s_nTaskCount;
    static std::atomic<int> s_nFailCode;
    static std::atomic<bool> s_bFailed;
};

template <int Kind> std::atomic<int> CCtrlCountedEraseCallback<Kind>::s_nTaskCount { 1 };
template <int Kind> std::atomic<int> CCtrlCountedEraseCallback<Kind>::s_nFailCode { 0 };
template <int Kind> std::atomic<bool> CCtrlCountedEraseCallback<Kind>::s_bFailed { false };

#define KZ_ERASE_CALLBACK(ClassName, Base)                                                         \
    class ClassName final : public Base {                                                          \
    public:                                                                                        \
        explicit ClassName(ReportFn pfnCallback)                                                   \
            : Base(pfnCallback, #ClassName)                                                        \
        {                                                                                          \
        }                                                                                          \
    };

KZ_ERASE_CALLBACK(CCtrlEraseSMSDataCallback, CCtrlEraseDataCallback)
KZ_ERASE_CALLBACK(CCtrlEraseCallLogDataCallback, CCtrlEraseDataCallback)
KZ_ERASE_CALLBACK(CCtrlEraseNoteDataCallback, CCtrlEraseDataCallback)
KZ_ERASE_CALLBACK(CCtrlEraseSMSAttachmentCallback, CCtrlEraseDataCallback)
KZ_ERASE_CALLBACK(CCtrlEraseNoteAttachmentCallback, CCtrlEraseDataCallback)
KZ_ERASE_CALLBACK(CCtrlEraseSafariHistoryDataCallback, CCtrlEraseDataCallback)
KZ_ERASE_CALLBACK(CCtrlEraseSafariCookieDataCallback, CCtrlEraseDataCallback)
KZ_ERASE_CALLBACK(CCtrlEraseSafariCacheDataCallback, CCtrlEraseDataCallback)
KZ_ERASE_CALLBACK(CCtrlErasePhotoAndVideoDataCallback, CCtrlEraseDataCallback)
KZ_ERASE_CALLBACK(CCtrlEraseWhatsAppDataCallback, CCtrlEraseDataCallback)
KZ_ERASE_CALLBACK(CCtrlEraseWhatsAppAttachmentDataCallback, CCtrlEraseDataCallback)
KZ_ERASE_CALLBACK(CCtrlEraseViberDataCallback, CCtrlEraseDataCallback)
KZ_ERASE_CALLBACK(CCtrlEraseLineDataCallback, CCtrlEraseDataCallback)
KZ_ERASE_CALLBACK(CCtrlEraseKikDataCallback, CCtrlEraseDataCallback)
KZ_ERASE_CALLBACK(CCtrlEraseKikAttachmentDataCallback, CCtrlEraseDataCallback)
KZ_ERASE_CALLBACK(CCtrlEraseContactDataCallback, CCtrlEraseDataCallback)
KZ_ERASE_CALLBACK(CCtrlEraseCalendarDataCallback, CCtrlEraseDataCallback)
KZ_ERASE_CALLBACK(CCtrlEraseBookMarkDataCallback, CCtrlEraseDataCallback)
KZ_ERASE_CALLBACK(CCtrlEraseVoiceMemoDataCallback, CCtrlEraseDataCallback)
KZ_ERASE_CALLBACK(CCtrlEraseWeChatDataCallback, CCtrlCountedEraseCallback<0>)
KZ_ERASE_CALLBACK(CCtrlEraseWeChatAttachmentDataCallback, CCtrlCountedEraseCallback<1>)

#undef KZ_ERASE_CALLBACK
