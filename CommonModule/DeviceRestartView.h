#pragma once

#include "DataKinds.h"
#include "MainView.h"
#include "Ui_DeviceRestartView.h"

#include <QMap>
#include <QWidget>

class QMovie;
class QTimer;

// The role of a DeviceRestartView page.
enum etype { ETYPE_ERASE_WAIT = 0, ETYPE_RESTART = 1 };

// One page class, two roles: the erase wait page, which waits for every
// posted erase category and then posts the restore, and the restore and
// restart page, which follows the restore and guards the device's return.
class DeviceRestartView : public QWidget {
    Q_OBJECT
public:
    DeviceRestartView(ModelIndex index, etype type, QWidget* parent = nullptr);
    ~DeviceRestartView() override;

    // Arms the wait for the categories the map holds as posted and fills the
    // grid; true when at least one category is awaited.
    bool ResetData(QMap<QString, bool>* map);
    void SetNextStepText(QString strText);
    void CheckEraseFinished();
    void InitUpdateWid();
    void Startimer();
    void StopTimer();

    etype Type() const { return m_type; }
    bool IsTimerActive() const;
    // True from ResetData until the wait ended (restore posted, failed or stopped).
    bool IsWaiting() const { return m_bWaiting; }
    const Ui_DeviceRestartView& form() const { return ui; }

    // The restore page's text for an error code, %1 filled.
    static QString RestoreFailureText(int nCode);
    // The category keys, in the order they are looked up.
    static QStringList CategoryKeys();

    static constexpr int kWatchdogMs = 300000;
    // How long after a confirmed Stop in mode 4 page 6 comes; settable for tests.
    static constexpr int kStopReturnMs = 6000;
    void SetStopReturnMs(int nMs) { m_nStopReturnMs = nMs; }
    int StopReturnMs() const { return m_nStopReturnMs; }

signals:
    void SignalSwitchPage(int);
    void signEraseFinished();
    void signalUpdateRestoreProcess(int nParam);
    // How far the erase got when it was stopped (ErasingReturnView::STOP_STAGE).
    void SignalStopStage(int nStage);

public slots:
    void OnRestartStopBtn();
    void slotEraseFinished();
    void slotEraseMsgFinished(int nType = 0, int nParam = 0);
    void slotEraseCallhistoryFinished(int nType = 0, int nParam = 0);
    void slotEraseSafiriCookieFinished(int nType = 0, int nParam = 0);
    void slotEraseSafiriCacheFinished(int nType = 0, int nParam = 0);
    void slotEraseSafiriHistoryFinished(int nType = 0, int nParam = 0);
    void slotErasePhotosFinished(int nType = 0, int nParam = 0);
    void slotEraseNoteFinished(int nType = 0, int nParam = 0);
    void slotEraseMsgAttachFinished(int nType = 0, int nParam = 0);
    void slotEraseNoteAttachFinished(int nType = 0, int nParam = 0);
    void slotEraseWhatappsFinished(int nType = 0, int nParam = 0);
    void slotEraseWhatappsAttachFinished(int nType = 0, int nParam = 0);
    void slotEraseWechatFinished(int nType = 0, int nParam = 0);
    void slotEraseWechatAttachmentFinished(int nType = 0, int nParam = 0);
    void slotEraseViberFinished(int nType = 0, int nParam = 0);
    void slotEraseLineFinished(int nType = 0, int nParam = 0);
    void slotEraseKikFinished(int nType = 0, int nParam = 0);
    void slotEraseKikAttachFinished(int nType = 0, int nParam = 0);
    void slotEraseContactFinished(int nType = 0, int nParam = 0);
    void slotEraseCalendarFinished(int nType = 0, int nParam = 0);
    void slotEraseBookmarkFinished(int nType = 0, int nParam = 0);
    void slotEraseVoiceFinished(int nType = 0, int nParam = 0);
    void slotResatrProcess(int type, int value);
    void slotUpdateBackupProcess(int nValue);
    void SlotTimeoutDone();
    void SlotRestoreReturn();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    // The rows point to the category flags and slots.
    friend struct DataKindTable;

    bool IsCurrentMode() const;
    void OnCategoryReport(DataKinds::ScanKind eKind, int nType, int nParam);
    void EndRestore(int nType, int nValue);
    void StopRestore();
    int StopPage() const;

    QMovie* m_pDeviceMovie;
    QMovie* m_pEraseMovie;
    int m_nStopReturnMs = kStopReturnMs;
    QTimer* m_timer;
    Ui_DeviceRestartView ui;
    etype m_type;
    ModelIndex m_nModelIndex;

    // Set: the page is not (or no longer) waiting for that category.
    bool m_EraseMsgFinished = true;
    bool m_EraseCallhistoryFinished = true;
    bool m_EraseSafiriCookieFinished = true;
    bool m_EraseSafiriCacheFinished = true;
    bool m_EraseSafiriHistoryFinished = true;
    bool m_ErasePhotosFinished = true;
    bool m_EraseNoteFinished = true;
    bool m_EraseMsgAttachFinished = true;
    bool m_EraseNoteAttachFinished = true;
    bool m_EraseWhatappsFinished = true;
    bool m_EraseWhatappsAttachFinished = true;
    bool m_EraseWechatFinished = true;
    bool m_EraseWechatAttachmentFinished = true;
    bool m_EraseViberFinished = true;
    bool m_EraseLineFinished = true;
    bool m_EraseKikFinished = true;
    bool m_EraseKikAttachFinished = true;
    bool m_EraseContactFinished = true;
    bool m_EraseCalendarFinished = true;
    bool m_EraseBookmarkFinished = true;
    bool m_EraseVoiceFinished = true;

    // Erase wait role.
    bool m_bWaiting = false;
    bool m_bEraseFailed = false;
    int m_nEraseFailCode = 0;
    bool m_bCompletionHeld = false;
    // Both roles: device removals counted when the wait was armed or the
    // restore page shown.
    int m_nRemovals = 0;
    // Both roles: the Stop box is open.
    bool m_bStopBoxOpen = false;
    // Restart role: the restore reported its end (27, a failure, a stop) or
    // the user stopped it; later reports are not acted on.
    bool m_bRestoreEnded = false;
    bool m_bRestoreStopped = false;
    // An end that came while the Stop box was open: type and value.
    bool m_bEndHeld = false;
    int m_nHeldType = 0;
    int m_nHeldValue = 0;
};
