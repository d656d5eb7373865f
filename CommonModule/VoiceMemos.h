#pragma once

#include "CalendarRecords.h"
#include "Ui_VoiceMemos.h"

#include <QList>
#include <QWidget>

class QAction;
class QMenu;

// The "Voice Memo" category: a grid of tiles, five a row. Memos are erased
// as a whole category; the menu and the category box set it.
class VoiceMemos : public QWidget {
    Q_OBJECT
public:
    VoiceMemos(int mode, QList<VOICEMEMO>* list, QWidget* parent);

    void ShowAllVoiceMemo();
    void LoadChangedData();
    bool DataIsChange() const;

    const Ui_VoiceMemos& form() const { return ui; }
    QMenu* Menu() const { return m_pMenu; }

signals:
    void checkCheckSignal(int);

public slots:
    void receiveLeftCheckBoxState(bool checked);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
    void SltSelectAllVoiceMemo();
    void SltUnSelectVoiceMemo();
    void slotCheckedSingleAppVideoState(QString id, bool state);
    void ShowMenu();

private:
    void InitCtrl();
    void InitData();
    void UpdateVoiceMemoView();
    void SltAddShowCtrl();
    void SetAllTiles(bool checked);

    int m_nMode;
    QList<VOICEMEMO>* m_pList;
    QList<VOICEMEMO*> m_obLMemoPtr;
    QString m_strDefaultImage;
    QMenu* m_pMenu = nullptr;
    QAction* m_pActCheckAll = nullptr;
    QAction* m_pActUncheckAll = nullptr;
    Ui_VoiceMemos ui;
};
