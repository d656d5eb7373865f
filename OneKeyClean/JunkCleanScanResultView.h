#pragma once

#include "Ui_JunkCleanScanResultView.h"

#include <QWidget>

// Page 4 of 1-Click Free Up Space: the five junk kinds with their sizes;
// Clean posts one clear per ticked kind.
class JunkCleanScanResultView : public QWidget {
    Q_OBJECT
public:
    explicit JunkCleanScanResultView(QWidget* parent = nullptr);

    // The junk clears of the last Clean that have not finished yet.
    int m_nClearTaskCount = 0;

    quint64 GetCleanAllSize() const { return m_ullCleanAllSize; }
    quint64 GetCleanFileCount() const { return m_ullCleanFileCount; }

    const Ui_JunkCleanScanResultView& form() const { return ui; }

signals:
    void onShowJunkCleanProess(int nPage);
    void onBack(int nPage);

public slots:
    void SLOT_ShowJunkCleanProess();
    void slotBack();
    void slotAddSize(qulonglong size, qulonglong count);
    void slotDelSize(qulonglong size, qulonglong count);
    void UpdateResult(int type);

private:
    struct Row {
        TaskWidget* pRow;
        int nKind;
    };
    void InitImage();
    void InitTaskCheckbox();
    QList<Row> Rows() const;
    void ShowTotal();

    Ui_JunkCleanScanResultView ui;
    quint64 m_ullCleanAllSize = 0;
    quint64 m_ullCleanFileCount = 0;
};
