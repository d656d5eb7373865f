/*
 * Builds the widgets of the cache cleaning progress page and lays them out: a status strip on top,
 * and below it an area with one centred label that takes the remaining height. Qt parents own
 * everything created here, so the members are plain pointers that die with the page.
 */
#pragma once

#include "KZCustomNOButton.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>

// Widget tree of CacheCleanProcessView.
class Ui_CacheCleanProcessView {
public:
    QWidget* widget;
    QLabel* lbIcon;
    QLabel* labelInfo;
    QFrame* fProcess;
    QLabel* lbProcess;
    QLabel* lbTime;
    KZCustomNOButton* btnStop;
    QFrame* line;
    QWidget* widget_2;
    QLabel* lbClear;

    // Call once per page and before using any member: the pointers have no value until then, and a
    // widget accepts only one layout.
    void setupUi(QWidget* page)
    {
        page->setObjectName(QStringLiteral("CacheCleanProcessView"));
        page->resize(872, 595);
        auto* pRoot = new QVBoxLayout(page);
        pRoot->setSpacing(0);
        pRoot->setContentsMargins(30, 15, 30, 5);
        widget = new QWidget(page);
        widget->setObjectName(QStringLiteral("widget"));
        widget->setMinimumHeight(85);
        // Three columns: the icon, then text above progress, then the stop button. Icon and button
        // span both rows, and the separator lies under all three in row 2.
        auto* pGrid = new QGridLayout(widget);
        pGrid->setHorizontalSpacing(22);
        pGrid->setVerticalSpacing(0);
        pGrid->setContentsMargins(0, 15, 0, 0);
        lbIcon = new QLabel(widget);
        lbIcon->setObjectName(QStringLiteral("lbIcon"));
        lbIcon->setFixedSize(24, 48);
        pGrid->addWidget(lbIcon, 0, 0, 2, 1);
        labelInfo = new QLabel(widget);
        labelInfo->setObjectName(QStringLiteral("labelInfo"));
        labelInfo->setStyleSheet(QStringLiteral("color: rgb(76, 76, 76);"));
        pGrid->addWidget(labelInfo, 0, 1);
        fProcess = new QFrame(widget);
        fProcess->setObjectName(QStringLiteral("fProcess"));
        fProcess->setMinimumHeight(24);
        auto* pBar = new QHBoxLayout(fProcess);
        pBar->setSpacing(10);
        pBar->setContentsMargins(0, 0, 0, 0);
        // "TextLabel" stays visible here and in the time label until the page sets its own
        // content.
        lbProcess = new QLabel(QStringLiteral("TextLabel"), fProcess);
        lbProcess->setObjectName(QStringLiteral("lbProcess"));
        lbProcess->setMinimumSize(540, 8);
        pBar->addWidget(lbProcess);
        lbTime = new QLabel(QStringLiteral("TextLabel"), fProcess);
        lbTime->setObjectName(QStringLiteral("lbTime"));
        pBar->addWidget(lbTime);
        // The stretch takes the spare width, keeping bar and time together at the left.
        pBar->addStretch();
        pGrid->addWidget(fProcess, 1, 1);
        btnStop = new KZCustomNOButton(widget);
        btnStop->setObjectName(QStringLiteral("btnStop"));
        btnStop->setStyleSheet(QStringLiteral("color: rgb(255, 255, 255);"));
        pGrid->addWidget(btnStop, 0, 2, 2, 1);
        line = new QFrame(widget);
        line->setObjectName(QStringLiteral("line"));
        line->setFrameShape(QFrame::HLine);
        // A plain line is drawn in the foreground colour, which is what lets the style sheet below
        // make it light grey.
        line->setFrameShadow(QFrame::Plain);
        line->setStyleSheet(QStringLiteral("color: rgb(230, 230, 230);"));
        pGrid->addWidget(line, 2, 0, 1, 3);
        pRoot->addWidget(widget);
        widget_2 = new QWidget(page);
        widget_2->setObjectName(QStringLiteral("widget_2"));
        auto* pLower = new QGridLayout(widget_2);
        lbClear = new QLabel(widget_2);
        lbClear->setObjectName(QStringLiteral("lbClear"));
        lbClear->setAlignment(Qt::AlignCenter);
        // The alignment keeps the label at its own preferred size in the middle of the cell
        // instead of filling it.
        pLower->addWidget(lbClear, 0, 0, Qt::AlignCenter);
        // Stretch 1 against 0 for the strip gives this area the extra height when the page grows.
        pRoot->addWidget(widget_2, 1);
    }
};
