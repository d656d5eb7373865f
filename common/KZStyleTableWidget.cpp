/*
 * Sets up a read-only table in which one whole row can be selected at a time. All of it happens in
 * the constructor, through style sheets for the header, the scroll bars and the table, plus a
 * delegate for the cells.
 */
#include "KZStyleTableWidget.h"

#include "KZScrollBarSheets.h"
#include "NoFocusDelegate.h"

#include <QHeaderView>
#include <QScrollBar>

KZStyleTableWidget::KZStyleTableWidget(QWidget* parent)
    : QTableWidget(parent)
{
    horizontalHeader()->setMinimumHeight(40);
    // Section borders in the grid colour (a pure red border here was a debugging leftover).
    horizontalHeader()->setStyleSheet(QStringLiteral(
        "QHeaderView::section {background-color: #A0CDFF;color: #444444;border: 1px solid "
        "#e8e8e8;border-width:1px 1px 1px 1px;border-color: "
        "#e8e8e8;}QHeaderView::section:checked{background-color: "
        "#A0CDFF;}QHeaderView::down-arrow {image: url(down_arrow.png);}QHeaderView::up-arrow "
        "{image: url(up_arrow.png);}"));
    horizontalScrollBar()->setStyleSheet(KZScrollBarSheets::light()
        + QStringLiteral("QScrollBar:vertical{padding-left:0px;padding-right:0px;border-left:0px;"
                         "border-right:0px;}"));
    verticalScrollBar()->setStyleSheet(KZScrollBarSheets::grey());
    // Selected rows use the same black on white as the others, so a selection is not visible by
    // colour. The header and scroll bars carry their own sheets, which take precedence over this
    // one.
    setStyleSheet(QStringLiteral(
        "color: black;background-color: #ffffff;alternate-background-color: "
        "#ffffff;selection-color: black;selection-background-color: #ffffff;gridline-color: "
        "#e8e8e8;border: 0px solid #A0CDFF;border-color: #A0CDFF;"));
    // The view does not take ownership of a delegate; the table as its parent deletes it.
    setItemDelegate(new NoFocusDelegate(this));
    verticalHeader()->hide();
    // Blocks editing by the user only; code can still change the items.
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
}
