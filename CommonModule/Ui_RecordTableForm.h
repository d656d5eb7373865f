/*
 * Builds a view that consists of one table filling the widget, with names, size and font supplied
 * by the caller. Derived classes in this document call setupUi with their own values and reach the
 * table under another name.
 */
#pragma once

#include "KZStyleTableWidget.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QVBoxLayout>
#include <QWidget>

// Widget tree of the record views that hold one table: a grid layout with a
// vertical layout around the table.
class Ui_RecordTableForm {
public:
    QGridLayout* grid;
    QVBoxLayout* verticalLayout;
    KZStyleTableWidget* table;

    // The name serves three times: as object name, as translation context and as the source text
    // of the window title.
    void setupUi(QWidget* view, const char* name, const char* gridName, const char* tableName,
        QSize size, const QFont& tableFont)
    {
        view->setObjectName(QLatin1String(name));
        view->resize(size);
        grid = new QGridLayout(view);
        grid->setObjectName(QLatin1String(gridName));
        grid->setSpacing(6);
        grid->setContentsMargins(0, 0, 0, 0);
        verticalLayout = new QVBoxLayout();
        verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
        verticalLayout->setSpacing(0);
        table = new KZStyleTableWidget(view);
        table->setObjectName(QLatin1String(tableName));
        table->setFont(tableFont);
        verticalLayout->addWidget(table);
        grid->addLayout(verticalLayout, 0, 0);
        view->setWindowTitle(QCoreApplication::translate(name, name));
    }
};
