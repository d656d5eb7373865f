/*
 * Gives a table a styled vertical scroll bar and a press handler that bypasses QTableWidget's and
 * signals right presses.
 */
#include "JStyleTableWidget.h"

#include "KZScrollBarSheets.h"

#include <QMouseEvent>
#include <QScrollBar>

JStyleTableWidget::JStyleTableWidget(QWidget* parent)
    : QTableWidget(parent)
{
    verticalScrollBar()->setStyleSheet(KZScrollBarSheets::light());
}

void JStyleTableWidget::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::RightButton)
        emit SglRightBtnClicked();
}
