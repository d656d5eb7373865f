#pragma once

#include "CController.h"
#include "DataKinds.h"
#include "MainView.h"
#include "Ui_EraseSafeConfirm.h"

#include <QMap>
#include <QWidget>

class CStrangeCheckbox;
class KZScanResultView;

// The last page before a selective erase: the security level, the typed
// "delete", the time estimate, and the posting of one erase task per ticked
// category.
class EraseSafeConfirm : public QWidget {
    Q_OBJECT
public:
    EraseSafeConfirm(ModelIndex index, QWidget* parent = nullptr);

    void SetEraseTitleText(QString strText);
    void SetChangeIcon(QString strName);
    void SettingLevel(int level);
    void ReadLevelInfo();
    bool IsShowFindMyiPhone();
    bool IsChecked(CStrangeCheckbox* pBox);
    int GetSafeLevel() const { return m_iSafeLevel; }
    void SetAboutEraseDataTime(int nMinutes) { m_nEraseMinutes = nMinutes; }
    int EraseMinutes() const { return m_nEraseMinutes; }
    // Minutes of an erase of a device with these byte counts and passes.
    static int EstimateMinutes(long long llTotal, long long llFree, int nFillTimes);
    const Ui_EraseSafeConfirm& form() const { return ui; }

    // The posting steps, one per kind; each enters its category key into
    // m_mapPostedErase. The argument names the model: 1 Erase Deleted
    // Files, 0 Erase Private Data; a step without one serves one model.
    void PostEraseMsgTask(int nArg) { PostKind(DataKinds::SK_MSG, nArg); }
    void PostEraseContactTask() { PostKind(DataKinds::SK_CONTACT, 1); }
    void PostEraseCalendarTask(int nArg) { PostKind(DataKinds::SK_CALENDAR, nArg); }
    void PostEraseCallHistoryTask(int nArg) { PostKind(DataKinds::SK_CALLLOG, nArg); }
    void PostEraseNoteTask(int nArg) { PostKind(DataKinds::SK_NOTE, nArg); }
    void PostEraseSafariHistoryTask(int nArg) { PostKind(DataKinds::SK_SAFARI_HISTORY, nArg); }
    void PostEraseBookmarkTask() { PostKind(DataKinds::SK_BOOKMARK, 1); }
    void PostErasePhotoVideosTask(int nArg) { PostKind(DataKinds::SK_PHOTO, nArg); }
    void PostEraseVoiceTask() { PostKind(DataKinds::SK_VOICE, 1); }
    void PostEraseViberTask(int nArg) { PostKind(DataKinds::SK_VIBER, nArg); }
    void PostEraseLineTask(int nArg) { PostKind(DataKinds::SK_LINE, nArg); }
    void PostEraseKikTask(int nArg) { PostKind(DataKinds::SK_KIK, nArg); }
    void PostEraseWhatsAppTask(int nArg) { PostKind(DataKinds::SK_WHATSAPP, nArg); }
    void PostEraseWechatTask(int nArg) { PostKind(DataKinds::SK_WECHAT, nArg); }
    void PostEraseWechatAttachmentTask(int nArg) { PostKind(DataKinds::SK_WECHAT_ATTACH, nArg); }
    void PostEraseSafariCookieTask() { PostKind(DataKinds::SK_SAFARI_COOKIE, 0); }
    void PostEraseSafariCacheTask() { PostKind(DataKinds::SK_SAFARI_CACHE, 0); }
    void PostEraseMsgAttachTask() { PostKind(DataKinds::SK_SMS_ATTACH, 0); }
    void PostEraseNoteAttachTask() { PostKind(DataKinds::SK_NOTE_ATTACH, 0); }
    void PostEraseWhatsAppAttachTask() { PostKind(DataKinds::SK_WHATSAPP_ATTACH, 0); }
    void PostEraseKikAttachmentTask() { PostKind(DataKinds::SK_KIK_ATTACH, 0); }
    // The sequence of a model (1 Erase Deleted Files, 0 Erase Private Data):
    // the steps of the model's posting order.
    void PostEraseSequence(int nArg);

    QMap<QString, bool> m_mapPostedErase;
    int m_nFillTimes = 1;
    int m_iSafeLevel = SL_MEDIUM;
    int m_nTotalFillTimes = 1;

signals:
    void signalClickedCancelBtn(int);
    void SignalSwitchPage(int);
    void signalClickedEraseNowBtn();
    void SignalConfirmFinshed();

public slots:
    void onConfirmSettingLevel(int level);
    void SlotInitData();
    void ReInitCtrl();

private slots:
    void OnClickedCancelBtn();
    void OnClickedEraseNowBtn();
    void OnLinkLevel();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void InitCtrl();
    void StartSelectiveErase(int nModelIndex);
    // The posting step of a kind for the model nArg names.
    void PostKind(DataKinds::ScanKind eKind, int nArg);

    Ui_EraseSafeConfirm ui;
    int m_nEraseMinutes = 0;
    ModelIndex m_nModelIndex;
};
