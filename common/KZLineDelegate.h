#pragma once

#include <QPen>
#include <QStyledItemDelegate>

class QTableView;

// Paints each cell and a #e6e6e6 line under it.
class KZLineDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    explicit KZLineDelegate(QTableView* tableView);
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
        const QModelIndex& index) const override;

private:
    QPen m_pen;
    QTableView* m_pView;
};
