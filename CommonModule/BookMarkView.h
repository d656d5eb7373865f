#pragma once

#include "CalendarRecords.h"
#include "KZRecordTableView.h"
#include "Ui_SafariHistory.h"

// The "Bookmark" category of "Erase Deleted Files": title and address, for
// display only; bookmarks are erased as a whole category.
class BookMarkView : public KZRecordTableView {
    Q_OBJECT
public:
    BookMarkView(int mode, QList<BOOKMARK>* list, QWidget* parent);

    const Ui_BookMarkView& form() const { return ui; }

public slots:
    void isCheckedRow(int row, int column) override;

protected:
    bool HasList() const override { return m_pList != nullptr; }
    int RecordCount() const override { return m_pList ? m_pList->size() : 0; }
    bool IsRecordChecked(int) const override { return true; }
    void SetRecordChecked(int, bool) override { }
    QString RecordKey(int index) const override { return m_pList->at(index).strTitle; }
    void BuildRow(int row) override { InsertItemToTable(m_pList->at(row), row); }

private:
    void InitCtrl();
    void InsertItemToTable(BOOKMARK bookmark, int row);

    QList<BOOKMARK>* m_pList;
    Ui_BookMarkView ui;
};
