#pragma once

#include "KZRecordTableView.h"
#include "NoteSafariRecords.h"
#include "Ui_SafariHistory.h"

// The "Safari History" category: title and address of each visited page.
class SafariHistory : public KZRecordListView<STSafariHistoryData> {
    Q_OBJECT
public:
    SafariHistory(int mode, QList<STSafariHistoryData>* list, QWidget* parent);

    const Ui_SafariHistory& form() const { return ui; }

    // The table and header styles both Safari tables share.
    static const char* TableSheet();
    static void InitSafariHead(QTableWidget* table, const QStringList& labels);

protected:
    void InsertItemToTable(STSafariHistoryData data, int row) override;

private:
    void InitCtrl();
    void InitMiddleTable();

    Ui_SafariHistory ui;
};
