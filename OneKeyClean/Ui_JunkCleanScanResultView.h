/*
 * Lays out a result page with a header line, a scrollable list of five TaskWidget rows and a
 * bottom bar with two buttons. setupUi creates everything in one pass and stores the widgets in
 * the public pointers, so it has to run before they are used. The page owns the tree, and the list
 * goes through two nested containers before it reaches the scroll area. The header and list sit in
 * an inset column, while the bottom separator belongs to the root layout and spans the full width.
 */
#pragma once

#include "KZCustomNOButton.h"
#include "KZStyleScrollArea.h"
#include "TaskWidget.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>

// Widget tree of JunkCleanScanResultView.
class Ui_JunkCleanScanResultView {
public:
    QLabel* label_3;
    QLabel* label_clean_size;
    QLabel* label_size_after_text;
    // One pixel high separator under the header, drawn through its background colour; it carries
    // no text.
    QLabel* label;
    QWidget* widget_6;
    KZStyleScrollArea* scrollArea;
    QWidget* scrollAreaWidgetContents;
    QWidget* widget_3;
    TaskWidget* wCrashLogs;
    TaskWidget* wPhotoCaches;
    TaskWidget* wDownloadedTemp;
    TaskWidget* wStorageFiles;
    TaskWidget* wiTunesCaches;
    // Separator above the bottom bar, built the same way as label.
    QLabel* label_2;
    KZCustomNOButton* pushButton_back;
    KZCustomNOButton* pushButton_clean_junk;

    void setupUi(QWidget* page)
    {
        page->setObjectName(QStringLiteral("JunkCleanScanResultView"));
        page->resize(833, 607);
        auto* pRoot = new QVBoxLayout(page);
        pRoot->setContentsMargins(0, 0, 0, 0);
        // Nested layouts without a spacing of their own inherit this 0, so in pTop the header,
        // separator and list touch: 75 + 1 + 420 = 496 pixels.
        pRoot->setSpacing(0);
        auto* pTop = new QVBoxLayout();
        pTop->setContentsMargins(32, 0, 32, 0);
        auto* pHeaderWidget = new QWidget(page);
        pHeaderWidget->setFixedHeight(75);
        auto* pHeader = new QHBoxLayout(pHeaderWidget);
        label_3 = new QLabel(pHeaderWidget);
        label_3->setObjectName(QStringLiteral("label_3"));
        label_3->setFixedSize(21, 42);
        pHeader->addWidget(label_3);
        pHeader->addSpacing(16);
        // Sample text that stays visible until the code using the page sets the real size.
        label_clean_size = new QLabel(QStringLiteral("39.43MB"), pHeaderWidget);
        label_clean_size->setObjectName(QStringLiteral("label_clean_size"));
        label_clean_size->setStyleSheet(QStringLiteral("color: rgb(247, 150, 31);"));
        pHeader->addWidget(label_clean_size);
        label_size_after_text = new QLabel(pHeaderWidget);
        label_size_after_text->setObjectName(QStringLiteral("label_size_after_text"));
        label_size_after_text->setStyleSheet(QStringLiteral("color: rgb(72, 72, 72);"));
        pHeader->addWidget(label_size_after_text);
        pHeader->addStretch();
        pTop->addWidget(pHeaderWidget);
        label = new QLabel(page);
        label->setObjectName(QStringLiteral("label"));
        label->setFixedHeight(1);
        label->setStyleSheet(QStringLiteral("background-color: rgb(232, 232, 232);"));
        pTop->addWidget(label);
        widget_6 = new QWidget(page);
        widget_6->setObjectName(QStringLiteral("widget_6"));
        widget_6->setFixedHeight(420);
        auto* pScrollHolder = new QVBoxLayout(widget_6);
        pScrollHolder->setContentsMargins(0, 0, 0, 0);
        scrollArea = new KZStyleScrollArea(widget_6);
        scrollArea->setObjectName(QStringLiteral("scrollArea"));
        scrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // Both scroll bars are switched off, so the list shows no standard bar even when its rows
        // need more height than widget_6 offers.
        scrollArea->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // Lets the area resize its contents to the viewport width; without it the rows would keep
        // the width of their size hint.
        scrollArea->setWidgetResizable(true);
        scrollArea->setFrameShape(QFrame::NoFrame);
        // Created without a parent because setWidget below takes ownership of it.
        scrollAreaWidgetContents = new QWidget();
        scrollAreaWidgetContents->setObjectName(QStringLiteral("scrollAreaWidgetContents"));
        auto* pContents = new QVBoxLayout(scrollAreaWidgetContents);
        pContents->setContentsMargins(0, 0, 0, 0);
        widget_3 = new QWidget(scrollAreaWidgetContents);
        widget_3->setObjectName(QStringLiteral("widget_3"));
        auto* pRows = new QVBoxLayout(widget_3);
        pRows->setSpacing(5);
        // With all five rows visible widget_3 needs 5 * 78 for the rows, 4 * 5 for the gaps and 5
        // + 10 for the margins, 425 pixels in total, against the 420 of widget_6. Hiding one row
        // removes 78 + 5 and brings it to 342, which fits.
        pRows->setContentsMargins(0, 5, 0, 10);
        for (TaskWidget** ppRow :
            { &wCrashLogs, &wPhotoCaches, &wDownloadedTemp, &wStorageFiles, &wiTunesCaches }) {
            *ppRow = new TaskWidget(widget_3);
            (*ppRow)->setFixedHeight(78);
            pRows->addWidget(*ppRow);
        }
        // Names are given after construction because the setupUi of Ui_TaskWidget names its widget
        // TaskWidget; a name set earlier would be overwritten by it.
        wCrashLogs->setObjectName(QStringLiteral("wCrashLogs"));
        wPhotoCaches->setObjectName(QStringLiteral("wPhotoCaches"));
        wDownloadedTemp->setObjectName(QStringLiteral("wDownloadedTemp"));
        wStorageFiles->setObjectName(QStringLiteral("wStorageFiles"));
        wiTunesCaches->setObjectName(QStringLiteral("wiTunesCaches"));
        pContents->addWidget(widget_3);
        // Keeps the rows packed at the top when some are hidden, instead of spreading them over
        // the viewport.
        pContents->addStretch();
        // Qt requires the contents to have their layout before they are handed over, so this call
        // stays after pContents is built.
        scrollArea->setWidget(scrollAreaWidgetContents);
        pScrollHolder->addWidget(scrollArea);
        pTop->addWidget(widget_6);
        pRoot->addLayout(pTop);
        // Absorbs extra page height so that the separator and the bar stay at the lower edge.
        pRoot->addStretch();
        label_2 = new QLabel(page);
        label_2->setObjectName(QStringLiteral("label_2"));
        label_2->setFixedHeight(1);
        label_2->setStyleSheet(QStringLiteral("background-color: rgb(230, 230, 230);"));
        pRoot->addWidget(label_2);
        auto* pBar = new QHBoxLayout();
        pBar->setContentsMargins(32, 18, 32, 24);
        pushButton_back = new KZCustomNOButton(page);
        pushButton_back->setObjectName(QStringLiteral("pushButton_back"));
        pushButton_back->setFixedSize(110, 30);
        pBar->addWidget(pushButton_back);
        pBar->addStretch();
        pushButton_clean_junk = new KZCustomNOButton(page);
        pushButton_clean_junk->setObjectName(QStringLiteral("pushButton_clean_junk"));
        pBar->addWidget(pushButton_clean_junk);
        pRoot->addLayout(pBar);
    }
};
