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

        verticalLayout = new QVBoxLayout();
        widget = ChatFormParts::makeHeaderBar(view, QStringLiteral("widget"));
        horizontalLayout_2 = new QHBoxLayout(widget);
        horizontalLayout_2->setContentsMargins(5, 0, 5, 0);
        label_rentou = ChatFormParts::makeAvatar(widget);
        horizontalLayout_2->addWidget(label_rentou);
        label_2 = new QLabel(widget);
        label_2->setObjectName(QStringLiteral("label_2"));
        horizontalLayout_2->addWidget(label_2);
        label_3 = new QLabel(widget);
        label_3->setObjectName(QStringLiteral("label_3"));
        label_3->setMaximumWidth(236);
        label_3->setTextFormat(Qt::PlainText);
        label_3->setStyleSheet(QStringLiteral("color: rgb(97, 108, 114);"));
        horizontalLayout_2->addWidget(label_3, 1);
        verticalLayout->addWidget(widget);

        horizontalLayout_3 = new QHBoxLayout();
        line = ChatFormParts::makeLine(view, QStringLiteral("line"));
        horizontalLayout_3->addWidget(line);
        label_4 = ChatFormParts::makeCaption(view, QStringLiteral("label_4"));
        horizontalLayout_3->addWidget(label_4);
        line_2 = ChatFormParts::makeLine(view, QStringLiteral("line_2"));
        horizontalLayout_3->addWidget(line_2);
        verticalLayout->addLayout(horizontalLayout_3);

        table_Detail = new KZStyleScrollArea(view);
        table_Detail->setObjectName(QStringLiteral("table_Detail"));
        table_Detail->setWidgetResizable(true);
        scrollAreaWidgetContents = new QWidget();
        scrollAreaWidgetContents->setObjectName(QStringLiteral("scrollAreaWidgetContents"));
        verticalLayout_5 = new QVBoxLayout(scrollAreaWidgetContents);
        verticalLayout_5->setObjectName(QStringLiteral("verticalLayout_5"));
        verticalLayout_5->setSpacing(5);
        const QMargins m = verticalLayout_5->contentsMargins();
        verticalLayout_5->setContentsMargins(m.left(), 5, 0, 5);
        table_Detail->setWidget(scrollAreaWidgetContents);
        verticalLayout->addWidget(table_Detail);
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
