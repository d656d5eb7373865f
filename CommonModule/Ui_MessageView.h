/*
 * Lays out a fixed-width conversation table beside a chat pane that takes the remaining space.
 * setupUi creates the table, has ChatFormParts::buildChatPane create the pane and set the member
 * pointers, then finishes the pane and calls retranslateUi for the fixed texts.
 */
#pragma once

#include "ChatFormParts.h"
#include "KZStyleScrollArea.h"
#include "KZStyleTableWidget.h"

#include <QCoreApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpacerItem>
#include <QVBoxLayout>

// Widget tree of MessageView: the conversation list beside the chat pane.
class Ui_MessageView {
public:
    QHBoxLayout* horizontalLayout;
    KZStyleTableWidget* table_Rough;
    QVBoxLayout* verticalLayout;
    QWidget* widget;
    QHBoxLayout* horizontalLayout_2;
    QLabel* label_rentou;
    QLabel* label_6;
    QLabel* label;
    QHBoxLayout* horizontalLayout_3;
    QFrame* line;
    QLabel* label_2;
    QFrame* line_2;
    KZStyleScrollArea* table_Detail;
    QWidget* scrollAreaWidgetContents_2;
    QVBoxLayout* verticalLayout_5;

    void setupUi(QWidget* view)
    {
        view->setObjectName(QStringLiteral("MessageView"));
        view->resize(636, 526);
        horizontalLayout = new QHBoxLayout(view);
        horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
        horizontalLayout->setContentsMargins(0, 0, 0, 0);
        table_Rough = new KZStyleTableWidget(view);
        table_Rough->setObjectName(QStringLiteral("table_Rough"));
        // Unlike a stretch-based split, this holds the table at 314 px. The pane has the only
        // non-zero stretch, so at the starting width of 636 it gets 322 px less the gap, and
        // further widening goes to it.
        table_Rough->setFixedWidth(314);
        horizontalLayout->addWidget(table_Rough, 0);

        ChatFormParts::buildChatPane(view, QStringLiteral("label_6"), QStringLiteral("label"),
            QStringLiteral("label_2"), QStringLiteral("scrollAreaWidgetContents_2"), verticalLayout,
            widget, horizontalLayout_2, label_rentou, label_6, label, horizontalLayout_3, line,
            label_2, line_2, table_Detail, scrollAreaWidgetContents_2, verticalLayout_5);
        verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
        label->setWordWrap(true);
        // The trailing spacer pushes rows to the top. A row appended with addWidget would land
        // below it, so new rows have to be inserted before the last item.
        verticalLayout_5->addItem(
            new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
        horizontalLayout->addLayout(verticalLayout, 2);
        retranslateUi(view);
    }

    void retranslateUi(QWidget* view)
    {
        view->setWindowTitle(QCoreApplication::translate("MessageView", "MessageView", nullptr));
        label_6->setText(QCoreApplication::translate("MessageView", "To:", nullptr));
        label_2->setText(QCoreApplication::translate("MessageView", "Text Message", nullptr));
    }
};

namespace Ui {
class MessageView : public Ui_MessageView { };
} // namespace Ui
