/*
 * Lays out a two-pane chat view: a conversation table at the left, and at the right a header bar,
 * a caption between two lines and a scrollable message area. setupUi creates some pieces through
 * ChatFormParts and the rest directly, nests the layouts, and finishes with retranslateUi for the
 * fixed texts. The owner fills the table, label_3 and the message area through the public
 * pointers, which are valid only after setupUi and while the view exists.
 */
#pragma once

#include "ChatFormParts.h"
#include "KZStyleScrollArea.h"
#include "KZStyleTableWidget.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

// Widget tree of KZWechatView: the conversations of one account beside the
// chat pane.
class Ui_KZWechatView {
public:
    QVBoxLayout* verticalLayout_3;
    QVBoxLayout* verticalLayout_2;
    QHBoxLayout* horizontalLayout_6;
    KZStyleTableWidget* roughTWdg;
    QVBoxLayout* verticalLayout;
    QWidget* widget_2;
    QHBoxLayout* horizontalLayout_4;
    QHBoxLayout* horizontalLayout_3;
    QLabel* label_rentou;
    QLabel* label_2;
    QLabel* label_3;
    QHBoxLayout* horizontalLayout_5;
    QFrame* line;
    QLabel* label_4;
    QFrame* line_2;
    KZStyleScrollArea* table_Detail;
    QWidget* scrollAreaWidgetContents;
    QVBoxLayout* verticalLayout_4;
    QWidget* widget_4;
    QVBoxLayout* verticalLayout_5;

    void setupUi(QWidget* view)
    {
        view->setObjectName(QStringLiteral("KZWechatView"));
        view->resize(594, 446);
        verticalLayout_3 = new QVBoxLayout(view);
        verticalLayout_3->setSpacing(0);
        verticalLayout_3->setContentsMargins(0, 0, 0, 0);
        verticalLayout_2 = new QVBoxLayout();
        verticalLayout_2->setSpacing(0);
        horizontalLayout_6 = new QHBoxLayout();
        horizontalLayout_6->setSpacing(6);
        const QFont segoe(QStringLiteral("Segoe UI"), 10);
        roughTWdg = new KZStyleTableWidget(view);
        roughTWdg->setObjectName(QStringLiteral("roughTWdg"));
        roughTWdg->setFont(segoe);
        roughTWdg->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // The table has stretch 5 and the chat pane 2, but the message area in the pane is fixed
        // at 310 px. At the starting width of 594 a 2/7 share of the 588 px left after the gap
        // would be only 168, so the pane keeps its 310 and the table gets at most 278.
        horizontalLayout_6->addWidget(roughTWdg, 5);

        verticalLayout = new QVBoxLayout();
        verticalLayout->setSpacing(6);
        widget_2 = ChatFormParts::makeHeaderBar(view, QStringLiteral("widget_2"));
        horizontalLayout_4 = new QHBoxLayout(widget_2);
        horizontalLayout_4->setSpacing(6);
        // The left and right margins are read back and kept at the style's defaults. Only the top
        // and bottom are cleared, so that the header contents can use the full height of the bar.
        const QMargins m = horizontalLayout_4->contentsMargins();
        horizontalLayout_4->setContentsMargins(m.left(), 0, m.right(), 0);
        horizontalLayout_3 = new QHBoxLayout();
        horizontalLayout_3->setSpacing(6);
        label_rentou = ChatFormParts::makeAvatar(widget_2);
        horizontalLayout_3->addWidget(label_rentou);
        label_2 = new QLabel(widget_2);
        label_2->setObjectName(QStringLiteral("label_2"));
        label_2->setStyleSheet(QStringLiteral("color: rgb(97, 108, 114);\n"));
        label_2->setFont(segoe);
        horizontalLayout_3->addWidget(label_2);
        label_3 = new QLabel(widget_2);
        label_3->setObjectName(QStringLiteral("label_3"));
        label_3->setWordWrap(true);
        // Plain text format turns off Qt's automatic rich text detection, so a text containing
        // tags is displayed literally. Stretch 1 below gives this label the spare width of the
        // header row.
        label_3->setTextFormat(Qt::PlainText);
        label_3->setFont(segoe);
        horizontalLayout_3->addWidget(label_3, 1);
        horizontalLayout_4->addLayout(horizontalLayout_3);
        verticalLayout->addWidget(widget_2);

        horizontalLayout_5 = new QHBoxLayout();
        horizontalLayout_5->setSpacing(5);
        line = ChatFormParts::makeLine(view, QStringLiteral("line"));
        horizontalLayout_5->addWidget(line);
        label_4 = ChatFormParts::makeCaption(view, QStringLiteral("label_4"));
        label_4->setFont(segoe);
        horizontalLayout_5->addWidget(label_4);
        line_2 = ChatFormParts::makeLine(view, QStringLiteral("line_2"));
        horizontalLayout_5->addWidget(line_2);
        verticalLayout->addLayout(horizontalLayout_5);

        table_Detail = new KZStyleScrollArea(view);
        table_Detail->setObjectName(QStringLiteral("table_Detail"));
        table_Detail->setFixedWidth(310);
        table_Detail->setStyleSheet(
            QStringLiteral("color: rgb(97, 108, 114);\nborder-color: rgb(97, 108, 114);\n"));
        table_Detail->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        // Lets the content follow the width of the viewport and grow in height with its layout,
        // which is what makes the vertical scroll bar appear.
        table_Detail->setWidgetResizable(true);
        scrollAreaWidgetContents = new QWidget();
        scrollAreaWidgetContents->setObjectName(QStringLiteral("scrollAreaWidgetContents"));
        verticalLayout_4 = new QVBoxLayout(scrollAreaWidgetContents);
        verticalLayout_4->setSpacing(5);
        verticalLayout_4->setContentsMargins(0, 5, 0, 5);
        widget_4 = new QWidget(scrollAreaWidgetContents);
        widget_4->setObjectName(QStringLiteral("widget_4"));
        widget_4->setMinimumHeight(25);
        widget_4->setFont(QFont(QStringLiteral("Tahoma"), 10));
        verticalLayout_5 = new QVBoxLayout(widget_4);
        verticalLayout_5->setSpacing(2);
        verticalLayout_5->setContentsMargins(0, 0, 0, 0);
        // This constraint ties the size of widget_4 to the size hint of its layout: widgets added
        // to verticalLayout_5 enlarge it at once, and resizing it by hand has no lasting effect.
        verticalLayout_5->setSizeConstraint(QLayout::SetFixedSize);
        verticalLayout_4->addWidget(widget_4);
        // Passes ownership of the parentless content widget to the scroll area, after its layouts
        // are in place.
        table_Detail->setWidget(scrollAreaWidgetContents);
        verticalLayout->addWidget(table_Detail);
        horizontalLayout_6->addLayout(verticalLayout, 2);
        verticalLayout_2->addLayout(horizontalLayout_6);
        verticalLayout_3->addLayout(verticalLayout_2);
        retranslateUi(view);
    }

    void retranslateUi(QWidget* view)
    {
        view->setWindowTitle(QCoreApplication::translate("KZWechatView", "KZWechatView", nullptr));
        // The avatar label, the "To:" prefix and the caption are reset here, while label_3 is left
        // alone, so a text set by the owner survives a repeated call.
        label_rentou->setText(QCoreApplication::translate("KZWechatView", "man", nullptr));
        label_2->setText(QCoreApplication::translate("KZWechatView", "To:", nullptr));
        label_4->setText(QCoreApplication::translate("KZWechatView", "WeChat", nullptr));
    }
};

namespace Ui {
class KZWechatView : public Ui_KZWechatView { };
} // namespace Ui
