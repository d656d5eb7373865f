#pragma once

#include "OneKeyClearPageIndex.h"
#include "Ui_KZStyleScanProcessView.h"

#include <QWidget>

class KZMessageBox;
class QMovie;

// The page shown while a 1-Click scan runs: status, estimate, the item last
// found, the total that can be freed; Stop, the unlock question and the
// library's give-up.
class KZStyleScanProcessView : public QWidget {
    Q_OBJECT
public:
    KZStyleScanProcessView(const QString& strGif, QWidget* parent, OneKeyClearPageIndex nPage);
    ~KZStyleScanProcessView() override;

    void scanCallBackNotify();
    void ProgressInitView();
    void ProgressChangeView();
    bool IsStopScan() const { return m_bIsStopScan; }
    qlonglong TotalSize() const { return m_llTotalSize; }

    const Ui_KZStyleScanProcessView& form() const { return ui; }

signals:
    void ShowNextView(int nPage);

public slots:
    void StopScan();
    void slotOneKeyScanProcess(QString strName, qlonglong llSize, void* ptr);

private:
    void ShowTotal();

    Ui_KZStyleScanProcessView ui;
    OneKeyClearPageIndex m_nPageIndex;
    bool m_bIsStopScan = false;
    qlonglong m_llTotalSize = 0;
    QMovie* m_pMovie = nullptr;
    KZMessageBox* m_pMessageBox = nullptr;
};
