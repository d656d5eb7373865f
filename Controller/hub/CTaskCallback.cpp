/*
 * Turns plain function calls from tasks and device notifications into Qt signals. Each static On
 * function fetches the one hub object and calls a Convert method, which emits the matching signal
 * with the arguments it was given. The emit runs on the caller's thread; with Qt's default
 * connection a receiver living in another thread gets the arguments through that thread's event
 * loop. The hub is created on first use and moved to the GUI thread when an application object
 * exists. Beside this, one shared answer state is set and read here without a lock.
 */
#include "CTaskCallback.h"

#include <QCoreApplication>
#include <QMutex>
#include <QThread>

#include "CtrlDefines.h"

// Null until the first GetInstance call. Atomic, because it is read before the mutex is taken.
std::atomic<CTaskCallback*> CTaskCallback::m_pTaskCallback { nullptr };
std::atomic<int> CTaskCallback::m_icheckState { MAKE_SURE_NONE };

CTaskCallback* CTaskCallback::GetInstance()
{
    // The usual path: once the hub is published, no lock is taken.
    CTaskCallback* pHub = m_pTaskCallback.load();
    if (pHub)
        return pHub;
    static QMutex s_obCreate;
    QMutexLocker obLock(&s_obCreate);
    // Read again under the lock: another thread may have created the hub since the first load, and
    // a second hub would have none of the connections.
    pHub = m_pTaskCallback.load();
    if (!pHub) {
        pHub = new CTaskCallback;
        // Receivers must run on the GUI thread whoever asked first.
        QCoreApplication* pApp = QCoreApplication::instance();
        // Qt lets an object be moved only from the thread it lives in, which holds here since this
        // thread has just created it. Without an application object the hub stays with its
        // creator.
        if (pApp && pHub->thread() != pApp->thread())
            pHub->moveToThread(pApp->thread());
        // Published last, so a thread on the path without the lock cannot get a hub that is still
        // being moved.
        m_pTaskCallback.store(pHub);
    }
    return pHub;
}

void CTaskCallback::SetMakeSure(int nState)
{
    m_icheckState.store(nState);
}

int CTaskCallback::GetMakeSure()
{
    // Reading does not clear the state: an old answer stays until SetMakeSure is called again, so
    // it has to be reset before a new question.
    return m_icheckState.load();
}

int CTaskCallback::OnConnect(IBaseDevice*, void*)
{
    // The device is dropped: receivers learn that one arrived, not which, and have to look it up
    // themselves.
    GetInstance()->ConvertDevConnToPCSignal();
    return 0;
}

int CTaskCallback::OnDisconnect(IBaseDevice* pDevice, void*)
{
    // The address travels as a number, since the device may be gone when a queued receiver runs.
    // It serves for comparing with a known pointer, not for reaching the object.
    GetInstance()->ConvertDevDisconnFromPC(reinterpret_cast<quintptr>(pDevice));
    return 0;
}

void CTaskCallback::OnConnectTask(int nState, long long llDevice)
{
    // The way back from number to pointer goes through quintptr, which has the pointer's width; 0
    // becomes null.
    GetInstance()->ConvertConnToDevSignal(
        nState, reinterpret_cast<void*>(static_cast<quintptr>(llDevice)));
}

void CTaskCallback::OnBackupDevDataTask(int nNotifyType, int nParam)
{
    GetInstance()->ConvertBackupDevDataSignal(nNotifyType, nParam);
}

void CTaskCallback::OnLoadAddressBookDataTask()
{
    // No result comes with a load signal, so whatever a receiver is to read must be stored before
    // this call.
    GetInstance()->ConvertLoadAddressBookDataSignal();
}

void CTaskCallback::OnLoadSMSDataTask()
{
    GetInstance()->ConvertLoadSMSDataSignal();
}

void CTaskCallback::OnLoadCallLogDataTask()
{
    GetInstance()->ConvertLoadCallLogDataSignal();
}

void CTaskCallback::OnLoadNoteDataTask()
{
    GetInstance()->ConvertLoadNoteDataSignal();
}

void CTaskCallback::OnLoadSafariHistoryDataTask()
{
    GetInstance()->ConvertLoadSafariHistoryDataSignal();
}

