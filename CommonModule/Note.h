#pragma once

#include "KZRecordTableView.h"
#include "NoteSafariRecords.h"
#include "Ui_Note.h"

#include <QVector>

class MyMessageControl;

// The "Note" category: one row per note, and the detail of the open note
// beside the list, its body parts as bubbles.
class Note : public KZRecordListView<STNoteSession> {
    Q_OBJECT
public:
    Note(int mode, QList<STNoteSession>* list, QWidget* parent);

    void LoadStartData() override;

    // The title a deleted note shows: its first word, or placeholder.
    static QString DeletedTitle(const QString& title, const QString& placeholder);
    static int GetStringIndex(QString text);
    STNoteSession GetCurrentMemo(QString key) const;

    const Ui_Note& form() const { return ui; }
    const QVector<MyMessageControl*>& Bubbles() const { return m_vecMsgControl; }

public slots:
    void isCheckedRow(int row, int column) override;

private slots:
    void UpdateDetailForClicked(int, int);

protected:
    void InsertItemToTable(STNoteSession note, int row) override;

private:
    void InitCtrl();
    void InitMiddleTable();
    void UpdateFirstData();
    void ShowNote(const STNoteSession& note, const QString& placeholder);

    QVector<MyMessageControl*> m_vecMsgControl;
    QString m_strImagePath;
    QString m_strCurrentKey;
    Ui_Note ui;
};
