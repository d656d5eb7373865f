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
        table_Rough->setFixedWidth(314);
        horizontalLayout->addWidget(table_Rough, 0);

        verticalLayout = new QVBoxLayout();
        verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
        widget = ChatFormParts::makeHeaderBar(view, QStringLiteral("widget"));
        horizontalLayout_2 = new QHBoxLayout(widget);
        horizontalLayout_2->setContentsMargins(5, 0, 5, 0);
        label_rentou = ChatFormParts::makeAvatar(widget);
        horizontalLayout_2->addWidget(label_rentou);
        label_6 = new QLabel(widget);
        label_6->setObjectName(QStringLiteral("label_6"));
        horizontalLayout_2->addWidget(label_6);
        label = new QLabel(widget);
        label->setObjectName(QStringLiteral("label"));
        label->setWordWrap(true);
        label->setTextFormat(Qt::PlainText);
        horizontalLayout_2->addWidget(label, 1);
        verticalLayout->addWidget(widget);

        horizontalLayout_3 = new QHBoxLayout();
        line = ChatFormParts::makeLine(view, QStringLiteral("line"));
        horizontalLayout_3->addWidget(line);
        label_2 = ChatFormParts::makeCaption(view, QStringLiteral("label_2"));
        horizontalLayout_3->addWidget(label_2);
        line_2 = ChatFormParts::makeLine(view, QStringLiteral("line_2"));
        horizontalLayout_3->addWidget(line_2);
        verticalLayout->addLayout(horizontalLayout_3);

        table_Detail = new KZStyleScrollArea(view);
        table_Detail->setObjectName(QStringLiteral("table_Detail"));
        table_Detail->setWidgetResizable(true);
        scrollAreaWidgetContents_2 = new QWidget();
        scrollAreaWidgetContents_2->setObjectName(QStringLiteral("scrollAreaWidgetContents_2"));
        verticalLayout_5 = new QVBoxLayout(scrollAreaWidgetContents_2);
        verticalLayout_5->setObjectName(QStringLiteral("verticalLayout_5"));
        verticalLayout_5->setSpacing(5);
        const QMargins m = verticalLayout_5->contentsMargins();
        verticalLayout_5->setContentsMargins(m.left(), 5, 0, 5);
        verticalLayout_5->addItem(
            new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
        table_Detail->setWidget(scrollAreaWidgetContents_2);
        verticalLayout->addWidget(table_Detail);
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
