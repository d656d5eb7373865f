/*
 * Gives a tree widget's vertical scroll bar the shared grey style sheet.
 */
#include "KZStyleTreeWidget.h"

#include "KZScrollBarSheets.h"

#include <QScrollBar>

KZStyleTreeWidget::KZStyleTreeWidget(QWidget* parent)
    : QTreeWidget(parent)
{
    verticalScrollBar()->setStyleSheet(KZScrollBarSheets::grey());
}
