#pragma once

#include <QFont>
#include <QHeaderView>
#include <QString>
#include <QTableWidget>
#include <QTextDocument>

// A device text as a tip that shows it literally; no tip for an empty text.
inline QString PlainTip(const QString& text)
{
    return text.isEmpty() ? QString() : Qt::convertFromPlainText(text);
}

// The settings the record tables share: read only, whole rows, a 40 px
// header, the last column stretched, "Avenir" 12 pt.
inline void SetUpRecordTableLook(QTableWidget* table, int columns)
{
    table->setColumnCount(columns);
    table->verticalHeader()->setHidden(true);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->horizontalHeader()->setStretchLastSection(true);
    table->horizontalHeader()->setFixedHeight(40);
    table->setFont(QFont(QStringLiteral("Avenir"), 12));
}
