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

// A device text set apart from the texts beside it (a Unicode first-strong
// isolate): inside, it runs in the direction of its own script; outside, the
// row stays left to right, so a text that starts in Arabic or Hebrew keeps
// its place and takes no date or count along. Empty stays empty.
inline QString IsolatedText(const QString& text)
{
    if (text.isEmpty())
        return text;
    return QChar(0x2068) + text + QChar(0x2069);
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