void CTaskCallback::OnLoadSafariCookieDataTask()
{
    GetInstance()->ConvertLoadSafariCookieDataSignal();
}

void CTaskCallback::OnLoadSafariCacheDataTask()
{
    GetInstance()->ConvertLoadSafariCacheDataSignal();
}

void CTaskCallback::OnLoadPhotoAndVideoDataTask()
{
    GetInstance()->ConvertLoadPhotoAndVideoDataSignal();
}

void CTaskCallback::OnLoadWhatsAppDataTask()
{
    GetInstance()->ConvertLoadWhatsAppDataSignal();
}

void CTaskCallback::OnLoadWeChatDataTask()
{
    GetInstance()->ConvertLoadWeChatDataSignal();
}

void CTaskCallback::OnLoadViberDataTask()
{
    GetInstance()->ConvertLoadViberDataSignal();
}

void CTaskCallback::OnLoadLineDataTask()
{
    GetInstance()->ConvertLoadLineDataSignal();
}

void CTaskCallback::OnLoadKikDataTask()
{
    GetInstance()->ConvertLoadKikDataSignal();
}

void CTaskCallback::OnLoadCallendarDataTask()
{
    GetInstance()->ConvertLoadCallendarDataSignal();
}

void CTaskCallback::OnLoadBookMarkDataTask()
{
    GetInstance()->ConvertLoadBookMarkDataSignal();
}

void CTaskCallback::OnLoadVoiceMemosDataTask()
{
    GetInstance()->ConvertLoadVoiceMemosDataSignal();
}

void CTaskCallback::OnLoadAppSizeTask()
{
    // The app names asked for are not echoed, so two app-size requests in a row cannot be told
    // apart by their signals.
    GetInstance()->ConvertLoadAppSizeSignal();
}

void CTaskCallback::OnEraseSMSDataTask(int nNotifyType, int nParam)
{
    // The erase functions share one signature, so passing the wrong one to a task would compile;
    // the kind shows in the function alone, not in the arguments.
    GetInstance()->ConvertEraseSMSDataSignal(nNotifyType, nParam);
}

void CTaskCallback::OnEraseCallLogDataTask(int nNotifyType, int nParam)
{
    GetInstance()->ConvertEraseCallLogDataSignal(nNotifyType, nParam);
}

void CTaskCallback::OnEraseNoteDataTask(int nNotifyType, int nParam)
{
    GetInstance()->ConvertEraseNoteDataSignal(nNotifyType, nParam);
}

void CTaskCallback::OnEraseSMSAttachmentTask(int nNotifyType, int nParam)
{
    GetInstance()->ConvertEraseSMSAttachmentSignal(nNotifyType, nParam);
}

void CTaskCallback::OnEraseNoteAttachmentTask(int nNotifyType, int nParam)
{
    GetInstance()->ConvertEraseNoteAttachmentSignal(nNotifyType, nParam);
}

void CTaskCallback::OnEraseSafariHistoryDataTask(int nNotifyType, int nParam)
{
    GetInstance()->ConvertEraseSafariHistoryDataSignal(nNotifyType, nParam);
}

void CTaskCallback::OnEraseSafariCookieDataTask(int nNotifyType, int nParam)
{
    GetInstance()->ConvertEraseSafariCookieDataSignal(nNotifyType, nParam);
}

void CTaskCallback::OnEraseSafariCacheDataTask(int nNotifyType, int nParam)
{
    GetInstance()->ConvertEraseSafariCacheDataSignal(nNotifyType, nParam);
}

void CTaskCallback::OnErasePhotoAndVideoDataTask(int nNotifyType, int nParam)
{
    GetInstance()->ConvertErasePhotoAndVideoDataSignal(nNotifyType, nParam);
}

void CTaskCallback::OnEraseWhatsAppDataTask(int nNotifyType, int nParam)
{
    GetInstance()->ConvertEraseWhatsAppDataSignal(nNotifyType, nParam);
}

void CTaskCallback::OnEraseWhatsAppAttachmentDataTask(int nNotifyType, int nParam)
{
    GetInstance()->ConvertEraseWhatsAppAttachmentDataSignal(nNotifyType, nParam);
}

