/*
 * Keeps the one store of device data, empties its lists and copies records between the device
 * library's string type and QString. Lists of plain values are emptied by clear(), while the note
 * and WeChat lists hold raw pointers and go through ClearNoteInfo and ClearWeChatAccounts, which
 * free the objects first. ResetDeviceDataLists runs both kinds of clearing in one pass. The
 * InfoTransfer overloads work field by field on a record the caller supplies, so a field they
 * don't assign keeps its earlier value.
 */
#include "CGlobalData.h"

#include <kzdriver/kzdriver.h>

#include <string>

#include "CommonTools.h"

namespace {

QString fromLibrary(const std::string& str)
{
    return CommonTools::fromStdTString(str);
}

std::string toLibrary(const QString& str)
{
    return CommonTools::toStdTString(str);
}

// The fields a one-click file record shares with the library's record.
template <typename Src, typename Dst, typename Convert>
void copyScanFileFields(const Src& stSrc, Dst& stDst, Convert convert)
{
    // The direction lies only in convert, fromLibrary or toLibrary. A field added here must exist
    // in both records; nRowId and bHidden of ScanResultInfo are not touched.
    stDst.strName = convert(stSrc.strName);
    stDst.strPath = convert(stSrc.strPath);
    stDst.tmDate = stSrc.tmDate;
    stDst.llSize = stSrc.llSize;
    stDst.bChecked = stSrc.bChecked;
    stDst.bExtra1 = stSrc.bExtra1;
    stDst.bExtra2 = stSrc.bExtra2;
    stDst.nExtra1 = stSrc.nExtra1;
    stDst.nIndex = stSrc.nIndex;
    stDst.strExtra = convert(stSrc.strExtra);
    stDst.ullExtra = stSrc.ullExtra;
    stDst.strThumbPath = convert(stSrc.strThumbPath);
    stDst.nType = stSrc.nType;
    stDst.nExtra2 = stSrc.nExtra2;
}

} // namespace

CGlobalData* CGlobalData::GetInstance()
{
    // Never destroyed: a device operation still running at exit may write it.
    static CGlobalData* s_pInstance = new CGlobalData;
    return s_pInstance;
}

void CGlobalData::ClearNoteInfo()
{
    // By reference, so the pointers are cleared in the stored note and not in a copy.
    for (STNoteSession& stNote : m_obLNoteInfo) {
        qDeleteAll(stNote.listRecord);
        stNote.listRecord.clear();
    }
    m_obLNoteInfo.clear();
}

void CGlobalData::ClearWeChatAccounts()
{
    while (!m_obLWeChatAccount.isEmpty()) {
        WeChatAccount& stAccount = m_obLWeChatAccount.first();
        // takeFirst removes the pointer before the conversation is freed, so the list never holds
        // a dangling one. Copies of the account share these pointers and must not be used
        // afterwards.
        while (!stAccount.vecSession.isEmpty())
            DeleteWeChatSession(stAccount.vecSession.takeFirst());
        m_obLWeChatAccount.removeFirst();
    }
    // These entries point to library messages, so they are dropped without a delete.
    m_obLWeChatAttachment.clear();
}

void CGlobalData::DeleteWeChatSession(WeChatSession* pSession)
{
    if (!pSession)
        return;
    // The virtual destructor of WeChatSMSBase lets this also free the vecXml parts of a
    // WeChatSMSInfo.
    qDeleteAll(pSession->vWeChatMsgs);
    delete pSession;
}

void CGlobalData::ResetDeviceDataLists()
{
    m_mapLoadFailure.clear();
    m_obLSmsSession.clear();
    m_obLSmsAccessory.clear();
    m_obLCallLogSession.clear();
    ClearNoteInfo();
    m_obLNoteAttachment.clear();
    m_obLSafariHistory.clear();
    m_obLSafariCookie.clear();
    m_obLSafariCache.clear();
    m_obLPhotoInfo.clear();
    m_obLWhatsApp.clear();
    m_obLWhatsAppAttachment.clear();
    ClearWeChatAccounts();
    m_obLViberSms.clear();
    m_obLLineSms.clear();
    m_obLKikSms.clear();
    m_obLKikAttachment.clear();
    m_obLCalendarInfo.clear();
    m_obLBookmark.clear();
    m_obLVoiceMemo.clear();
}

