#pragma once

#include "KZRecordTableView.h"
#include "MessageRecords.h"
#include "Ui_ContactView.h"

// The "Contact" category of "Erase Deleted Files": name, company and first
// number of each contact, for display only; contacts are erased as a whole.
class ContactView : public KZRecordTableView {
    Q_OBJECT
public:
    ContactView(int mode, QList<CONTACT_INFO>* list, QWidget* parent);

    const Ui_ContactView& form() const { return ui; }

public slots:
    void isCheckedRow(int, int) override { }

protected:
    bool HasList() const override { return m_pList != nullptr; }
    int RecordCount() const override { return m_pList ? m_pList->size() : 0; }
    bool IsRecordChecked(int) const override { return true; }
    void SetRecordChecked(int, bool) override { }
    QString RecordKey(int) const override { return QString(); }
    void BuildRow(int row) override { InsertItemToTable(m_pList->at(row), row); }

private:
    void InitCtrl();
    void SetTableRough();
    void InsertItemToTable(CONTACT_INFO info, int row);

    QList<CONTACT_INFO>* m_pList;
    Ui_ContactView ui;
};
