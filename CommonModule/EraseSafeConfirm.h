#pragma once

#include "CController.h"
#include "MainView.h"
#include "Ui_EraseSafeConfirm.h"

#include <QMap>
#include <QWidget>

#include <vector>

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

    // The posting steps; each enters its category key into m_mapPostedErase.
    void PostEraseMsgTask(int nArg);
    void PostEraseContactTask();
    void PostEraseCalendarTask(int nArg);
    void PostEraseCallHistoryTask(int nArg);
    void PostEraseNoteTask(int nArg);
    void PostEraseSafariHistoryTask(int nArg);
    void PostEraseBookmarkTask();
    void PostErasePhotoVideosTask(int nArg);
    void PostEraseVoiceTask();
    void PostEraseViberTask(int nArg);
    void PostEraseLineTask(int nArg);
    void PostEraseKikTask(int nArg);
    void PostEraseWhatsAppTask(int nArg);
    void PostEraseWechatTask(int nArg);
    void PostEraseWechatAttachmentTask(int nArg);
    void PostEraseSafariCookieTask();
    void PostEraseSafariCacheTask();
    void PostEraseMsgAttachTask();
    void PostEraseNoteAttachTask();
    void PostEraseWhatsAppAttachTask();
    void PostEraseKikAttachmentTask();
    // The sequence of a model (1 Erase Deleted Files, 0 Erase Private Data).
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
    using IdList = std::vector<unsigned long long>;

    void InitCtrl();
    void StartSelectiveErase(int nModelIndex);
    // The scan result of the step's model, with its category box taken.
    KZScanResultView* StepView(int nArg, CStrangeCheckbox* KZScanResultView::*pBox) const;
    template <class List>
    void PostListStep(const char* pszKey, int nArg, CStrangeCheckbox* KZScanResultView::*pBox,
        const List& obList, int nLimit, bool (CController::*pfnPost)(ERASE_TYPE, const IdList&),
        bool bIdsWhenDeleted);
    void PostCountStep(const char* pszKey, CStrangeCheckbox* KZScanResultView::*pBox, int nCount,
        bool (CController::*pfnPost)());

    Ui_EraseSafeConfirm ui;
    int m_nEraseMinutes = 0;
    ModelIndex m_nModelIndex;
};
