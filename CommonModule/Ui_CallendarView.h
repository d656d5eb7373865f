/*
 * Lays out a table on the left and a narrow detail column on the right, made of two caption and
 * value rows above a scroll area with one text label. setupUi does all the work in one call,
 * including the window title and the two captions. The value labels label_2, label_6 and label_4
 * stay empty for the page's owner to fill. Since the texts are set inside setupUi, there is no
 * separate step to renew them when the language changes.
 */
#pragma once

#include "KZLabel.h"
#include "KZStyleScrollArea.h"
#include "KZStyleTableWidget.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>

// Widget tree of CallendarView.
class Ui_CallendarView {
public:
    QHBoxLayout* horizontalLayout_3;
    KZStyleTableWidget* roughTWdg;
    QVBoxLayout* verticalLayout;
    QHBoxLayout* horizontalLayout;
    QLabel* label;
    QLabel* label_2;
    QHBoxLayout* horizontalLayout_2;
    QLabel* label_3;
    QLabel* label_6;
    KZStyleScrollArea* table_Detail;
    QWidget* scrollAreaWidgetContents;
    QVBoxLayout* verticalLayout_4;
    QWidget* widget_4;
    QVBoxLayout* verticalLayout_5;
    KZLabel* label_4;

    void setupUi(QWidget* view)
    {
        view->setObjectName(QStringLiteral("CallendarView"));
        view->resize(608, 496);
        horizontalLayout_3 = new QHBoxLayout(view);
        horizontalLayout_3->setObjectName(QStringLiteral("horizontalLayout_3"));
        horizontalLayout_3->setSpacing(0);
        horizontalLayout_3->setContentsMargins(0, 0, 0, 0);

        roughTWdg = new KZStyleTableWidget(view);
        roughTWdg->setObjectName(QStringLiteral("roughTWdg"));
        roughTWdg->setFont(QFont(QStringLiteral("Tahoma"), 10));
        roughTWdg->setLineWidth(0);
        roughTWdg->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // The table has the only stretch factor in the outer row, so extra width goes to it. The
        // column needs at least 161 pixels (160 for the scroll area plus a left margin of 1),
        // which leaves the table at most 447 of the initial 608.
        horizontalLayout_3->addWidget(roughTWdg, 1);

        // Created without a parent; it gets one when it is added to the outer row near the end.
        verticalLayout = new QVBoxLayout();
        verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
        verticalLayout->setSpacing(6);
        verticalLayout->setContentsMargins(1, -1, 0, -1);

        // Draws just a bottom border. Both labels of a row use it and the row's spacing is 0, so
        // in a row 50 high the two borders meet as one line; spacing between the labels would
        // break it.
        const QString rowStyle = QStringLiteral(
            "color: rgb(76, 76, 76);\nborder-top:none;\nborder-left: none;\nborder-right: "
            "none;\nborder-bottom: 1px solid  #e0dfe4; \n");
        const QFont segoe(QStringLiteral("Segoe UI"), 10, QFont::Normal);

        horizontalLayout = new QHBoxLayout();
        horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
        horizontalLayout->setSpacing(0);
        label = new QLabel(view);
        label->setObjectName(QStringLiteral("label"));
        label->setMinimumHeight(50);
        label->setFont(segoe);
        label->setStyleSheet(rowStyle);
        label_2 = new QLabel(view);
        label_2->setObjectName(QStringLiteral("label_2"));
        // The stretch factors 1 and 3 would split a 160 wide row into 40 and 120, but this cap
        // stops the value at 97 and the caption gets the other 63. In the second row the cap of 94
        // leaves 66.
        label_2->setMaximumSize(97, 50);
        label_2->setFont(segoe);
        label_2->setStyleSheet(rowStyle);
        label_2->setWordWrap(true);
        // Shows the value literally. By default a QLabel guesses the format, and text that looks
        // like markup would be rendered as rich text.
        label_2->setTextFormat(Qt::PlainText);
        horizontalLayout->addWidget(label, 1);
        horizontalLayout->addWidget(label_2, 3);
        verticalLayout->addLayout(horizontalLayout);

        horizontalLayout_2 = new QHBoxLayout();
        horizontalLayout_2->setObjectName(QStringLiteral("horizontalLayout_2"));
        horizontalLayout_2->setSpacing(0);
        label_3 = new QLabel(view);
        label_3->setObjectName(QStringLiteral("label_3"));
        label_3->setMinimumHeight(50);
        label_3->setFont(segoe);
        label_3->setStyleSheet(rowStyle);
        // This row sets its text on the bottom line, unlike the first row, which keeps the default
        // vertical centring.
        label_3->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
        label_6 = new QLabel(view);
        label_6->setObjectName(QStringLiteral("label_6"));
        label_6->setMaximumSize(94, 50);
        label_6->setFont(segoe);
        label_6->setStyleSheet(rowStyle);
        label_6->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
        label_6->setWordWrap(true);
        label_6->setTextFormat(Qt::PlainText);
        horizontalLayout_2->addWidget(label_3, 1);
        horizontalLayout_2->addWidget(label_6, 3);
        verticalLayout->addLayout(horizontalLayout_2);

        table_Detail = new KZStyleScrollArea(view);
        table_Detail->setObjectName(QStringLiteral("table_Detail"));
        // Together with the two 50 pixel rows and two gaps of 6 this takes 472 of the initial
        // height of 496; the rest is for the column's default top and bottom margins and the
        // stretch.
        table_Detail->setFixedSize(160, 360);
        table_Detail->setStyleSheet(
            QStringLiteral("color: rgb(97, 108, 114);\nborder-color: rgb(97, 108, 114);\n"));
        table_Detail->setLineWidth(0);
        table_Detail->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        table_Detail->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        table_Detail->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
        // The area resizes its contents to the viewport and lets them grow to what their layout
        // needs, so the geometry given to scrollAreaWidgetContents below is just a starting size.
        table_Detail->setWidgetResizable(true);
        table_Detail->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        // Has no parent here because setWidget below hands it to the scroll area, which then owns
        // it.
        scrollAreaWidgetContents = new QWidget();
        scrollAreaWidgetContents->setObjectName(QStringLiteral("scrollAreaWidgetContents"));
        scrollAreaWidgetContents->setGeometry(0, 0, 157, 357);
        verticalLayout_4 = new QVBoxLayout(scrollAreaWidgetContents);
        verticalLayout_4->setObjectName(QStringLiteral("verticalLayout_4"));
        verticalLayout_4->setSpacing(0);
        verticalLayout_4->setContentsMargins(0, 0, 0, 0);
        widget_4 = new QWidget(scrollAreaWidgetContents);
        widget_4->setObjectName(QStringLiteral("widget_4"));
        widget_4->setFont(QFont(QStringLiteral("Tahoma"), 10));
        widget_4->setLayoutDirection(Qt::LeftToRight);
        verticalLayout_5 = new QVBoxLayout(widget_4);
        verticalLayout_5->setObjectName(QStringLiteral("verticalLayout_5"));
        verticalLayout_5->setSpacing(0);
        verticalLayout_5->setContentsMargins(4, 0, 4, 0);
        label_4 = new KZLabel(widget_4);
        label_4->setObjectName(QStringLiteral("label_4"));
        // Equal minimum and maximum pin the width at 150 while the height stays free, so long text
        // makes the contents taller and brings up the vertical scroll bar. With the side margins
        // of 4 the contents need 158 pixels, within the area's 160, as there is no horizontal bar
        // to reach anything wider.
        label_4->setMinimumWidth(150);
        label_4->setMaximumWidth(150);
        label_4->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        label_4->setFont(segoe);
        label_4->setStyleSheet(QStringLiteral(
            "color: rgb(76, 76, 76);\nbackground-color: #e9f3fd;\nborder-radius:5px;\n"));
        label_4->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        label_4->setTextFormat(Qt::PlainText);
        verticalLayout_5->addWidget(label_4);
        verticalLayout_4->addWidget(widget_4);
        // Comes after the contents have their layout: a layout added to the widget after setWidget
        // would not make its contents show up properly.
        table_Detail->setWidget(scrollAreaWidgetContents);
        verticalLayout->addWidget(table_Detail);
        // Collects spare height at the bottom, so the rows and the scroll area stay at the top in
        // a taller view.
        verticalLayout->addStretch();
        horizontalLayout_3->addLayout(verticalLayout);

        view->setWindowTitle(QCoreApplication::translate("CallendarView", "CallendarView"));
        label->setText(QCoreApplication::translate("CallendarView", "Title: "));
        label_3->setText(QCoreApplication::translate("CallendarView", "Note: "));
    }
};
