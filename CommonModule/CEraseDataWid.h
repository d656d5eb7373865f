#pragma once

#include "MainView.h"
#include "Ui_CEraseDataWid.h"

#include <QMap>
#include <QWidget>

// The panel of the categories (or apps) being erased: a warning line, a title
// and three cells a row, each a mark, the icon and the name.
class CEraseDataWid : public QWidget {
    Q_OBJECT
public:
    // What a cell's mark shows.
    enum ITEM_STATE { IS_NONE = -1, IS_PENDING = 0, IS_DONE = 1, IS_FAILED = 2 };

    explicit CEraseDataWid(QWidget* parent = nullptr);

    // Adds a cell for every key of the table that selected maps to true, in
    // key order. Cells of modes 2 and 3 start pending until SetItemState.
    void InitGridLayout(ModelIndex index, QMap<QString, bool>* selected);
    void SetItem(const QString& key, const QString& icon, int row, int col);
    // Marks the cell of key; nothing when there is none.
    void SetItemState(const QString& key, ITEM_STATE eState);

    int ItemCount() const { return m_mapCells.size(); }
    // The keys of the cells in grid order.
    QStringList ItemKeys() const;
    QString ItemText(const QString& key) const;
    // IS_NONE for a key without a cell.
    ITEM_STATE ItemState(const QString& key) const;
    const Ui_CEraseDataWid& form() const { return ui; }

protected:
    void hideEvent(QHideEvent* event) override;

private:
    struct Cell {
        QLabel* pMark = nullptr;
        QLabel* pName = nullptr;
        ITEM_STATE eState = IS_DONE;
        int nOrder = 0;
    };

    void InitView();
    void InitMap();
    void ClearGrid();
    static QString MarkImage(ITEM_STATE eState);

    Ui_CEraseDataWid ui;
    QMap<QString, QString> m_mapKeyIcon;
    QMap<QString, Cell> m_mapCells;
    ITEM_STATE m_eStartState = IS_DONE;
};
