/*
 * One class serves several tasks, told apart by the page index fixed at construction. The slots
 * take plain numbers, so a worker's signals can drive them directly, and the only signal going out
 * reports Stop together with the page to show next.
 */
#pragma once

#include "OneKeyClearPageIndex.h"
#include "Ui_TaskExecuteView.h"

#include <QWidget>

class QMovie;

// Progress of the junk cleaning (page 5) and of the photo compression's
// export (13) and compression (14), with Stop.
class TaskExecuteView : public QWidget {
    Q_OBJECT
public:
    struct TaskExecuteViewInfo {
        QString strIconPath;
        QString strGifPath;
        QString strText;
        QString strButtonText;
    };

    TaskExecuteView(QWidget* parent, OneKeyClearPageIndex nPage);

    void SetInfo(const TaskExecuteViewInfo& stInfo);
    void SetInitProgressBar();

    const Ui_TaskExecuteView& form() const { return ui; }

signals:
    void onClickedCancel(int nPage);

public slots:
    void SetMaxSize(int nCount);
    void SetExportData(int nCountNum);
    void SetExpressionData(int times, qulonglong value);

private slots:
    void ClickedCancel();

private:
    void ShowStep(
        const QString& strStyle, const QString& strText, const QString& strFigure, int nPercent);

    Ui_TaskExecuteView ui;
    OneKeyClearPageIndex m_nPageIndex;
    // Starts at 1, so without SetMaxSize the first step already counts as 100 percent.
    int m_nMaxSize = 1;
    TaskExecuteViewInfo m_stInfo;
    // Null until the first SetInfo; owned by the label that plays it.
    QMovie* m_pMovie = nullptr;
};