void CTaskCallback::OnEraseWeChatDataTask(int nNotifyType, int nParam)
{
    // The account is not among the arguments. Several account tasks share this function, and the
    // number given to setTaskNumber beforehand decides when the report comes.
    GetInstance()->ConvertEraseWeChatDataSignal(nNotifyType, nParam);
}

void CTaskCallback::OnEraseWeChatAttachmentDataTask(int nNotifyType, int nParam)
{
    GetInstance()->ConvertEraseWeChatAttachmentDataSignal(nNotifyType, nParam);
}

void CTaskCallback::OnEraseViberDataTask(int nNotifyType, int nParam)
{
    GetInstance()->ConvertEraseViberDataSignal(nNotifyType, nParam);
}

void CTaskCallback::OnEraseLineDataTask(int nNotifyType, int nParam)
{
    GetInstance()->ConvertEraseLineDataSignal(nNotifyType, nParam);
}

void CTaskCallback::OnEraseKikDataTask(int nNotifyType, int nParam)
{
    GetInstance()->ConvertEraseKikDataSignal(nNotifyType, nParam);
}

void CTaskCallback::OnEraseKikAttachmentDataTask(int nNotifyType, int nParam)
{
    GetInstance()->ConvertEraseKikAttachmentDataSignal(nNotifyType, nParam);
}

void CTaskCallback::OnEraseContactDataTask(int nNotifyType, int nParam)
{
    GetInstance()->ConvertEraseContactDataSignal(nNotifyType, nParam);
}

void CTaskCallback::OnEraseCalendarDataTask(int nNotifyType, int nParam)
{
    GetInstance()->ConvertEraseCalendarDataSignal(nNotifyType, nParam);
}

void CTaskCallback::OnEraseBookMarkDataTask(int nNotifyType, int nParam)
{
    GetInstance()->ConvertEraseBookMarkDataSignal(nNotifyType, nParam);
}

void CTaskCallback::OnEraseVoiceMemoDataTask(int nNotifyType, int nParam)
{
    GetInstance()->ConvertEraseVoiceMemoDataSignal(nNotifyType, nParam);
}

void CTaskCallback::OnRestoreDevDataTask(int nNotifyType, int nParam)
{
    GetInstance()->ConvertRestoreDevDataSignal(nNotifyType, nParam);
}

void CTaskCallback::OnFillDataTask(int nNotifyType, int nParam)
{
    GetInstance()->ConvertFillDataSignal(nNotifyType, nParam);
}

void CTaskCallback::OnOneKeyScanTask(int nKind, int nCount)
{
    // One scan request can lead to several of these calls: the junk group alone has five kinds,
    // each with its own task. The kind tells receivers which one has answered.
    GetInstance()->ConvertOneKeyScanTaskSignal(nKind, nCount);
}

void CTaskCallback::OnOneKeyScanProcess(QString strText, long long llValue, void* ptr)
{
    const QString strOwn = strText;
    // ptr goes on as a bare address, so its target must stay valid until a queued receiver has
    // run.
    GetInstance()->ConvertOneKeyScanProcessSignal(strOwn, llValue, ptr);
}

void CTaskCallback::OnOneKeyClearTask(int nClearType, int nStatus, void* pData, int nEndCode)
{
    // With several ticked apps each uninstall has its own task but the same clear type, so that
    // type does not tell them apart. As with the scan, pData must outlive a queued delivery.
    GetInstance()->ConvertOneKeyClearTaskSignal(nClearType, nStatus, pData, nEndCode);
}

void CTaskCallback::OnEraseAllTask(int nEraseFlag, int nNotifyType)
{
    // The flag comes first and the notify type second, whereas the single erases put the notify
    // type first.
    GetInstance()->ConvertEraseAllTaskSignal(nEraseFlag, nNotifyType);
}

void CTaskCallback::OnCloseiTunes()
{
    // Without parameters, so it fits CheckItunesThread::ReportFn; that thread calls its report
    // function from its own loop, and GUI receivers then depend on queued delivery.
    GetInstance()->ConvertiTunesClose();
}

