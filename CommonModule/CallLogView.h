#pragma once

#include "KZRecordTableView.h"
#include "MessageRecords.h"
#include "Ui_CallLogView.h"

// The "Call History" category: name, number, date, call kind and duration.
class CallLogView : public KZRecordListView<CALL_LOG_SESSION> {
    Q_OBJECT
public:
    CallLogView(int mode, QList<CALL_LOG_SESSION>* list, QWidget* parent);

    // The text of a call kind.
    static QString CallKindText(int nType);

    const Ui_CallLogView& form() const { return ui; }

protected:
    void InsertItemToTable(CALL_LOG_SESSION session, int row) override;

private:
    void InitCtrl();
    void InitMiddleTable();
    void InitHead();

    Ui_CallLogView ui;
};
