#pragma once

#include "CalendarRecords.h"
#include "KZRecordTableView.h"
#include "Ui_CallendarView.h"

// The text broken into lines no wider than 392 px of "Segoe UI" 9 pt, for a
// tool tip; lines break between characters, never inside one.
QString ChangeStr(QString& text, int);

// The "Calendar, Reminder" category: title, place, start and end of each
// event, with the title of the clicked event beside the table.
class CallendarView : public KZRecordListView<CALENDAR> {
    Q_OBJECT
public:
    CallendarView(int mode, QList<CALENDAR>* list, QWidget* parent);

    void LoadStartData() override;

    bool GetAllCheckBoxStatus() const;
    void synchronizationOrgDataIsCheck(bool checked);
    CALENDAR GetCallendar(QString key) const;
    static QString geteElidedText(QFont font, QString text, int width);

    const Ui_CallendarView& form() const { return ui; }

protected:
    bool event(QEvent* e) override;
    void InsertItemToTable(CALENDAR record, int row) override;

private slots:
    void UpdateDetailForClicked(int, int);

private:
    void InitCtrl();
    void InitMiddleTable();
    void InitHead();
    void LoadFirstData();
    void ShowDetail(const CALENDAR& record);

    Ui_CallendarView ui;
};
