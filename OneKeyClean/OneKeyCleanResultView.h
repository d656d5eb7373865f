#pragma once

#include "Ui_OneKeyCleanResultView.h"

#include <QWidget>

// Page 2 of 1-Click Free Up Space: the quick-scan summary, one row per
// category, with what can be freed and what has been.
class OneKeyCleanResultView : public QWidget {
    Q_OBJECT
public:
    explicit OneKeyCleanResultView(QWidget* parent = nullptr);

    void ResetViewState();
    // A new scan empties the junk lists: none of its kinds has reported.
    void ResetJunkKinds() { m_nJunkReported = 0; }
    qulonglong ClearSize() const { return m_ullClearSize; }

    const Ui_OneKeyCleanResultView& form() const { return ui; }

signals:
    void ShowJunkView(int nPage);
    void ShowCacheView(int nPage);
    void ShowImageView(int nPage);
    void ShowLargeFilesView(int nPage);
    void ShowAppView(int nPage);
    void Rescan();
    void onBackHome(int nPage);

public slots:
    void UpdateResultInfo(int nTaskType);
    void UpdateClearSize(qulonglong ullBytes, int nType);
    void slotShowJunkView();
    void slotShowCacheView();
    void slotShowImageView();
    void slotShowLargeFilesView();
    void slotShowAppView();
    void slotRescan();
    void slotBackHome();

private:
    void InitImage();
    quint64 JunkSum() const;
    static QString Icon(const char* pszName);

    Ui_OneKeyCleanResultView ui;
    qulonglong m_ullClearSize = 0;
    int m_nJunkReported = 0;
};
