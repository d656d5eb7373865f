/*
 * Sets up a progress page with a small picture, a text line and a progress bar on top, a
 * separator, and a large picture area below. setupUi serves two views: its flag decides whether a
 * button follows the bar, and the rest of the tree is the same in both cases. Code that uses the
 * pointers must wait for setupUi and must allow for the button being absent.
 */
#pragma once

#include "KZCustomNOButton.h"
#include "KZProgressBarGif.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>

// Widget tree of TaskExecuteView; LargeFilesProcessView has the same
// layout without the button.
class Ui_TaskExecuteView {
public:
    QLabel* labelImageMini;
    QLabel* labelInfo;
    KZProgressBarGif* widgetPro;
    // Null when setupUi was called with bButton false, so check it before use.
    KZCustomNOButton* pushButton;
    QLabel* label;
    QWidget* widget_2;
    QLabel* labelImageMax;

    void setupUi(QWidget* page, bool bButton = true)
    {
        // The page keeps its object name here, because the same tree is used for more than one
        // view class.
        page->resize(780, 595);
        auto* pRoot = new QVBoxLayout(page);
        pRoot->setSpacing(0);
        pRoot->setContentsMargins(32, 5, 32, 5);
        auto* pTop = new QHBoxLayout();
        pTop->setSpacing(24);
        pTop->setContentsMargins(0, 30, 0, 18);
        labelImageMini = new QLabel(page);
        labelImageMini->setObjectName(QStringLiteral("labelImageMini"));
        labelImageMini->setFixedSize(21, 42);
        labelImageMini->setAlignment(Qt::AlignCenter);
        pTop->addWidget(labelImageMini);
        auto* pColumn = new QVBoxLayout();
        pColumn->setSpacing(0);
        labelInfo = new QLabel(page);
        labelInfo->setObjectName(QStringLiteral("labelInfo"));
        pColumn->addWidget(labelInfo);
        auto* pBar = new QHBoxLayout();
        pBar->setSpacing(6);
        widgetPro = new KZProgressBarGif(page);
        widgetPro->setObjectName(QStringLiteral("widgetPro"));
        widgetPro->setMinimumHeight(24);
        // The factor 1 lets the bar fill the line, so without the button it simply extends to the
        // right edge.
        pBar->addWidget(widgetPro, 1);
        // Set explicitly because the member has no initial value; without this a caller could not
        // tell that the button is missing.
        pushButton = nullptr;
        if (bButton) {
            pushButton = new KZCustomNOButton(page);
            pushButton->setObjectName(QStringLiteral("pushButton"));
            pBar->addWidget(pushButton);
        }
        pColumn->addLayout(pBar);
        pTop->addLayout(pColumn, 1);
        pRoot->addLayout(pTop);
        label = new QLabel(page);
        label->setObjectName(QStringLiteral("label"));
        label->setFixedHeight(1);
        label->setStyleSheet(QStringLiteral("background-color: #e6e6e6;"));
        pRoot->addWidget(label);
        widget_2 = new QWidget(page);
        widget_2->setObjectName(QStringLiteral("widget_2"));
        auto* pGrid = new QGridLayout(widget_2);
        pGrid->setSpacing(6);
        pGrid->setContentsMargins(11, 11, 11, 11);
        labelImageMax = new QLabel(widget_2);
        labelImageMax->setObjectName(QStringLiteral("labelImageMax"));
        labelImageMax->setAlignment(Qt::AlignCenter);
        // The alignment keeps the label at its preferred size in the middle of the single cell
        // instead of stretching it.
        pGrid->addWidget(labelImageMax, 0, 0, Qt::AlignCenter);
        // Gives the picture area all height the top part and the separator leave.
        pRoot->addWidget(widget_2, 1);
    }
};
