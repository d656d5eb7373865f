/*
 * Declares a tab strip that owns its buttons as child widgets and tracks the selection as a
 * number. Callers set the button size first, then add tabs, then mark the initial one with
 * SetDefaultDownBtn. After that, clicks enter through slotChangeTabBtn and leave as
 * signalTabButtonSwitch, whereas SetCurrentTabButton changes the selection silently.
 */
#pragma once

#include "KZCustomNOButton.h"

#include <QList>
#include <QWidget>

class QBoxLayout;
class QMenu;
class QSpacerItem;

enum TAB_CONTROL_STYLE { TCS_HORIZONTAL = 0, TCS_VERTICAL = 1 };

// A row or column of KZCustomNOButton tabs of which one is selected.
class KZTabControlWidget : public QWidget {
    Q_OBJECT
public:
    explicit KZTabControlWidget(QWidget* parent = nullptr);
    KZTabControlWidget(QWidget* parent, TAB_CONTROL_STYLE style);

    void SetTabControlStyle(TAB_CONTROL_STYLE style);
    // Applies to tabs and labels added afterwards.
    void SetCustomButtonGeometry(int width, int height);
    void AddVerticalSpacer();
    void RemoveVerticalSpacer();
    void AddHorizontalSpacer();
    void AddQLabelControl(const QString& text);

    void AddFunctionTabButton(const QString& text, const QString& normal, const QString& hover,
        const QString& pressed, const QString& selected, const QString& disabled);
    // For two-line captions: the text starts 50 px from the top.
    void AddFunctionTabButtonB(const QString& text, const QString& normal, const QString& hover,
        const QString& pressed, const QString& selected, const QString& disabled);

    void SetCurrentTabButton(int index);
    void SetDefaultDownBtn(int index);
    void SetEnableStatus(int index, bool enable);
    int GetTabControlBtnNum() const { return m_listButtons.size(); }
    int GetCurrentTabButton() const { return m_nCurrentTab; }
    // Both lookups return null for a number outside the list.
    KZCustomNOButton* GetCustomButtonByIndex(unsigned int index);
    KZCustomNOButton* GetTabBtnPointer(int index);
    // The menu for the strip as a whole, stored as a bare pointer: the caller keeps it alive.
    // AddGenreStaticTabButton takes a separate one for its tab.
    void SetContextMenu(QMenu* menu);

    KZCustomNOButton* AddGenreTabButton(const QString& text, const QString& normal,
        const QString& hover, const QString& pressed, const QString& selected,
        const QString& disabled);
    void AddGenreStaticTabButton(int index, const QString& text, QMenu* menu, const QString& normal,
        const QString& hover, const QString& pressed, const QString& selected,
        const QString& disabled);
    void DeleteGenreTabButtonByIndex(int index);
    void DeleteGenreTabButtonByPointer(void* tab);
    void ClearAllSubControl();
    void CalcScrollAreaSize();

    // Positions in this layout also count labels and spacers, so they can differ from tab numbers.
    QBoxLayout* tabLayout() const { return m_pLayout; }

signals:
    void signalTabButtonSwitch(int);
    // The first argument is the sending tab as a QObject address; cast it back to QObject* before
    // going on to a derived type.
    void signalTextChange(void*, QString);

public slots:
    void slotChangeTabBtn(int nNewTabBtnIndex);
    void slotLineEditFocusout(QString);

protected:
    void paintEvent(QPaintEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    KZCustomNOButton* newTab(const QString& normal, const QString& hover, const QString& pressed,
        const QString& selected, const QString& disabled);
    void addFunctionTab(const QString& text, int textTop, const QString& normal,
        const QString& hover, const QString& pressed, const QString& selected,
        const QString& disabled);
    // Takes a tab made by newTab, already sized and with its pictures set.
    void appendTab(KZCustomNOButton* tab, int index);

    int m_nBtnHeight = 100;
    int m_nBtnWidth = 135;
    // Starts at 0 before any tab exists, so it does not prove that a tab is shown as selected.
    int m_nCurrentTab = 0;
    QBoxLayout* m_pLayout = nullptr;
    QSpacerItem* m_pVerticalSpacer = nullptr;
    // In the order of adding; a tab's position here is the number the public methods take.
    QList<KZCustomNOButton*> m_listButtons;
    QMenu* m_pContextMenu = nullptr;
};
