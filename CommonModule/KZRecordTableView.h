#pragma once

#include <QList>
#include <QString>
#include <QVBoxLayout>
#include <QVector>
#include <QWidget>

#include <functional>

class KZStyleCheckBoxDH;
class KZStyleTabelWidgetCheckBox;
class QAbstractScrollArea;
class QScrollBar;
class QTableWidget;
class QTableWidgetItem;

// What the record tables of the scan result share: column 0 holds a check
// cell per row (hidden in mode 0), column 1 the hidden key, rows are built
// lazily in batches, and every tick is written into the record in place.
// A view gives access to its records by list index.
//
// With SetBuildInTurns a batch asked for is built over the next turns of the
// event loop, a few milliseconds at a time and the rows in view first, so
// that opening a view during a scan never holds the window up; a row still
// waiting is built at once when it is read (RowCheckBox, RowKey) or scrolled
// into view. Otherwise a batch is built before ScrollLoadData returns.
class KZRecordTableView : public QWidget {
    Q_OBJECT
public:
    enum { BATCH_ROWS = 51, CHAT_PAGE = 20 };

    KZRecordTableView(int mode, QWidget* parent);

    // First batch of rows.
    virtual void LoadStartData();

    int Mode() const { return m_nMode; }
    QTableWidget* RecordTable() const { return m_pRecordTable; }
    KZStyleCheckBoxDH* HeadCheckBox() const { return m_pHeadCheckBox; }
    KZStyleTabelWidgetCheckBox* RowCheckBox(int row) const;
    QString RowKey(int row) const;
    // Batches built over later turns of the event loop (see above).
    void SetBuildInTurns(bool bInTurns) { m_bBuildInTurns = bInTurns; }
    // Rows of the batches asked for that are not built yet.
    int PendingRowCount() const { return m_vPendingRows.size(); }
    // Builds them now.
    void BuildPendingRows();

    // The messages [from, to) of a chat page: short chats show whole.
    static void ChatPageRange(int count, int start, int* from, int* to);
    // After a range change of a chat pane: the bottom for a fresh pane, else
    // the same messages in view after a page was added above.
    static void KeepChatScroll(QScrollBar* bar, int loadCount, int* lastMaximum);
    // The conversation list of a chat view: key column 1 and the header
    // (40 px) hidden, read only, whole rows, the last column stretched.
    static void SetUpChatList(QTableWidget* table, int columns);
    static QString ChatListStyle();
    // A chat pane without focus, frame or horizontal bar, wired to the view's
    // onSliderChanged(int, int) and to rangeSlot.
    void WireChatPane(QAbstractScrollArea* pane, const char* rangeSlot);
    // Empties a chat pane: its bubbles, last first, then the spacers and stretches.
    template <class W> static void ClearChatPane(QVBoxLayout* layout, QVector<W*>& bubbles)
    {
        for (int i = bubbles.size() - 1; i >= 0; --i) {
            layout->removeWidget(bubbles.at(i));
            delete bubbles.at(i);
        }
        bubbles.clear();
        while (QLayoutItem* item = layout->takeAt(0))
            delete item;
    }
    // A bubble of fixed size on top of a chat pane.
    template <class W>
    static void AddChatBubble(
        QVBoxLayout* layout, QVector<W*>& bubbles, W* bubble, bool fixedSize = true)
    {
        if (fixedSize)
            bubble->layout()->setSizeConstraint(QLayout::SetFixedSize);
        bubbles.append(bubble);
        layout->insertWidget(0, bubble);
    }

signals:
    void checkCheckSignal(int check);

public slots:
    virtual void LoadData(int value);
    virtual void isCheckedRow(int row, int column);
    virtual void headerClicked_Slot(bool checked);
    virtual void receiveLeftCheckBoxState(bool checked);

protected:
    virtual bool HasList() const { return true; }
    virtual int RecordCount() const = 0;
    virtual bool IsRecordChecked(int index) const = 0;
    virtual void SetRecordChecked(int index, bool checked) = 0;
    virtual QString RecordKey(int index) const = 0;
    // Builds row index from its record (the view's InsertItemToTable).
    virtual void BuildRow(int row) = 0;
    virtual void ReportCheckState(int state) { emit checkCheckSignal(state); }

