/*
 * Gives callers one object from which they fetch the manager of each data kind of a device. The
 * managers are plain members held by value, and each getter passes the address of one of them
 * through hand(), which writes it out as the interface pointer. Nothing is allocated or counted on
 * the way, so callers borrow the pointers and must not delete them.
 */
#pragma once

#include "KikManager.h"
#include "LineManager.h"
#include "NoteManager.h"
#include "PhotoManager.h"
#include "RecordManagers.h"
#include "SmsManager.h"
#include "ViberManager.h"
#include "WechatAccountManager.h"
#include "WhatsAppManager.h"

#include <kzdriver/PrivacyManagers.h>

namespace kz {

// The data root of a device: one manager per kind, alive until the process ends.
class PrivacyDataManager : public IPrivacyDataManager {
public:
    // All the managers are built here, from the one session, before the first getter can run.
    explicit PrivacyDataManager(const SessionPtr& session);

    int GetSmsManager(ISmsManager** pp) override { return hand(pp, &m_sms); }
    int GetContactManager(IContactManager** pp) override { return hand(pp, &m_contacts); }
    int GetCallLogManager(ICallLogManager** pp) override { return hand(pp, &m_calls); }
    int GetNoteManager(INoteManager** pp) override { return hand(pp, &m_notes); }
    int GetSafariHistoryManager(ISafariHistoryManager** pp) override
    {
        return hand(pp, &m_history);
    }
    int GetSafariCookieManager(ISafariCookieManager** pp) override { return hand(pp, &m_cookies); }
    int GetSafariCacheManager(ISafariCacheManager** pp) override { return hand(pp, &m_cache); }
    int GetPhotoManager(IPhotoManager** pp) override { return hand(pp, &m_photos); }
    int GetWhatsAppManager(IWhatsAppManager** pp) override { return hand(pp, &m_whatsapp); }
    int GetViberManager(IViberManager** pp) override { return hand(pp, &m_viber); }
    int GetLineManager(ILineManager** pp) override { return hand(pp, &m_line); }
    int GetKikManager(IKikManager** pp) override { return hand(pp, &m_kik); }
    int GetWechatAccoutManager(IWechatAccountManager** pp) override { return hand(pp, &m_wechat); }
    int GetCalendarManager(ICalendarManager** pp) override { return hand(pp, &m_calendar); }
    int GetBookmarkManager(IBookmarkManager** pp) override { return hand(pp, &m_bookmarks); }
    int GetVoiceMemoManager(IVoiceMemoManager** pp) override { return hand(pp, &m_memos); }

private:
    // Returns 0 on success and -1 for a null pp, in which case nothing is written. The assignment
    // converts M* to its interface I*, so pairing a getter with the wrong member fails to compile.
    template <class I, class M> static int hand(I** pp, M* manager)
    {
        if (!pp)
            return -1;
        *pp = manager;
        return 0;
    }

    // Addresses of these members are handed out, so they must stay put for as long as a caller may
    // use them.
    SmsManager m_sms;
    ContactManager m_contacts;
    CallLogManager m_calls;
    NoteManager m_notes;
    SafariHistoryManager m_history;
    SafariCookieManager m_cookies;
    SafariCacheManager m_cache;
    PhotoManager m_photos;
    WhatsAppManager m_whatsapp;
    ViberManager m_viber;
    LineManager m_line;
    KikManager m_kik;
    WechatAccountManager m_wechat;
    CalendarManager m_calendar;
    BookmarkManager m_bookmarks;
    VoiceMemoManager m_memos;
};

} // namespace kz
