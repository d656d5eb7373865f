#pragma once

#include "KZRecordTableView.h"
#include "MessageRecords.h"
#include "Ui_MessageView.h"

#include <QVector>

class MyMessageControl;

// The "Message" category: conversations on the left, the open one's
// messages as bubbles on the right, 20 at a time, newest at the bottom.
class MessageView : public KZRecordListView<SMS_SESSION> {
    Q_OBJECT
public:
    MessageView(int mode, QList<SMS_SESSION>* list, QWidget* parent);

    void LoadStartData() override;

    const Ui_MessageView& form() const { return ui; }
    // The bubbles in the pane, in creation order.
    const QVector<MyMessageControl*>& MessageControls() const { return m_vecMsgControl; }
    QString ShownKey() const { return m_strShownKey; }

public slots:
    void LoadData(int value) override;
    void isCheckedRow(int row, int column) override;
    void onSliderChanged(int x, int y);
    void SetScrollBar();

protected:
    void InsertItemToTable(SMS_SESSION record, int row) override;

private:
    void InitMiddleTable();
    SMS_SESSION GetCurrentMsg(const QString& key) const;
    void UpdateDetailTable(int row);
    void LoadFirstMsg();
    void OpenConversation(const SMS_SESSION& session, bool bold);
    void LoadDetailTable(const SMS_SESSION& session);

    Ui_MessageView ui;
    QVector<MyMessageControl*> m_vecMsgControl;
    QString m_strImagePath;
    int m_nMsgLoadCount = 0;
    QString m_strCurrentKey;
    int m_nLastScrollMaximum = 0;
    // The conversation the pane shows; pages are added to it.
    QString m_strShownKey;
};