    // Takes the table, creates the header box over column 0 and wires the
    // scroll bar, the cell clicks and the header box.
    void SetUpRecordTable(QTableWidget* table);
    // Mode 1 shows column 0 and the header box, mode 0 hides both.
    void ApplyMode();
    // Asks for the next batch counted from the top and builds the unbuilt
    // rows in view; the number of rows asked for.
    int ScrollLoadData();
    // With a turn's clock, stops at the turn's deadline.
    int BuildRowsInView(qint64 (*fnClock)() = nullptr, qint64 llDeadlineNs = 0);
    // What LoadStartData shows besides the rows (a first conversation): in a
    // later turn of the event loop with SetBuildInTurns, else at once.
    void RunInTurn(std::function<void()> fnWork);
    bool BuildsInTurns() const { return m_bBuildInTurns; }
    // Check cell of a new row, wired and set from the record.
    KZStyleTabelWidgetCheckBox* CreateRowCheckBox(int row);
    static QTableWidgetItem* CreateKeyItem(quint64 id);
    // Index of the first record whose key is key, or -1.
    int FindRecord(const QString& key) const;
    // Writes the tick of a built row into its record; false for an unbuilt row.
    bool WriteRowTick(int row);
    // Header box and checkCheckSignal from the rows (unbuilt rows count by record).
    int checkTitleCheckBox();
    // Every cell, the header box and every record.
    void SetAllChecked(bool checked);
    bool AllRowsBuilt() const { return m_nLoadedRowCount >= RecordCount(); }

    int m_nMode;
    KZStyleCheckBoxDH* m_pHeadCheckBox = nullptr;
    int m_nScrollValue = 0;
    int m_nLoadedRowCount = 0;

private:
    // One turn's share of the waiting work: the rows in view, one piece of
    // RunInTurn work, then rows from the top; true while work remains.
    bool TakeTurn(qint64 (*fnClock)(), qint64 llDeadlineNs);
    // Builds a row that has no cell yet and takes it off the waiting list.
    void BuildOneRow(int row);
    // The check cell of a row if it is built; builds nothing.
    KZStyleTabelWidgetCheckBox* BuiltCheckBox(int row) const;
    void ScheduleTurn();

    QTableWidget* m_pRecordTable = nullptr;
    // Rows waiting to be built, in ascending order.
    QVector<int> m_vPendingRows;
    bool m_bBuildInTurns = false;
    QList<std::function<void()>> m_obLTurnWork;
    bool m_bTurnRequested = false;
};

// Record flags of the kinds; the chat-app conversation names them its own way.
template <class R> bool& RecordFlag(R& record)
{
    return record.bChecked;
}
template <class R> quint64 RecordId(const R& record)
{
    return record.llId;
}

// A record table over a list that the store or the scan result page owns.
template <class R> class KZRecordListView : public KZRecordTableView {
public:
    KZRecordListView(int mode, QList<R>* list, QWidget* parent)
        : KZRecordTableView(mode, parent)
        , m_pList(list)
    {
    }

protected:
    virtual void InsertItemToTable(R record, int row) = 0;

    // The record in its list node, without detaching the list: lists that
    // share the nodes see the write.
    R& RecordAt(int index) const { return const_cast<R&>(m_pList->at(index)); }

    bool HasList() const override { return m_pList != nullptr; }
    int RecordCount() const override { return m_pList ? m_pList->size() : 0; }
    bool IsRecordChecked(int index) const override { return RecordFlag(RecordAt(index)); }
    void SetRecordChecked(int index, bool checked) override
    {
        RecordFlag(RecordAt(index)) = checked;
    }
    QString RecordKey(int index) const override
    {
        return QString::number(RecordId(m_pList->at(index)), 10);
    }
    void BuildRow(int row) override { InsertItemToTable(m_pList->at(row), row); }

    QList<R>* m_pList;
};
