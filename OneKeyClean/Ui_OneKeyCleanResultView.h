/*
 * Composes a result page from a header with two text lines, five OneScanResultSubWidget rows and a
 * bar with two buttons, divided by two separators. setupUi creates the parts from top to bottom
 * and stores them in the public pointers, using the private helper rule for both separators. The
 * pointers are valid only after that call and as long as the page lives. The row list is the part
 * that takes spare height, so header and buttons keep their places when the page is resized.
 */
#pragma once

#include "KZCustomNOButton.h"
#include "OneScanResultSubWidget.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>

// Widget tree of OneKeyCleanResultView.
class Ui_OneKeyCleanResultView {
public:
    QWidget* widget_2;
    QLabel* label_4;
    QLabel* label;
    QLabel* label_5;
    QLabel* labelFreeSize_2;
    QLabel* labelFreeSize;
    // Separator line below the header, made by rule; label_3 is its counterpart above the buttons.
    QLabel* label_2;
    OneScanResultSubWidget* widgetJunkClean;
    OneScanResultSubWidget* widgetCacheClean;
    OneScanResultSubWidget* widgetImage;
    OneScanResultSubWidget* widgetLargeFiles;
    OneScanResultSubWidget* widgetAppManager;
    QLabel* label_3;
    KZCustomNOButton* pushButton;
    KZCustomNOButton* pushButton_2;

    void setupUi(QWidget* page)
    {
        page->setObjectName(QStringLiteral("OneKeyCleanResultView"));
        page->resize(898, 641);
        auto* pRoot = new QVBoxLayout(page);
        pRoot->setContentsMargins(0, 0, 0, 0);
        pRoot->setSpacing(0);
        widget_2 = new QWidget(page);
        widget_2->setObjectName(QStringLiteral("widget_2"));
        widget_2->setFixedHeight(120);
        auto* pHeader = new QHBoxLayout(widget_2);
        // The top margin of 54 leaves 120 - 54 = 66 pixels for the content, enough for the 42
        // pixel high label_4.
        pHeader->setContentsMargins(32, 54, 32, 0);
        // pLines, pFirst and pSecond set no spacing and inherit this 24. Changing it therefore
        // also moves the two text lines apart and the labels within each line.
        pHeader->setSpacing(24);
        label_4 = new QLabel(widget_2);
        label_4->setObjectName(QStringLiteral("label_4"));
        label_4->setFixedSize(21, 42);
        pHeader->addWidget(label_4);
        auto* pLines = new QVBoxLayout();
        auto* pFirst = new QHBoxLayout();
        label = new QLabel(widget_2);
        label->setObjectName(QStringLiteral("label"));
        label->setStyleSheet(QStringLiteral("color: rgb(247, 150, 31);"));
        label_5 = new QLabel(widget_2);
        label_5->setObjectName(QStringLiteral("label_5"));
        label_5->setStyleSheet(QStringLiteral("color: rgb(72, 72, 72);"));
        pFirst->addWidget(label);
        pFirst->addWidget(label_5);
        // Keeps both labels of the line at the left, next to each other; the second line ends in
        // the same way.
        pFirst->addStretch();
        auto* pSecond = new QHBoxLayout();
        labelFreeSize_2 = new QLabel(widget_2);
        labelFreeSize_2->setObjectName(QStringLiteral("labelFreeSize_2"));
        labelFreeSize_2->setStyleSheet(QStringLiteral("color: rgb(247, 150, 31);"));
        labelFreeSize = new QLabel(widget_2);
        labelFreeSize->setObjectName(QStringLiteral("labelFreeSize"));
        labelFreeSize->setStyleSheet(QStringLiteral("color: rgb(41, 144, 255);"));
        pSecond->addWidget(labelFreeSize_2);
        pSecond->addWidget(labelFreeSize);
        pSecond->addStretch();
        pLines->addLayout(pFirst);
        pLines->addLayout(pSecond);
        pHeader->addLayout(pLines, 1);
        pRoot->addWidget(widget_2);
        label_2 = rule(page, "label_2");
        pRoot->addWidget(label_2);
        auto* pRows = new QVBoxLayout();
        // Five visible rows need 4 * 28 = 112 pixels of gaps plus the top margin of 24, so 136
        // pixels go to spacing before the rows get any height.
        pRows->setSpacing(28);
        pRows->setContentsMargins(0, 24, 0, 0);
        // Goes through the addresses of the members so that each new row lands in its own pointer.
        // The list order is the order on screen.
        for (OneScanResultSubWidget** ppRow : { &widgetJunkClean, &widgetCacheClean, &widgetImage,
                 &widgetLargeFiles, &widgetAppManager }) {
            *ppRow = new OneScanResultSubWidget(page);
            pRows->addWidget(*ppRow);
        }
        // The setupUi of Ui_OneScanResultSubWidget gives its widget the class name as object name,
        // so the individual names are set after construction to replace it.
        widgetJunkClean->setObjectName(QStringLiteral("widgetJunkClean"));
        widgetCacheClean->setObjectName(QStringLiteral("widgetCacheClean"));
        widgetImage->setObjectName(QStringLiteral("widgetImage"));
        widgetLargeFiles->setObjectName(QStringLiteral("widgetLargeFiles"));
        widgetAppManager->setObjectName(QStringLiteral("widgetAppManager"));
        // Takes the height the rows do not use, which keeps them packed at the top with their 28
        // pixel gaps.
        pRows->addStretch();
        pRoot->addLayout(pRows, 1);
        label_3 = rule(page, "label_3");
        pRoot->addWidget(label_3);
        auto* pButtons = new QHBoxLayout();
        pButtons->setContentsMargins(32, 24, 32, 24);
        pushButton = new KZCustomNOButton(page);
        pushButton->setObjectName(QStringLiteral("pushButton"));
        pushButton->setFixedSize(110, 30);
        pushButton->setFlat(true);
        pButtons->addWidget(pushButton);
        pButtons->addStretch();
        pushButton_2 = new KZCustomNOButton(page);
        pushButton_2->setObjectName(QStringLiteral("pushButton_2"));
        pushButton_2->setFlat(true);
        pButtons->addWidget(pushButton_2);
        pRoot->addLayout(pButtons);
    }

private:
    // Returns a one pixel high label whose background forms the line. The parent owns it, but the
    // caller still has to add it to a layout. The name is read as Latin-1 and copied into the
    // object name.
    static QLabel* rule(QWidget* pParent, const char* pszName)
    {
        auto* pLabel = new QLabel(pParent);
        pLabel->setObjectName(QLatin1String(pszName));
        pLabel->setFixedHeight(1);
        pLabel->setStyleSheet(QStringLiteral("background-color: rgb(230, 230, 230);"));
        return pLabel;
    }
};