void CTaskCallback::ConvertDevConnToPCSignal()
{
    // Spelled singal here and in the disconnect signal, unlike the others; connections have to use
    // that spelling.
    emit singalDevConnToPC();
}

void CTaskCallback::ConvertDevDisconnFromPC(qulonglong ullDevice)
{
    emit singalDevDisconnFromPC(ullDevice);
}

void CTaskCallback::ConvertConnToDevSignal(int nState, void* pDevice)
{
    emit signalConnToDev(nState, pDevice);
}

void CTaskCallback::ConvertBackupDevDataSignal(int nNotifyType, int nParam)
{
    emit signalBackupDevData(nNotifyType, nParam);
}

void CTaskCallback::ConvertLoadAddressBookDataSignal()
{
    // A signal is not kept for later: with no receiver connected the emit does nothing, so
    // receivers must connect before the load is posted.
    emit signalLoadAddressBookData();
}

void CTaskCallback::ConvertLoadSMSDataSignal()
{
    emit signalLoadSMSData();
}

void CTaskCallback::ConvertLoadCallLogDataSignal()
{
    emit signalLoadCallLogData();
}

void CTaskCallback::ConvertLoadNoteDataSignal()
{
    emit signalLoadNoteData();
}

void CTaskCallback::ConvertLoadSafariHistoryDataSignal()
{
    emit signalLoadSafariHistoryData();
}

void CTaskCallback::ConvertLoadSafariCookieDataSignal()
{
    emit signalLoadSafariCookieData();
}

void CTaskCallback::ConvertLoadSafariCacheDataSignal()
{
    emit signalLoadSafariCacheData();
}

void CTaskCallback::ConvertLoadPhotoAndVideoDataSignal()
{
    emit signalLoadPhotoAndVideoData();
}

void CTaskCallback::ConvertLoadWhatsAppDataSignal()
{
    emit signalLoadWhatsAppData();
}

void CTaskCallback::ConvertLoadWeChatDataSignal()
{
    emit signalLoadWeChatData();
}

void CTaskCallback::ConvertLoadViberDataSignal()
{
    emit signalLoadViberData();
}

void CTaskCallback::ConvertLoadLineDataSignal()
{
    emit signalLoadLineData();
}

void CTaskCallback::ConvertLoadKikDataSignal()
{
    emit signalLoadKikData();
}

void CTaskCallback::ConvertLoadCallendarDataSignal()
{
    emit signalLoadCallendarData();
}

void CTaskCallback::ConvertLoadBookMarkDataSignal()
{
    emit signalLoadBookMarkData();
}

void CTaskCallback::ConvertLoadVoiceMemosDataSignal()
{
    emit signalLoadVoiceMemosData();
}

void CTaskCallback::ConvertLoadAppSizeSignal()
{
    emit signalLoadAppSize();
}

void CTaskCallback::ConvertEraseSMSDataSignal(int nNotifyType, int nParam)
{
    // Queued calls from one thread to one receiver arrive in the order they were emitted, so two
    // reports of one task keep their sequence.
    emit signalEraseSMSData(nNotifyType, nParam);
}

void CTaskCallback::ConvertEraseCallLogDataSignal(int nNotifyType, int nParam)
{
    emit signalEraseCallLogData(nNotifyType, nParam);
}

void CTaskCallback::ConvertEraseNoteDataSignal(int nNotifyType, int nParam)
{
    emit signalEraseNoteData(nNotifyType, nParam);
}

void CTaskCallback::ConvertEraseSMSAttachmentSignal(int nNotifyType, int nParam)
{
    emit signalEraseSMSAttachmentData(nNotifyType, nParam);
}

void CTaskCallback::ConvertEraseNoteAttachmentSignal(int nNotifyType, int nParam)
{
    emit signalEraseNoteAttachmentData(nNotifyType, nParam);
}

void CTaskCallback::ConvertEraseSafariHistoryDataSignal(int nNotifyType, int nParam)
{
    emit signalEraseSafariHistoryData(nNotifyType, nParam);
}

void CTaskCallback::ConvertEraseSafariCookieDataSignal(int nNotifyType, int nParam)
{
    emit signalEraseSafariCookieData(nNotifyType, nParam);
}

