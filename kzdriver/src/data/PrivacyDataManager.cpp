/*
 * Hands one session to all the member managers; load and erase tasks lock that session's operation
 * mutex, so those of different kinds do not overlap.
 */
#include "PrivacyDataManager.h"

namespace kz {

PrivacyDataManager::PrivacyDataManager(const SessionPtr& session)
    : m_sms(session)
    , m_contacts(session)
    , m_calls(session)
    , m_notes(session)
    , m_history(session)
    , m_cookies(session)
    , m_cache(session)
    , m_photos(session)
    , m_whatsapp(session)
    , m_viber(session)
    , m_line(session)
    , m_kik(session)
    , m_wechat(session)
    , m_calendar(session)
    , m_bookmarks(session)
    , m_memos(session)
{
}

} // namespace kz
