/*
 * Fills the view with a single table inside a grid, a vertical and a horizontal layout. The outer
 * margins are 0, so the table reaches the view's edges. setupUi creates the layouts from the
 * outside in and joins them from the inside out.
 */
#pragma once

#include "KZStyleTableWidget.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <QWidget>

// Widget tree of ContactView.
class Ui_ContactView {
public:
    QGridLayout* gridLayout_2;
    QVBoxLayout* verticalLayout_2;
    QHBoxLayout* horizontalLayout_5;
    KZStyleTableWidget* roughTWdg;

    void setupUi(QWidget* view)
    {
        view->setObjectName(QStringLiteral("ContactView"));
        view->resize(688, 527);
        gridLayout_2 = new QGridLayout(view);
        gridLayout_2->setObjectName(QStringLiteral("gridLayout_2"));
        gridLayout_2->setHorizontalSpacing(6);
        gridLayout_2->setVerticalSpacing(0);
        gridLayout_2->setContentsMargins(0, 0, 0, 0);
        // This layout and the next start without a parent; addLayout gives each to the layout
        // around it, which then owns it.
        verticalLayout_2 = new QVBoxLayout();
        verticalLayout_2->setObjectName(QStringLiteral("verticalLayout_2"));
        verticalLayout_2->setSpacing(0);
        horizontalLayout_5 = new QHBoxLayout();
        horizontalLayout_5->setObjectName(QStringLiteral("horizontalLayout_5"));
        horizontalLayout_5->setSpacing(6);
        roughTWdg = new KZStyleTableWidget(view);
        roughTWdg->setObjectName(QStringLiteral("roughTWdg"));
        roughTWdg->setFont(QFont(QStringLiteral("Tahoma"), 10));
        // With one item in the row the factor changes nothing; it would set the share of width
        // once a second item is added.
        horizontalLayout_5->addWidget(roughTWdg, 7);
        verticalLayout_2->addLayout(horizontalLayout_5);
        gridLayout_2->addLayout(verticalLayout_2, 0, 0);
        view->setWindowTitle(QCoreApplication::translate("ContactView", "ContactView"));
    }
};
