#pragma once

#include "ChatAppRecords.h"
#include "KZRecordTableView.h"
#include "Ui_KZWechatView.h"

#include <QVector>

class WeChatContentShow;

// The conversations of one WeChat account with the open one's messages as
// bubbles; whole conversations or single messages are ticked for the erase.
class KZWechatView : public KZRecordTableView {
    Q_OBJECT
public:
    KZWechatView(int mode, QList<WeChatAccount>& accounts, QWidget* parent);
    KZWechatView(int mode, QList<WeChatAccount>& accounts, int index, QWidget* parent);

    void LoadStartData() override;
    // A bubble's box changed: the conversation and its row follow all its messages.
    void checkSingleContentCheckBox(QString userName);

    const Ui_KZWechatView& form() const { return ui; }
    const QVector<WeChatContentShow*>& ContentShows() const { return m_vecContentShow; }
    QString ShownUserName() const { return m_strShownUserName; }
    int AccountIndex() const { return m_nAccountIndex; }

signals:
    void checkCheckSignal(int check, int indexId);

public slots:
    void LoadData(int value) override;
    void isCheckedRow(int row, int column) override;
    void receiveLeftCheckBoxState(bool checked) override;
    void receiveLeftCheckBoxState(bool checked, int indexId);
    void onSliderChanged(int x, int y);
    void SetScrollBarToDown();

protected:
    int RecordCount() const override;
    bool IsRecordChecked(int index) const override;
    void SetRecordChecked(int index, bool checked) override;
    QString RecordKey(int index) const override;
    void BuildRow(int row) override;
    void ReportCheckState(int state) override;

private:
    void Init();
    void InitMiddleTable();
    void InitDetailTable();
    void InsertItemToTable(WeChatSession* session, int row);
    WeChatSession* FindSession(const QString& userName) const;
    void UpdateDetailTable(int row);
    void LoadDetailTable(WeChatSession* session);
    void AddContentShow(WeChatSMSBase* message, const QString& userName);
    // Writes a conversation and all its messages (and the library's flags).
    static void SetSessionChecked(WeChatSession* session, bool checked);
    void SetShownChecked(bool checked);
    void synchronizationOrgDataIsCheck(bool checked);

    Ui_KZWechatView ui;
    QString m_strImagePath;
    int m_nMessageStart = 0;
    QString m_strCurrentUserName;
    int m_nAccountIndex = 0;
    int m_nLastScrollMax = 0;
    WeChatAccount* m_pAccount = nullptr;
    QVector<WeChatContentShow*> m_vecContentShow;
    // The conversation the pane shows; pages are added to it.
    QString m_strShownUserName;
    // Bubble reports are ignored while a page is built or all are set at once.
    bool m_bIgnoreBubbles = false;
};
