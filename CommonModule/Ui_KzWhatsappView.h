/*
 * Lays out a conversation table beside a chat pane. setupUi creates the table itself, lets
 * ChatFormParts::buildChatPane create the pane and fill the member pointers, then adjusts label_3,
 * places the pane and calls retranslateUi. The pointers are unset before setupUi and belong to the
 * view's Qt tree afterwards.
 */
#pragma once

#include "ChatFormParts.h"
#include "KZStyleScrollArea.h"
#include "KZStyleTableWidget.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

// Widget tree of KzOtherappView: the conversation list beside the chat pane.
class Ui_KzWhatsappView {
public:
    QHBoxLayout* horizontalLayout;
    KZStyleTableWidget* roughTWdg;
    QVBoxLayout* verticalLayout;
    QWidget* widget;
    QHBoxLayout* horizontalLayout_2;
    QLabel* label_rentou;
    QLabel* label_2;
    QLabel* label_3;
    QHBoxLayout* horizontalLayout_3;
    QFrame* line;
    QLabel* label_4;
    QFrame* line_2;
    KZStyleScrollArea* table_Detail;
    QWidget* scrollAreaWidgetContents;
    QVBoxLayout* verticalLayout_5;

    void setupUi(QWidget* view)
    {
        view->setObjectName(QStringLiteral("KzWhatsappView"));
        view->resize(636, 526);
        horizontalLayout = new QHBoxLayout(view);
        horizontalLayout->setContentsMargins(0, 0, 0, 0);
        roughTWdg = new KZStyleTableWidget(view);
        roughTWdg->setObjectName(QStringLiteral("roughTWdg"));
        horizontalLayout->addWidget(roughTWdg, 5);

        // The first three names go to the prefix, the text label and the caption, in the same
        // order as the label pointers further on. A swapped pair would still compile but would put
        // texts and names on the wrong labels.
        ChatFormParts::buildChatPane(view, QStringLiteral("label_2"), QStringLiteral("label_3"),
            QStringLiteral("label_4"), QStringLiteral("scrollAreaWidgetContents"), verticalLayout,
            widget, horizontalLayout_2, label_rentou, label_2, label_3, horizontalLayout_3, line,
            label_4, line_2, table_Detail, scrollAreaWidgetContents, verticalLayout_5);
        // This must follow buildChatPane, which creates label_3. The limit of 236 px keeps a long
        // text from widening the pane.
        label_3->setMaximumWidth(236);
        label_3->setStyleSheet(QStringLiteral("color: rgb(97, 108, 114);"));
        horizontalLayout->addLayout(verticalLayout, 2);
        retranslateUi(view);
    }

    void retranslateUi(QWidget* view)
    {
        view->setWindowTitle(
            QCoreApplication::translate("KzWhatsappView", "KzWhatsappView", nullptr));
        label_2->setText(QCoreApplication::translate("KzWhatsappView", "To:", nullptr));
        label_4->setText(QCoreApplication::translate("KzWhatsappView", "WhatsApp", nullptr));
    }
};

namespace Ui {
class KzWhatsappView : public Ui_KzWhatsappView { };
} // namespace Ui
