#pragma once

#include "KZRecordTableView.h"
#include "NoteSafariRecords.h"
#include "Ui_SafariCookie.h"

// The "Safari Cache" category: one group row per cache group with its
// entries under it, shown by a click on the group row. A tick covers a group.
class SafariCache : public KZRecordListView<STSafariCacheSession> {
    Q_OBJECT
public:
    SafariCache(int mode, QList<STSafariCacheSession>* list, QWidget* parent);

    void LoadStartData() override { ScrollLoadData(); }

    const Ui_SafariCache& form() const { return ui; }

    // Row arithmetic: all rows, the group row of group i, the group whose
    // group row is row (-1 for none).
    int GetShowRecordNums() const;
    int FindInsertCachesPageHeaderRowNo(int i) const;
    int FindCachesPageAccordingToRowNo(int row) const;

public slots:
    void LoadData(int value) override;
    void isCheckedRow(int row, int column) override;

private slots:
    void AddSubItemShow(QTableWidgetItem* item);

protected:
    void InsertItemToTable(STSafariCacheSession group, int row) override;

private:
    void InitCtrl();
    void InitMiddleTable();
    int ScrollLoadData();
    int FillGroupsInView();
    void FillGroup(int i);
    void InsertSubItemToTable(STCacheData entry, int row);
    void HiddenOrShowSomeItems(int row, int count, bool hide);
    int checkTitleCheckBox();

    Ui_SafariCache ui;
};
