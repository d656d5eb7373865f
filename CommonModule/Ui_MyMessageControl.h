/*
 * Builds the widgets of one message bubble and keeps a pointer to each in a public member. setupUi
 * nests two rows in a vertical layout, hangs that in the grid layout of the given widget, and then
 * calls retranslateUi for the placeholder texts. The widgets are parented below that widget, so Qt
 * deletes them with it and the members own nothing. The members have no initial value, so setupUi
 * must run before one of them is read.
 */
#pragma once

#include "KZLabel.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpacerItem>
#include <QVBoxLayout>

// Widget tree of MyMessageControl: a date row above a bubble row.
class Ui_MyMessageControl {
public:
    QGridLayout* gridLayout_2;
    QVBoxLayout* verticalLayout_3;
    QWidget* widget_2;
    QHBoxLayout* horizontalLayout_2;
    QSpacerItem* horizontalSpacer_3;
    QLabel* label_2;
    QSpacerItem* horizontalSpacer_4;
    QWidget* widget;
    QHBoxLayout* horizontalLayout;
    // Spacers are layout items, not widgets: they have no object name and findChild cannot reach
    // them, so this pointer is the way to get at one later.
    QSpacerItem* horizontalSpacer;
    KZLabel* label;
    QSpacerItem* horizontalSpacer_2;

    void setupUi(QWidget* bubble)
    {
        bubble->setObjectName(QStringLiteral("MyMessageControl"));
        bubble->resize(455, 134);
        // A sheet without a selector also applies to the children, so the rows inherit this border
        // unless their own sheet overrides it.
        bubble->setStyleSheet(QStringLiteral("border-color: rgb(0, 0, 0);\nborder:1px;"));
        gridLayout_2 = new QGridLayout(bubble);
        gridLayout_2->setObjectName(QStringLiteral("gridLayout_2"));
        // Tight, so that a 220 px bubble with its side gap fits a narrow pane.
        gridLayout_2->setContentsMargins(0, 0, 0, 0);
        // Made without a parent because a widget can have just one top-level layout and
        // gridLayout_2 already is that; addLayout below hands it over.
        verticalLayout_3 = new QVBoxLayout();
        verticalLayout_3->setObjectName(QStringLiteral("verticalLayout_3"));
        verticalLayout_3->setSpacing(0);

        widget_2 = new QWidget(bubble);
        widget_2->setObjectName(QStringLiteral("widget_2"));
        horizontalLayout_2 = new QHBoxLayout(widget_2);
        horizontalLayout_2->setObjectName(QStringLiteral("horizontalLayout_2"));
        horizontalLayout_2->setContentsMargins(0, 0, 0, 0);
        // Two equal expanding spacers, one on each side, keep the date in the middle when the row
        // widens.
        horizontalSpacer_3 = new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
        horizontalLayout_2->addItem(horizontalSpacer_3);
        label_2 = new QLabel(widget_2);
        label_2->setObjectName(QStringLiteral("label_2"));
        label_2->setMinimumSize(200, 20);
        label_2->setMaximumHeight(20);
        label_2->setStyleSheet(QStringLiteral("color: rgb(97, 108, 114);"));
        label_2->setAlignment(Qt::AlignCenter);
        label_2->setTextFormat(Qt::PlainText);
        horizontalLayout_2->addWidget(label_2);
        horizontalSpacer_4 = new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
        horizontalLayout_2->addItem(horizontalSpacer_4);
        verticalLayout_3->addWidget(widget_2);

        widget = new QWidget(bubble);
        widget->setObjectName(QStringLiteral("widget"));
        horizontalLayout = new QHBoxLayout(widget);
        horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
        horizontalLayout->setSpacing(6);
        horizontalLayout->setContentsMargins(0, 2, 0, 2);
        horizontalSpacer = new QSpacerItem(184, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
        horizontalLayout->addItem(horizontalSpacer);
        label = new KZLabel(widget);
        label->setObjectName(QStringLiteral("label"));
        label->setStyleSheet(QStringLiteral("color: rgb(97, 108, 114);"));
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        // Message texts are shown as written, never as markup.
        label->setTextFormat(Qt::PlainText);
        horizontalLayout->addWidget(label);
        horizontalSpacer_2 = new QSpacerItem(184, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
        horizontalLayout->addItem(horizontalSpacer_2);
        verticalLayout_3->addWidget(widget);

        gridLayout_2->addLayout(verticalLayout_3, 0, 0, 1, 1);
        // Has to come last, since retranslateUi dereferences label_2 and label.
        retranslateUi(bubble);
    }

    // Running this again puts the placeholder back into both labels, so a date or message set in
    // between must be set once more.
    void retranslateUi(QWidget* bubble)
    {
        bubble->setWindowTitle(
            QCoreApplication::translate("MyMessageControl", "MyMessageControl", nullptr));
        label_2->setText(QCoreApplication::translate("MyMessageControl", "TextLabel", nullptr));
        label->setText(QCoreApplication::translate("MyMessageControl", "TextLabel", nullptr));
    }
};

namespace Ui {
class MyMessageControl : public Ui_MyMessageControl { };
} // namespace Ui