void CGlobalData::InfoTransferToViewType(const CScanFileInfo& stSrc, ScanResultInfo& stDst)
{
    copyScanFileFields(stSrc, stDst, fromLibrary);
}

void CGlobalData::InfoTransferToBaseType(const ScanResultInfo& stSrc, CScanFileInfo& stDst)
{
    copyScanFileFields(stSrc, stDst, toLibrary);
}

void CGlobalData::InfoTransferToViewType(const CScanAppInfo& stSrc, AppResultInfo& stDst)
{
    stDst.strAppId = fromLibrary(stSrc.strAppId);
    stDst.strName = fromLibrary(stSrc.strName);
    stDst.strVersion = fromLibrary(stSrc.strVersion);
    stDst.ullExtra1 = stSrc.ullExtra1;
    stDst.ullExtra2 = stSrc.ullExtra2;
    // A negative size counts as 0 so that it can't lower the total: app -1 and data 500 give a
    // total of 500.
    stDst.llAppSize = stSrc.llAppSize < 0 ? 0 : stSrc.llAppSize;
    stDst.llDataSize = stSrc.llDataSize < 0 ? 0 : stSrc.llDataSize;
    stDst.llTotalSize = stDst.llAppSize + stDst.llDataSize;
}

void CGlobalData::InfoTransferToBaseType(const AppResultInfo& stSrc, CScanAppInfo& stDst)
{
    stDst.strAppId = toLibrary(stSrc.strAppId);
    stDst.strName = toLibrary(stSrc.strName);
    stDst.strVersion = toLibrary(stSrc.strVersion);
    stDst.ullExtra1 = stSrc.ullExtra1;
    stDst.ullExtra2 = stSrc.ullExtra2;
    // The total is derived and not sent back. A size that arrived as -1 goes back as 0.
    stDst.llAppSize = stSrc.llAppSize;
    stDst.llDataSize = stSrc.llDataSize;
}

void CGlobalData::InfoTransferToViewType(const CScanFileInfo& stSrc, PHOTO_INFO& stDst)
{
    // Sign-extends a negative index: -1 becomes 0xFFFFFFFFFFFFFFFF.
    stDst.llId = static_cast<quint64>(static_cast<qint64>(stSrc.nIndex));
    stDst.strPath = fromLibrary(stSrc.strPath);
    stDst.strName = fromLibrary(stSrc.strName);
    stDst.strThumbPath = fromLibrary(stSrc.strThumbPath);
    stDst.llSize = stSrc.llSize;
    stDst.bDeleted = stSrc.nDeleted != 0;
    stDst.bChecked = stSrc.bChecked;
    stDst.tmDate = stSrc.tmDate;
    // The galleries mark videos by it.
    stDst.nType = stSrc.nType;
}

void CGlobalData::InfoTransferToBaseType(const PHOTO_INFO& stSrc, CScanFileInfo& stDst)
{
    // The low 32 bits undo that widening, so 0xFFFFFFFFFFFFFFFF gives -1 again.
    stDst.nIndex = static_cast<qint32>(static_cast<quint32>(stSrc.llId & 0xFFFFFFFFu));
    stDst.strName = toLibrary(stSrc.strName);
    stDst.strPath = toLibrary(stSrc.strPath);
    stDst.llSize = stSrc.llSize;
    // The flag keeps only zero or not zero: a library value of 2 comes back as 1.
    stDst.nDeleted = stSrc.bDeleted ? 1 : 0;
    stDst.bChecked = stSrc.bChecked;
    stDst.tmDate = stSrc.tmDate;
}
