/*
 * Paints cells the standard way, then adds a bottom line in the table's grid style, which is read
 * once in the constructor.
 */
#include "KZLineDelegate.h"

#include <QPainter>
#include <QTableView>

KZLineDelegate::KZLineDelegate(QTableView* tableView)
    : QStyledItemDelegate(nullptr)
    , m_pen(QBrush(QColor(QStringLiteral("#e6e6e6"))), 0, tableView->gridStyle(), Qt::SquareCap,
          Qt::BevelJoin)
    , m_pView(tableView)
{
}

void KZLineDelegate::paint(
    QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QStyledItemDelegate::paint(painter, option, index);
    // The painter goes on to other cells, so its pen is put back.
    const QPen old = painter->pen();
    painter->setPen(m_pen);
    painter->drawLine(option.rect.bottomLeft(), option.rect.bottomRight());
    painter->setPen(old);
}
