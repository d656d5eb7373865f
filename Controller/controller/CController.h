#pragma once

#include <QMap>
#include <QString>
#include <QStringList>

#include <atomic>
#include <vector>

#include "CtrlDefines.h"

class CCtrlDevManager;
class CCtrlThread;
class CTask;
class CheckItunesThread;
class IBaseDevice;
class IPhoneScrubCore;

// The front door from the views to the device. Posting operations build a
// task for the first device and hand it to the worker; without a device
// they do nothing. All calls are made on the GUI thread, except
// TestDevLockState, which the lock poller also calls.
class CController {
public:
    using DevNotifyFn = int (*)(IBaseDevice*, void*);
    using IdList = std::vector<unsigned long long>;
    using AccountIdMap = QMap<unsigned long long, IdList>;

    static CController* GetInstance();

    // ---- set-up ----
    void SetViewConnectCallback(DevNotifyFn pfnConnect, void* pUserData);
    void SetViewDisconnectCallback(DevNotifyFn pfnDisconnect, void* pUserData);
    void StartControllerListen();
    CCtrlDevManager* GetDevManager() const { return m_pDevManager; }
    // The first device's operation interface, null without a device.
    IPhoneScrubCore* GetFirstScrubCore() const;

    // ---- device operations (Controller.cpp) ----
    bool PostConnectDevTask();
    void PostBackupDevDataTask();
    void PostRestoreDevDataTask(int nRestoreType);
    void PostFillDataTask();
    void PostEraseAllTask(ERASE_TASK_FLAG eFlag);
    // Empties the store's device data lists on the worker, after what is
    // queued; use it instead of clearing them on the GUI thread.
    void PostResetStoreTask();

    // ---- loads (ControllerLoads.cpp) ----
    void PostLoadAddressBookTask();
    void PostLoadSMSDataTask();
    void PostLoadCallLogDataTask();
    void PostLoadNoteDataTask();
    void PostLoadSafariHistoryDataTask();
    void PostLoadSafariCookieDataTask();
    void PostLoadSafariCacheDataTask();
    void PostLoadPhotoAndVideoDataTask();
    void PostLoadWhatsAppDataTask(ERASE_TYPE eType);
    void PostLoadWeChatDataTask(ERASE_TYPE eType);
    void PostLoadViberDataTask(ERASE_TYPE eType);
    void PostLoadLineDataTask(ERASE_TYPE eType);
    void PostLoadKikDataTask(ERASE_TYPE eType);
    void PostLoadCallendarDataTask();
    void PostLoadBookMarkDataTask();
    void PostLoadVoiceMemosDataTask();

    // ---- one-click and app sizes (ControllerOneKey.cpp) ----
    void PostLoadAppSizeTask(const QStringList& obLAppName);
    // nFlag: ONE_KEY_TASK_FLAG group bits; page: the requesting page.
    // Both return how many tasks were posted: only tasks with a library
    // operation are, so each of them reports its end.
    int PostOneKeyScanTask(int nFlag, void* pPage);
    int PostOneKeyClearTask(int nClearType);

    // ---- erases (ControllerErase.cpp) ----
    // True when a task with a library operation was queued: only such a
    // task reports (WeChat: at least one account's).
    bool PostEraseSMSDataTask(ERASE_TYPE eType, const IdList& vIds);
    bool PostEraseCallLogDataTask(ERASE_TYPE eType, const IdList& vIds);
    bool PostEraseNoteDataTask(ERASE_TYPE eType, const IdList& vIds);
    bool PostEraseSMSAttachmentTask(ERASE_TYPE eType, const IdList& vIds);
    bool PostEraseNoteAttachmentTask(ERASE_TYPE eType, const IdList& vIds);
    bool PostEraseSafariHistoryDataTask(ERASE_TYPE eType, const IdList& vIds);
    bool PostEraseSafariCookieDataTask(ERASE_TYPE eType, const IdList& vIds);
    bool PostEraseSafariCacheDataTask(ERASE_TYPE eType, const IdList& vIds);
    bool PostErasePhotoAndVideoDataTask(ERASE_TYPE eType, const IdList& vIds);
    bool PostEraseWhatsAppDataTask(ERASE_TYPE eType, const IdList& vIds);
    bool PostEraseWhatsAppAttachmentDataTask(ERASE_TYPE eType, const IdList& vIds);
    bool PostEraseWeChatDataTask(ERASE_TYPE eType, const AccountIdMap& mapIds);
    bool PostEraseWeChatAttachmentDataTask(ERASE_TYPE eType, const AccountIdMap& mapIds);
    bool PostEraseViberDataTask(ERASE_TYPE eType, const IdList& vIds);
    bool PostEraseLineDataTask(ERASE_TYPE eType, const IdList& vIds);
    bool PostEraseKikDataTask(ERASE_TYPE eType, const IdList& vIds);
    bool PostEraseKikAttachmentDataTask(ERASE_TYPE eType, const IdList& vIds);
    bool PostEraseContactDataTask();
    bool PostEraseCallendarDataTask(ERASE_TYPE eType, const IdList& vIds);
    bool PostEraseBookMarkDataTask();
    bool PostEraseVoiceMemosDataTask();

    // ---- synchronous queries ----
    void GetIOSDeviceDetailInfo();
    bool TestDevLockState();
    bool TestDevFindMyiPhoneState();
    bool TestDevBackupEncryptionState();
    bool DecryptDevBackup(const QString& strPassword);

    // ---- cancel ----
    // Cancels every erase, erase-all, one-click and app-size callback and
    // every loader built so far; later posts do not lift it for them.
    void PostCancalAllTask();
    // Stops the running backup, restore (their helper process too) or fill.
    void CancelTask(ENTaskType eType);
    // True when this program stopped the backup helper since the last backup
    // (TT_BACKUP) or restore (TT_RESTORE) was posted: an end with the stop
    // code is then the stop asked for, else the helper ended by itself.
    bool WasStopAsked(ENTaskType eType) const;
    void CancelExecutingTask();

    // How many devices have been removed so far. A page notes it when its
    // operation starts: a failure reported after a removal is the
    // removal's, which resets every mode without a word.
    int GetRemovalCount() const;

    // TASK_KIND bits of the tasks queued or running on the worker.
    int GetActiveTaskKinds() const;

    // The cancel bit alone, without stopping a process (CancelTask does both).
    void SetCancelRequest(ENTaskType eType);
    // Read and cleared by the callbacks.
    bool TakeStopTaskRequest();
    bool TakeCancelRequest(ENTaskType eType);

    // Appends a built task to the worker's list.
    void AddTask(CTask* pTask);
    // Appends it only when it has a library operation (else deletes it);
    // true when appended.
    bool AddReportingTask(CTask* pTask);

    ~CController();
    CController(const CController&) = delete;
    CController& operator=(const CController&) = delete;

private:
    CController();
    void ClearCancelRequest(ENTaskType eType);
    void StopBackupHelper();

    CCtrlDevManager* m_pDevManager = nullptr;
    std::atomic<bool> m_bStopTask { false };
    std::atomic<int> m_nCancelFlags { 0 };
    std::atomic<int> m_nStopAsked { 0 };
    CCtrlThread* m_pCtrlThread = nullptr;
    CheckItunesThread* m_pCheckItunesThread = nullptr;
};
