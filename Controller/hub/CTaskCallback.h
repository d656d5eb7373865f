/*
 * Carries events from code on other threads to the views as Qt signals. It is laid out in three
 * parallel rows, in the same order: a static function that a plain function pointer can name, a
 * Convert method that is called on the object, and the signal itself. A new event needs an entry
 * in each row. The load reports carry no records; a receiver finds those in the shared lists that
 * the loaders fill. Queued delivery copies the arguments, but not what a pointer refers to, so
 * that must outlive the delivery.
 */
#pragma once

#include <QObject>
#include <QString>

#include <atomic>

#include <kzdriver/KzTypes.h>

// A forward declaration is enough here, since the class is used only through pointers.
class IBaseDevice;

// The signal hub between the device side (worker, device-library threads,
// iTunes watcher) and the views. The one instance lives on the GUI thread,
// so every signal reaches its receivers queued there. The static functions
// are what the callbacks, loaders and the device list are given; each
// emits one signal. Erase signals carry the notification code and its first
// value; their defaults keep the parameterless signatures connectable.
class CTaskCallback : public QObject {
    Q_OBJECT
public:
    // The instance. Created on the GUI thread at start-up; a creation from
    // another thread still hands it to the GUI thread.
    static CTaskCallback* GetInstance();

    // Answer cell of the device-lock question (MAKE_SURE_STATE).
    static void SetMakeSure(int nState);
    // Reads one cell shared by the whole process, so it can't tell which question an answer
    // belongs to; two questions open at once would share it.
    static int GetMakeSure();

    // Static, because a callback given as a plain function pointer has no object to be called on;
    // the matching signal has no arguments, so receivers learn that a device came but not which
    // one.
    static int OnConnect(IBaseDevice* pDevice, void* pUserData);
    // The matching signal carries the device as a number, not a pointer: a receiver that runs
    // later can compare it with the devices it knows without using an object that may be gone.
    static int OnDisconnect(IBaseDevice* pDevice, void* pUserData);
    // The device comes in as a 64-bit integer but leaves in signalConnToDev as a void*, so the
    // value has to fit a pointer of the build.
    static void OnConnectTask(int nState, long long llDevice);
    static void OnBackupDevDataTask(int nNotifyType, int nParam);
    // The load reports take no arguments: they only say that a kind of data is ready to be read,
    // so the lists must be filled before the call.
    static void OnLoadAddressBookDataTask();
    static void OnLoadSMSDataTask();
    static void OnLoadCallLogDataTask();
    static void OnLoadNoteDataTask();
    static void OnLoadSafariHistoryDataTask();
    static void OnLoadSafariCookieDataTask();
    static void OnLoadSafariCacheDataTask();
    static void OnLoadPhotoAndVideoDataTask();
    static void OnLoadWhatsAppDataTask();
    static void OnLoadWeChatDataTask();
    static void OnLoadViberDataTask();
    static void OnLoadLineDataTask();
    static void OnLoadKikDataTask();
    static void OnLoadCallendarDataTask();
    static void OnLoadBookMarkDataTask();
    static void OnLoadVoiceMemosDataTask();
    static void OnLoadAppSizeTask();
    // The default values help direct calls only. A pointer to this function still has the type
    // void (*)(int, int), so a caller through a pointer must pass both values.
    static void OnEraseSMSDataTask(int nNotifyType = 0, int nParam = 0);
    static void OnEraseCallLogDataTask(int nNotifyType = 0, int nParam = 0);
    static void OnEraseNoteDataTask(int nNotifyType = 0, int nParam = 0);
    static void OnEraseSMSAttachmentTask(int nNotifyType = 0, int nParam = 0);
    static void OnEraseNoteAttachmentTask(int nNotifyType = 0, int nParam = 0);
    static void OnEraseSafariHistoryDataTask(int nNotifyType = 0, int nParam = 0);
    static void OnEraseSafariCookieDataTask(int nNotifyType = 0, int nParam = 0);
    static void OnEraseSafariCacheDataTask(int nNotifyType = 0, int nParam = 0);
    static void OnErasePhotoAndVideoDataTask(int nNotifyType = 0, int nParam = 0);
    static void OnEraseWhatsAppDataTask(int nNotifyType = 0, int nParam = 0);
    static void OnEraseWhatsAppAttachmentDataTask(int nNotifyType = 0, int nParam = 0);
    static void OnEraseWeChatDataTask(int nNotifyType = 0, int nParam = 0);
    static void OnEraseWeChatAttachmentDataTask(int nNotifyType = 0, int nParam = 0);
    static void OnEraseViberDataTask(int nNotifyType = 0, int nParam = 0);
    static void OnEraseLineDataTask(int nNotifyType = 0, int nParam = 0);
    static void OnEraseKikDataTask(int nNotifyType = 0, int nParam = 0);
    static void OnEraseKikAttachmentDataTask(int nNotifyType = 0, int nParam = 0);
    static void OnEraseContactDataTask(int nNotifyType = 0, int nParam = 0);
    static void OnEraseCalendarDataTask(int nNotifyType = 0, int nParam = 0);
    static void OnEraseBookMarkDataTask(int nNotifyType = 0, int nParam = 0);
    static void OnEraseVoiceMemoDataTask(int nNotifyType = 0, int nParam = 0);
    // No defaults here, unlike the erase functions: each caller must state the code and its value.
    static void OnRestoreDevDataTask(int nNotifyType, int nParam);
    static void OnFillDataTask(int nNotifyType, int nParam);
    static void OnOneKeyScanTask(int nKind, int nCount);
    // The text is taken by value, so the caller's string may change or go away once the call is
    // made; ptr has no such protection.
    static void OnOneKeyScanProcess(QString strText, long long llValue, void* ptr);
    // nEndCode has to be given here; only the signal has a default for it. pData crosses to the
    // receiver as a bare address, so it must stay valid until the queued receivers have run.
    static void OnOneKeyClearTask(int nClearType, int nStatus, void* pData, int nEndCode);
    // The notification code is the second argument here, while in the backup, restore, erase and
    // fill functions it is the first. Both are int, so swapped values compile without a warning.
    static void OnEraseAllTask(int nEraseFlag, int nNotifyType);
    static void OnCloseiTunes();

