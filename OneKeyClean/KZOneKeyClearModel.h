#pragma once

#include "KZModeModel.h"
#include "OneKeyClearPageIndex.h"

#include <QtGlobal>

class ImageCompressionScanReslut;
class ImageExportBrowseView;
class KZOneKeyHomeView;
class LargeFilesCleanView;

// Minimal form the main window needs of 1-Click Free Up Space: its 32-page
// stack with the home page, the photo and large-file pages, the result-page
// test and the freed total.
class KZOneKeyClearModel : public KZModeModel, public KZModelInstance<KZOneKeyClearModel> {
    Q_OBJECT
public:
    explicit KZOneKeyClearModel(QWidget* parent = nullptr);

    static constexpr int kPageCount = 32;

    // True on the result pages 2, 4, 12, 17, 24 and 30.
    bool isShowResult() const;
    void ResetTotalSize() { m_ullTotalSize = 0; }
    quint64 TotalSize() const { return m_ullTotalSize; }
    void AddTotalSize(quint64 ullBytes) { m_ullTotalSize += ullBytes; }

    KZOneKeyHomeView* GetHomeView() const { return m_pHome; }
    ImageCompressionScanReslut* GetPhotoResultView() const { return m_pPhotoResult; }
    ImageExportBrowseView* GetPhotoExportView() const { return m_pPhotoExport; }
    LargeFilesCleanView* GetLargeFilesView() const { return m_pLargeFiles; }

public slots:
    void SlotInitExporeImage(int nPage);
    void slotLargeFilesExport(int nPage);

private:
    KZOneKeyHomeView* m_pHome;
    ImageCompressionScanReslut* m_pPhotoResult;
    ImageExportBrowseView* m_pPhotoExport;
    LargeFilesCleanView* m_pLargeFiles;
    quint64 m_ullTotalSize = 0;
};
