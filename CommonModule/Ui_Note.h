/*
 * Lays out a table on the left and a detail column on the right. setupUi creates both sides, and
 * addRow supplies the three name and value lines of the column, above a scroll area with a
 * coloured content widget. The name labels get their text at the end, while the value labels stay
 * empty until other code fills them. The pointers are valid once setupUi has run.
 */
#pragma once

#include "KZStyleScrollArea.h"
#include "KZStyleTableWidget.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>

// Widget tree of Note.
class Ui_Note {
public:
    QHBoxLayout* horizontalLayout;
    KZStyleTableWidget* roughTWdg;
    QVBoxLayout* verticalLayout;
    QLabel* label_44;
    QLabel* label_9;
    QLabel* label_4;
    QLabel* label;
    QLabel* label_2;
    QLabel* label_3;
    QLabel* label_6;
    KZStyleScrollArea* table_Detail;
    QWidget* scrollAreaWidgetContents;
    QVBoxLayout* verticalLayout_4;

    void setupUi(QWidget* view)
    {
        view->setObjectName(QStringLiteral("Note"));
        view->resize(683, 488);
        horizontalLayout = new QHBoxLayout(view);
        horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
        horizontalLayout->setSpacing(6);
        horizontalLayout->setContentsMargins(0, 0, 0, 0);
        roughTWdg = new KZStyleTableWidget(view);
        roughTWdg->setObjectName(QStringLiteral("roughTWdg"));
        roughTWdg->setMinimumWidth(315);
        // Stretch 1 against 0 for the detail column: extra width goes to the table.
        horizontalLayout->addWidget(roughTWdg, 1);

        verticalLayout = new QVBoxLayout();
        verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
        verticalLayout->setSpacing(6);
        label_44 = new QLabel(view);
        label_44->setObjectName(QStringLiteral("label_44"));
        verticalLayout->addWidget(label_44);
        // addRow returns the name label and hands out the value label through the last argument,
        // so label_9 pairs with label_4, label with label_2 and label_3 with label_6.
        label_9 = addRow(view, "label_9", "label_4", &label_4);
        label = addRow(view, "label", "label_2", &label_2);
        label_3 = addRow(view, "label_3", "label_6", &label_6);
        table_Detail = new KZStyleScrollArea(view);
        table_Detail->setObjectName(QStringLiteral("table_Detail"));
        table_Detail->setMinimumWidth(310);
        table_Detail->setMaximumWidth(315);
        // Lets the content widget follow the width of the viewport instead of keeping its own
        // size.
        table_Detail->setWidgetResizable(true);
        scrollAreaWidgetContents = new QWidget();
        scrollAreaWidgetContents->setObjectName(QStringLiteral("scrollAreaWidgetContents"));
        scrollAreaWidgetContents->setStyleSheet(QStringLiteral(
            "background-color: #E5F2FF; border-radius:5px;border-width: 15px 15px 15px 15px;"));
        verticalLayout_4 = new QVBoxLayout(scrollAreaWidgetContents);
        verticalLayout_4->setObjectName(QStringLiteral("verticalLayout_4"));
        verticalLayout_4->setSpacing(5);
        verticalLayout_4->setContentsMargins(5, 5, 0, 5);
        // The content widget was made without a parent and becomes owned by the scroll area here.
        // Its layout must be in place before this call, or Qt does not show the widget.
        table_Detail->setWidget(scrollAreaWidgetContents);
        verticalLayout->addWidget(table_Detail, 1);
        horizontalLayout->addLayout(verticalLayout);

        view->setWindowTitle(QCoreApplication::translate("Note", "Note"));
        label_44->setText(QCoreApplication::translate("Note", "Detail"));
        label_9->setText(QCoreApplication::translate("Note", "Time: "));
        label->setText(QCoreApplication::translate("Note", "Title: "));
        label_3->setText(QCoreApplication::translate("Note", "Note: "));
    }

private:
    // A detail row: its name label and the value label beside it.
    QLabel* addRow(QWidget* view, const char* name, const char* valueName, QLabel** value)
    {
        // Needs verticalLayout to exist, and the order of the calls is the order of the rows from
        // top to bottom.
        auto* row = new QHBoxLayout();
        row->setSpacing(0);
        const QString line = QStringLiteral("border-bottom: 1px solid #e0dfe4;");
        // This local hides the member of the same name, which is set only by the assignment in
        // setupUi.
        auto* label = new QLabel(view);
        label->setObjectName(QLatin1String(name));
        label->setStyleSheet(line);
        *value = new QLabel(view);
        (*value)->setObjectName(QLatin1String(valueName));
        (*value)->setStyleSheet(line);
        (*value)->setTextFormat(Qt::PlainText);
        (*value)->setWordWrap(false);
        row->addWidget(label);
        // The value takes the spare width; with no spacing between the labels, their two bottom
        // borders read as one line.
        row->addWidget(*value, 1);
        verticalLayout->addLayout(row);
        return label;
    }
};
