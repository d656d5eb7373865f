/*
 * Declares one view that serves four chat apps, told apart by the type number given to the
 * constructor. RecordFlag and RecordId are overloads for OTHER_APP, so code that handles records
 * of several types can reach the tick and the key without knowing the field names. The view keeps
 * the bubbles of its chat pane, a page count and the key of the conversation shown.
 */
#pragma once

#include "ChatAppRecords.h"
#include "KZRecordTableView.h"
#include "Ui_KzWhatsappView.h"

#include <QVector>

class MyMessageControl;

// The conversation's flag and key are named its own way.
inline bool& RecordFlag(OTHER_APP& record)
{
    // Returned by reference, so a caller can write the tick as well as read it.
    return record.bIsChecked;
}
inline quint64 RecordId(const OTHER_APP& record)
{
    return record.nID;
}

enum OTHER_APP_TYPE { OAT_KIK = 0, OAT_LINE = 1, OAT_VIBER = 2, OAT_WHATSAPP = 3 };

// One view class for the Kik, LINE, Viber and WhatsApp conversations.
class KzOtherappView : public KZRecordListView<OTHER_APP> {
    Q_OBJECT
public:
    KzOtherappView(int appType, int mode, QList<OTHER_APP>* list, QWidget* parent);

    void LoadStartData() override;

    const Ui_KzWhatsappView& form() const { return ui; }
    // The view's own vector, not a copy: its content changes as bubbles come and go.
    const QVector<MyMessageControl*>& MessageControls() const { return m_vecMsgControl; }
    QString ShownKey() const { return m_strShownKey; }

public slots:
    void isCheckedRow(int row, int column) override;
    void onSliderChanged(int x, int y);
    void IsHideBtn(int value);
    void receiveLeftCheckBoxState(bool check) override;
    void SetScrollBar();

protected:
    // The record comes by value, so changes made to it here don't reach the list.
    void InsertItemToTable(OTHER_APP record, int row) override;

private:
    void Init();
    void SetTable_Rough();
    OTHER_APP GetCurrentOtherapp(const QString& key) const;
    void UpdateDetailTable(int row);
    void UpdateFirstData();
    void OpenConversation(const OTHER_APP& app);
    void AddMsgToTableDetail(const OTHER_APP& app);

    Ui_KzWhatsappView ui;
    QVector<MyMessageControl*> m_vecMsgControl;
    QString m_strImagePath;
    QString m_strCurrentKey;
    int m_nMsgLoadCount = 0;
    int m_nLastScrollMaximum = 0;
    // Has no default value, so the constructor has to set it.
    int m_nAppType;
    // The conversation the pane shows; pages are added to it.
    QString m_strShownKey;
};
