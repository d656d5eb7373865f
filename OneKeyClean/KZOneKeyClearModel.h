#pragma once

#include "DeviceRecords.h"
#include "KZModeModel.h"
#include "OneKeyClearPageIndex.h"

#include <QList>
#include <QMap>
#include <QTimer>

struct AppResultInfo;
class AppManagerView;
class CacheCleanProcessView;
class ImageCompressionFinshed;
class ImageCompressionScanReslut;
class ImageExportBrowseView;
class JunkCleanScanResultView;
class KZStyleScanProcessView;
class LargeFilesCleanView;
class LargeFilesProcessView;
class OneKeyCleanResultView;
class OneKeyCleanView;
class TaskExecuteView;

// 1-Click Free Up Space: the 32-page stack; starts the scans, counts their
// reports, follows every clean and keeps the last-clean record of each
// device in "CleanSizeConfig.ini".
class KZOneKeyClearModel : public KZModeModel {
    Q_OBJECT
public:
    explicit KZOneKeyClearModel(QWidget* parent = nullptr);
    ~KZOneKeyClearModel() override;

    // True on the pages that list found items: 2, 4, 12, 17, 24 and 30.
    bool isShowResult() const;
    void ResetTotalSize() { m_llTotalClearSize = 0; }
    qulonglong TotalClearSize() const { return m_llTotalClearSize; }
    void setLastClearInfo(qulonglong nTotal);
    void GetScanResult();
    // How long the temporary-file clean waits for the device's free space
    // to settle before it reads it.
    void SetCacheSettleMs(int nMs) { m_obCacheSettle.setInterval(nMs); }

    OneKeyCleanView* HomeView() const { return Built(m_pHomeView); }
    OneKeyCleanResultView* ResultView() const { return Built(m_pResultView); }
    JunkCleanScanResultView* JunkView() const { return Built(m_pJunkView); }
    CacheCleanProcessView* CacheView() const { return Built(m_pCacheView); }
    AppManagerView* AppView() const { return Built(m_pAppView); }
    ImageCompressionScanReslut* GetPhotoResultView() const { return Built(m_pPhotoResult); }
    ImageExportBrowseView* GetPhotoExportView() const { return Built(m_pPhotoExport); }
    LargeFilesCleanView* GetLargeFilesView() const { return Built(m_pLargeFiles); }
    KZStyleScanProcessView* ScanView(int nPage) const;
    ImageCompressionFinshed* FinishedView(int nPage) const;
    TaskExecuteView* TaskView(int nPage) const;
    LargeFilesProcessView* ProcessView(int nPage) const;

signals:
    void signalExport(int nCount);
    void signalExpression(int nCount, qulonglong ullSaved);
    void signalScanReturn(int nKind);
    void signalLargeExport(int nCount);

public slots:
    void SlotOneKeyScanAll();
    void SlotOneKeyScanJunk();
    void SlotOneKeyScanImage();
    void SlotOneKeyScanLargeFile();
    void SlotOneKeyScanApp();
    void SlotScanCallBack(int nScanFlags, int nCount);
    void SlotClearCallBack(int nScanFlags, int nNtStatus, void* pData, int nEndCode);
    void slotClickedCancel(int nPage);
    void slotJunkClickedCancel(int nPage);
    void slotCacheClickedCancel(int nPage);
    void slotScanPhotos();
    void slotClearCache(int nPage);
    void slotClearFinishView(int nPage);
    void slotFreshData(int nPage);
    void SlotInitExpressionImage(int nPage);
    void SlotInitExporeImage(int nPage);
    void slotLargeFilesExport(int nPage);

private slots:
    void slotCacheSettled();
    void slotDeviceGone();

protected:
    void BuildPages() override;
    // The home page needs no other page: it is built alone when the mode is
    // first shown, the others in the main window's next turn or at their
    // first use.
    bool BuildStartPage() override;

private:
    // One posted scan: its reports come in posting order, before those of
    // any scan posted later.
    struct ScanRun {
        int nFlag;
        int nPage;
        int nTasks;
        int nReports;
        bool bStale;
    };

    void InitModel();
    void InitHomePage();
    void InitQuickScan();
    void InitJunkCleanScan();
    void InitCacheClean();
    void InitImageCompression();
    void InitLargeFileClean();
    void InitAppUninstall();
    KZStyleScanProcessView* AddScanPage(const char* pszGif, OneKeyClearPageIndex nPage);
    ImageCompressionFinshed* AddFinishedPage(OneKeyClearPageIndex nPage, const char* pszSlot);
    void StartScan(int nFlag, OneKeyClearPageIndex nPage, bool bQuickFace, bool bRequestingPage);
    void CompleteScan(const ScanRun& stRun, int nCount);
    void ClearEnded(int nType, bool bSucceeded);
    void ClearProgress(int nType, int nStatus, void* pData);
    void AppRemoved(AppResultInfo* pApp, bool bRemoved);
    // Counts what a clean freed: the total, the record and the summary.
    void FinishClean(qulonglong ullSize);
    // A junk file the clean reported gone is no longer left.
    void TakeCleanedFile(int nKind, const void* pData);
    void RefreshCleanedJunk();
    void SetExportPhotoSize(const QString& strPath, qint64 llSize);
    void RefreshDeviceDetails();
    void ShowClearFailure(bool bExport);
    void RecordUsedSpace();
    // Refills the photo export page from the store's list.
    void RefreshPhotoExport();

    OneKeyCleanView* m_pHomeView = nullptr;
    OneKeyCleanResultView* m_pResultView = nullptr;
    JunkCleanScanResultView* m_pJunkView = nullptr;
    CacheCleanProcessView* m_pCacheView = nullptr;
    AppManagerView* m_pAppView = nullptr;
    ImageCompressionScanReslut* m_pPhotoResult = nullptr;
    ImageExportBrowseView* m_pPhotoExport = nullptr;
    LargeFilesCleanView* m_pLargeFiles = nullptr;

    QList<ScanRun> m_obLScans;
    qulonglong m_llClearSize = 0;
    qulonglong m_llTotalClearSize = 0;
    qulonglong m_llFreeSpaceBefore = 0;
    int m_nExportCount = 0;
    int m_nCompressCount = 0;
    qulonglong m_llCompressSize = 0;
    int m_nLargeExportCount = 0;

    bool m_bJunkFailed = false;
    // Per junk kind, the files its last scan found that no clean has
    // reported gone since.
    QMap<int, QList<ScanResultInfo>> m_mapJunkLeft;
    bool m_bCompressRun = false;
    bool m_bCacheRun = false;
    bool m_bCacheSucceeded = false;
    QString m_strCacheDevice;
    QTimer m_obCacheSettle;
};