    // The Convert methods are ordinary members because a signal is emitted on an object, which the
    // static functions don't have by themselves.
    void ConvertDevConnToPCSignal();
    void ConvertDevDisconnFromPC(qulonglong ullDevice);
    void ConvertConnToDevSignal(int nState, void* pDevice);
    void ConvertBackupDevDataSignal(int nNotifyType, int nParam);
    void ConvertLoadAddressBookDataSignal();
    void ConvertLoadSMSDataSignal();
    void ConvertLoadCallLogDataSignal();
    void ConvertLoadNoteDataSignal();
    void ConvertLoadSafariHistoryDataSignal();
    void ConvertLoadSafariCookieDataSignal();
    void ConvertLoadSafariCacheDataSignal();
    void ConvertLoadPhotoAndVideoDataSignal();
    void ConvertLoadWhatsAppDataSignal();
    void ConvertLoadWeChatDataSignal();
    void ConvertLoadViberDataSignal();
    void ConvertLoadLineDataSignal();
    void ConvertLoadKikDataSignal();
    void ConvertLoadCallendarDataSignal();
    void ConvertLoadBookMarkDataSignal();
    void ConvertLoadVoiceMemosDataSignal();
    void ConvertLoadAppSizeSignal();
    void ConvertEraseSMSDataSignal(int nNotifyType = 0, int nParam = 0);
    void ConvertEraseCallLogDataSignal(int nNotifyType = 0, int nParam = 0);
    void ConvertEraseNoteDataSignal(int nNotifyType = 0, int nParam = 0);
    void ConvertEraseSMSAttachmentSignal(int nNotifyType = 0, int nParam = 0);
    void ConvertEraseNoteAttachmentSignal(int nNotifyType = 0, int nParam = 0);
    void ConvertEraseSafariHistoryDataSignal(int nNotifyType = 0, int nParam = 0);
    void ConvertEraseSafariCookieDataSignal(int nNotifyType = 0, int nParam = 0);
    void ConvertEraseSafariCacheDataSignal(int nNotifyType = 0, int nParam = 0);
    void ConvertErasePhotoAndVideoDataSignal(int nNotifyType = 0, int nParam = 0);
    void ConvertEraseWhatsAppDataSignal(int nNotifyType = 0, int nParam = 0);
    void ConvertEraseWhatsAppAttachmentDataSignal(int nNotifyType = 0, int nParam = 0);
    void ConvertEraseWeChatDataSignal(int nNotifyType = 0, int nParam = 0);
    void ConvertEraseWeChatAttachmentDataSignal(int nNotifyType = 0, int nParam = 0);
    void ConvertEraseViberDataSignal(int nNotifyType = 0, int nParam = 0);
    void ConvertEraseLineDataSignal(int nNotifyType = 0, int nParam = 0);
    void ConvertEraseKikDataSignal(int nNotifyType = 0, int nParam = 0);
    void ConvertEraseKikAttachmentDataSignal(int nNotifyType = 0, int nParam = 0);
    void ConvertEraseContactDataSignal(int nNotifyType = 0, int nParam = 0);
    void ConvertEraseCalendarDataSignal(int nNotifyType = 0, int nParam = 0);
    void ConvertEraseBookMarkDataSignal(int nNotifyType = 0, int nParam = 0);
    void ConvertEraseVoiceMemoDataSignal(int nNotifyType = 0, int nParam = 0);
    void ConvertRestoreDevDataSignal(int nNotifyType, int nParam);
    void ConvertFillDataSignal(int nNotifyType, int nParam);
    void ConvertOneKeyScanTaskSignal(int nKind, int nCount);
    // The reference only has to last for the call: the signal takes its text by value, and a
    // queued connection keeps its own copy.
    void ConvertOneKeyScanProcessSignal(const QString& strText, qlonglong llValue, void* ptr);
    void ConvertOneKeyClearTaskSignal(int nClearType, int nStatus, void* pData, int nEndCode);
    void ConvertEraseAllTaskSignal(int nEraseFlag, int nNotifyType);
    void ConvertiTunesClose();

signals:
    void singalDevConnToPC();
    void singalDevDisconnFromPC(qulonglong ullDevice);
    // void*, the integer types and QString are known to Qt's meta-type system, so these signals
    // can be queued without qRegisterMetaType. A new signal with a type of its own would need that
    // call, or its queued delivery fails.
    void signalConnToDev(int nState, void* pDevice);
    // Reports sent from one thread to the same receiver are delivered in the order they were
    // emitted, so progress does not run backwards in a view; between different sending threads
    // there is no such order.
    void signalBackupDevData(int nNotifyType, int nParam);
    void signalLoadAddressBookData();
    void signalLoadSMSData();
    void signalLoadCallLogData();
    void signalLoadNoteData();
    void signalLoadSafariHistoryData();
    void signalLoadSafariCookieData();
    void signalLoadSafariCacheData();
    void signalLoadPhotoAndVideoData();
    void signalLoadWhatsAppData();
    void signalLoadWeChatData();
    void signalLoadViberData();
    void signalLoadLineData();
    void signalLoadKikData();
    void signalLoadCallendarData();
    void signalLoadBookMarkData();
    void signalLoadVoiceMemosData();
    void signalLoadAppSize();
    void signalEraseSMSData(int nNotifyType = 0, int nParam = 0);
    void signalEraseCallLogData(int nNotifyType = 0, int nParam = 0);
    void signalEraseNoteData(int nNotifyType = 0, int nParam = 0);
    void signalEraseSMSAttachmentData(int nNotifyType = 0, int nParam = 0);
    void signalEraseNoteAttachmentData(int nNotifyType = 0, int nParam = 0);
    void signalEraseSafariHistoryData(int nNotifyType = 0, int nParam = 0);
    void signalEraseSafariCookieData(int nNotifyType = 0, int nParam = 0);
    void signalEraseSafariCacheData(int nNotifyType = 0, int nParam = 0);
    void signalErasePhotoAndVideoData(int nNotifyType = 0, int nParam = 0);
    void signalEraseWhatsAppData(int nNotifyType = 0, int nParam = 0);
    void signalEraseWhatsAppAttachmentData(int nNotifyType = 0, int nParam = 0);
    void signalEraseWeChatData(int nNotifyType = 0, int nParam = 0);
    void signalEraseWeChatAttachmentData(int nNotifyType = 0, int nParam = 0);
    void signalEraseViberData(int nNotifyType = 0, int nParam = 0);
    void signalEraseLineData(int nNotifyType = 0, int nParam = 0);
    void signalEraseKikData(int nNotifyType = 0, int nParam = 0);
    void signalEraseKikAttachmentData(int nNotifyType = 0, int nParam = 0);
    void signalEraseContactData(int nNotifyType = 0, int nParam = 0);
    void signalEraseCalendarData(int nNotifyType = 0, int nParam = 0);
    void signalEraseBookMarkData(int nNotifyType = 0, int nParam = 0);
    void signalEraseVoiceMemoData(int nNotifyType = 0, int nParam = 0);
    void signalRestoreDevData(int nNotifyType, int nParam);
    void signalFillDataSignal(int nNotifyType, int nParam);
    void signalOneKeyScanRespond(int nKind, int nCount);
    void signalOneKeyScanProcess(QString strText, qlonglong llValue, void* ptr);
    // nEndCode: the library's end code of the clear (CBT_SUCCESS when it
    // succeeded); progress reports carry CBT_SUCCESS.
    void signalOneKeyClearRespond(
        int nClearType, int nStatus, void* pData, int nEndCode = CBT_SUCCESS);
    void signalEraseAllTask(int nEraseFlag, int nNotifyType);
    void signalsiTunesClose();

private:
    // Private, so that GetInstance is the way to the object and no second hub appears whose
    // signals nobody is connected to.
    CTaskCallback() = default;

    // Atomic because the static functions can be called from several threads at once, and each
    // must see either null or a complete pointer. As a non-inline static it needs one definition
    // in a source file.
    static std::atomic<CTaskCallback*> m_pTaskCallback;
    // Atomic so that an answer set on one thread can be read on another without a lock.
    static std::atomic<int> m_icheckState;
};