void CTaskCallback::ConvertEraseSafariCacheDataSignal(int nNotifyType, int nParam)
{
    emit signalEraseSafariCacheData(nNotifyType, nParam);
}

void CTaskCallback::ConvertErasePhotoAndVideoDataSignal(int nNotifyType, int nParam)
{
    emit signalErasePhotoAndVideoData(nNotifyType, nParam);
}

void CTaskCallback::ConvertEraseWhatsAppDataSignal(int nNotifyType, int nParam)
{
    emit signalEraseWhatsAppData(nNotifyType, nParam);
}

void CTaskCallback::ConvertEraseWhatsAppAttachmentDataSignal(int nNotifyType, int nParam)
{
    emit signalEraseWhatsAppAttachmentData(nNotifyType, nParam);
}

void CTaskCallback::ConvertEraseWeChatDataSignal(int nNotifyType, int nParam)
{
    emit signalEraseWeChatData(nNotifyType, nParam);
}

void CTaskCallback::ConvertEraseWeChatAttachmentDataSignal(int nNotifyType, int nParam)
{
    emit signalEraseWeChatAttachmentData(nNotifyType, nParam);
}

void CTaskCallback::ConvertEraseViberDataSignal(int nNotifyType, int nParam)
{
    emit signalEraseViberData(nNotifyType, nParam);
}

void CTaskCallback::ConvertEraseLineDataSignal(int nNotifyType, int nParam)
{
    emit signalEraseLineData(nNotifyType, nParam);
}

void CTaskCallback::ConvertEraseKikDataSignal(int nNotifyType, int nParam)
{
    emit signalEraseKikData(nNotifyType, nParam);
}

void CTaskCallback::ConvertEraseKikAttachmentDataSignal(int nNotifyType, int nParam)
{
    emit signalEraseKikAttachmentData(nNotifyType, nParam);
}

void CTaskCallback::ConvertEraseContactDataSignal(int nNotifyType, int nParam)
{
    emit signalEraseContactData(nNotifyType, nParam);
}

void CTaskCallback::ConvertEraseCalendarDataSignal(int nNotifyType, int nParam)
{
    emit signalEraseCalendarData(nNotifyType, nParam);
}

void CTaskCallback::ConvertEraseBookMarkDataSignal(int nNotifyType, int nParam)
{
    emit signalEraseBookMarkData(nNotifyType, nParam);
}

void CTaskCallback::ConvertEraseVoiceMemoDataSignal(int nNotifyType, int nParam)
{
    emit signalEraseVoiceMemoData(nNotifyType, nParam);
}

void CTaskCallback::ConvertRestoreDevDataSignal(int nNotifyType, int nParam)
{
    emit signalRestoreDevData(nNotifyType, nParam);
}

void CTaskCallback::ConvertFillDataSignal(int nNotifyType, int nParam)
{
    emit signalFillDataSignal(nNotifyType, nParam);
}

void CTaskCallback::ConvertOneKeyScanTaskSignal(int nKind, int nCount)
{
    // The signal side says Respond: OnOneKeyScanTask arrives as signalOneKeyScanRespond, and the
    // clear as signalOneKeyClearRespond.
    emit signalOneKeyScanRespond(nKind, nCount);
}

void CTaskCallback::ConvertOneKeyScanProcessSignal(
    const QString& strText, qlonglong llValue, void* ptr)
{
    // The text comes in by reference, but a queued delivery stores its own QString, so the
    // caller's may go out of scope after the emit.
    emit signalOneKeyScanProcess(strText, llValue, ptr);
}

void CTaskCallback::ConvertOneKeyClearTaskSignal(
    int nClearType, int nStatus, void* pData, int nEndCode)
{
    emit signalOneKeyClearRespond(nClearType, nStatus, pData, nEndCode);
}

void CTaskCallback::ConvertEraseAllTaskSignal(int nEraseFlag, int nNotifyType)
{
    emit signalEraseAllTask(nEraseFlag, nNotifyType);
}

void CTaskCallback::ConvertiTunesClose()
{
    // Receivers can get this more than once, because the watcher re-arms its report while it runs.
    emit signalsiTunesClose();
}
