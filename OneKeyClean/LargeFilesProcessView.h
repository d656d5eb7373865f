/*
 * Declares a progress page whose wording and pictures come from a TaskExecuteViewInfo, and whose
 * percent comes from a total set beforehand and a count of items done.
 */
#pragma once

#include "OneKeyClearPageIndex.h"
#include "Ui_TaskExecuteView.h"

#include <QWidget>

class QMovie;

// Progress of the photo and large-file exports and deletions (pages 18, 19,
// 25, 26); only page 25 shows a percent. No Stop.
class LargeFilesProcessView : public QWidget {
    Q_OBJECT
public:
    struct TaskExecuteViewInfo {
        QString strIconPath;
        QString strGifPath;
        QString strText;
        bool bDelete = false;
    };

    LargeFilesProcessView(QWidget* parent, OneKeyClearPageIndex nPage);

    void SetInfo(const TaskExecuteViewInfo& stInfo);
    void SetInitProgressBar();
    void SetTotalExport(int nTotal) { m_nTotalExport = nTotal; }

    const Ui_TaskExecuteView& form() const { return ui; }

public slots:
    void SetLargeFileView(int nDone);

private:
    Ui_TaskExecuteView ui;
    OneKeyClearPageIndex m_nPageIndex;
    TaskExecuteViewInfo m_stInfo;
    // Null until the first SetInfo; its parent is the picture label, which deletes it.
    QMovie* m_pMovie = nullptr;
    int m_nTotalExport = 1;
};
