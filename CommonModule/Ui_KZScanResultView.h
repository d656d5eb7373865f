/*
 * Lays out a scan page in three bands: a header with a status line, progress bar and button, a
 * body with a scrollable category tree beside an open content area, and a footer with two buttons.
 * setupUi builds the bands in that order and then calls retranslateUi, which needs the finished
 * labels and buttons. The owner works through the public pointers, which are unset until setupUi
 * has run. Widgets belong to their Qt parents, and the unnamed spacers belong to the layouts they
 * are added to.
 */
#pragma once

#include "KZCustomNOButton.h"
#include "KZProgressBarGif.h"
#include "KZStyleScrollArea.h"
#include "KZStyleTreeWidget.h"

#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QSpacerItem>
#include <QVBoxLayout>
#include <QWidget>

// Widget tree of KZScanResultView.
class Ui_KZScanResultView {
public:
    QGridLayout* gridLayout;
    QVBoxLayout* verticalLayout;
    QWidget* widget_4;
    QGridLayout* gridLayout_3;
    QWidget* widget;
    QVBoxLayout* verticalLayout_4;
    QHBoxLayout* horizontalLayout;
    QVBoxLayout* verticalLayout_6;
    QLabel* labelImageMini_2;
    QVBoxLayout* verticalLayout_2;
    QHBoxLayout* horizontalLayout_2;
    QLabel* label_SizeCount;
    QLabel* labelInfo_4;
    KZProgressBarGif* widget_6;
    QVBoxLayout* verticalLayout_3;
    KZCustomNOButton* pushButton_2;
    QLabel* label_7;
    QGridLayout* gridLayout_2;
    KZStyleScrollArea* scrollArea;
    QWidget* scrollAreaWidgetContents;
    QGridLayout* gridLayout_4;
    QWidget* widget_background;
    QVBoxLayout* verticalLayout_5;
    QLabel* label_Scan_Type;
    KZStyleTreeWidget* treeWidget_Scan_Type;
    QWidget* widget_5;
    QWidget* widget_2;
    QFrame* line_2;
    QFrame* line;
    QWidget* widget_3;
    QHBoxLayout* horizontalLayout_3;
    KZCustomNOButton* btnBack;
    KZCustomNOButton* btnEraseNow;

    void setupUi(QWidget* page)
    {
        // A name the caller has already given the page is kept, so style sheet selectors and
        // lookups that use it go on matching.
        if (page->objectName().isEmpty())
            page->setObjectName(QStringLiteral("KZScanResultView"));
        page->resize(990, 696);
        gridLayout = new QGridLayout(page);
        gridLayout->setSpacing(6);
        // A margin of -1 means not set. Here, on a layout installed directly on a widget, the top
        // side falls back to the style's default, whereas in a nested layout such as
        // verticalLayout_2 an unset side counts as zero.
        gridLayout->setContentsMargins(0, -1, 0, 0);
        verticalLayout = new QVBoxLayout();
        verticalLayout->setSpacing(1);

        widget_4 = new QWidget(page);
        widget_4->setObjectName(QStringLiteral("widget_4"));
        gridLayout_3 = new QGridLayout(widget_4);
        gridLayout_3->setSpacing(0);
        gridLayout_3->setContentsMargins(0, 0, 0, 0);

        widget = new QWidget(widget_4);
        widget->setObjectName(QStringLiteral("widget"));
        // The header height is fixed: the dividing line label_7 takes 1 px at the bottom, which
        // leaves 70 px for the row with the picture, the progress column and the button.
        widget->setFixedHeight(71);
        widget->setAutoFillBackground(true);
        verticalLayout_4 = new QVBoxLayout(widget);
        verticalLayout_4->setSpacing(0);
        verticalLayout_4->setContentsMargins(32, 0, 32, 0);
        horizontalLayout = new QHBoxLayout();
        horizontalLayout->setSpacing(20);
        verticalLayout_6 = new QVBoxLayout();
        verticalLayout_6->setContentsMargins(8, 0, -1, 7);
        labelImageMini_2 = new QLabel(widget);
        labelImageMini_2->setObjectName(QStringLiteral("labelImageMini_2"));
        labelImageMini_2->setFixedSize(31, 42);
        labelImageMini_2->setAlignment(Qt::AlignCenter);
        verticalLayout_6->addWidget(labelImageMini_2);
        horizontalLayout->addLayout(verticalLayout_6);

        verticalLayout_2 = new QVBoxLayout();
        verticalLayout_2->setSpacing(0);
        verticalLayout_2->setContentsMargins(-1, 10, -1, 0);
        horizontalLayout_2 = new QHBoxLayout();
        horizontalLayout_2->setSpacing(6);
        label_SizeCount = new QLabel(widget);
        label_SizeCount->setObjectName(QStringLiteral("label_SizeCount"));
        label_SizeCount->setStyleSheet(QStringLiteral("color:#f7961f;"));
        horizontalLayout_2->addWidget(label_SizeCount);
        labelInfo_4 = new QLabel(widget);
        labelInfo_4->setObjectName(QStringLiteral("labelInfo_4"));
        labelInfo_4->setStyleSheet(QStringLiteral("color: rgb(76, 76, 76);"));
        horizontalLayout_2->addWidget(labelInfo_4);
        // The expanding spacer takes the spare width, so the count and the message stay together
        // at the left however long their texts become.
        horizontalLayout_2->addItem(
            new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
        verticalLayout_2->addLayout(horizontalLayout_2);
        widget_6 = new KZProgressBarGif(widget);
        widget_6->setObjectName(QStringLiteral("widget_6"));
        widget_6->setFixedHeight(22);
        verticalLayout_2->addWidget(widget_6);
        horizontalLayout->addLayout(verticalLayout_2);

        verticalLayout_3 = new QVBoxLayout();
        verticalLayout_3->setContentsMargins(-1, -1, 6, 6);
        // Equal expanding spacers above and below hold the 24 px button at mid-height. The
        // column's bottom margin of 6 is part of that balance, so removing one spacer or changing
        // the margin moves the button.
        verticalLayout_3->addItem(
            new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
        pushButton_2 = new KZCustomNOButton(widget);
        pushButton_2->setObjectName(QStringLiteral("pushButton_2"));
        pushButton_2->setFixedSize(60, 24);
        pushButton_2->setFlat(true);
        pushButton_2->setStyleSheet(
            QStringLiteral("selection-color: rgb(255, 255, 255);\ncolor: rgb(116, 209, 65);"));
        verticalLayout_3->addWidget(pushButton_2);
        verticalLayout_3->addItem(
            new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
        horizontalLayout->addLayout(verticalLayout_3);
        verticalLayout_4->addLayout(horizontalLayout);

        label_7 = new QLabel(widget);
        label_7->setObjectName(QStringLiteral("label_7"));
        label_7->setFixedHeight(1);
        label_7->setStyleSheet(QStringLiteral("background-color: rgb(230, 230, 230);"));
        verticalLayout_4->addWidget(label_7);
        gridLayout_3->addWidget(widget, 0, 0);

        // The body has four columns: the 202 px tree area, a 1 px divider, widget_2 and a 1 px
        // closing line. With three gaps of 1 px and a right margin of 32, a page 990 px wide
        // leaves 990 - 202 - 2 - 3 - 32 = 751 px for widget_2.
        gridLayout_2 = new QGridLayout();
        gridLayout_2->setHorizontalSpacing(1);
        gridLayout_2->setContentsMargins(0, -1, 32, -1);
        scrollArea = new KZStyleScrollArea(widget_4);
        scrollArea->setObjectName(QStringLiteral("scrollArea"));
        scrollArea->setFixedWidth(202);
        scrollArea->setFrameShape(QFrame::NoFrame);
        scrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // With this flag the scroll area resizes its content to fit the viewport, so the geometry
        // given to scrollAreaWidgetContents below is only a starting value.
        scrollArea->setWidgetResizable(true);
        // Created without a parent because setWidget later hands it to the scroll area, which then
        // owns it. Its layout is filled before that call, so the scroll area receives content that
        // already has a proper size hint.
        scrollAreaWidgetContents = new QWidget();
        scrollAreaWidgetContents->setObjectName(QStringLiteral("scrollAreaWidgetContents"));
        scrollAreaWidgetContents->setGeometry(QRect(0, 0, 201, 547));
        gridLayout_4 = new QGridLayout(scrollAreaWidgetContents);
        gridLayout_4->setContentsMargins(9, -1, 0, -1);
        widget_background = new QWidget(scrollAreaWidgetContents);
        widget_background->setObjectName(QStringLiteral("widget_background"));
        verticalLayout_5 = new QVBoxLayout(widget_background);
        verticalLayout_5->setContentsMargins(22, -1, -1, -1);
        label_Scan_Type = new QLabel(widget_background);
        label_Scan_Type->setObjectName(QStringLiteral("label_Scan_Type"));
        verticalLayout_5->addWidget(label_Scan_Type);
        treeWidget_Scan_Type = new KZStyleTreeWidget(widget_background);
        treeWidget_Scan_Type->setObjectName(QStringLiteral("treeWidget_Scan_Type"));
        treeWidget_Scan_Type->headerItem()->setText(0, QStringLiteral("1"));
        // The tree serves as a plain list, so its header is hidden and the header text set above
        // is not seen.
        treeWidget_Scan_Type->header()->setVisible(false);
        // Equal minimum and maximum fix the tree at 420 px. On a short page the surrounding scroll
        // area scrolls instead of the tree shrinking. Horizontal scrolling is off in both, so
        // entries have to fit the narrow column: 202 - 9 - 22 = 171 px at most, less the style's
        // right margin.
        treeWidget_Scan_Type->setMinimumHeight(420);
        treeWidget_Scan_Type->setMaximumHeight(420);
        treeWidget_Scan_Type->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        verticalLayout_5->addWidget(treeWidget_Scan_Type);
        verticalLayout_5->addItem(
            new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
        gridLayout_4->addWidget(widget_background, 0, 0);
        scrollArea->setWidget(scrollAreaWidgetContents);
        gridLayout_2->addWidget(scrollArea, 0, 0);

        widget_5 = new QWidget(widget_4);
        widget_5->setObjectName(QStringLiteral("widget_5"));
        widget_5->setFixedWidth(1);
        widget_5->setStyleSheet(QStringLiteral("background-color: rgb(230, 230, 230);"));
        gridLayout_2->addWidget(widget_5, 0, 1);
        // widget_2 gets no children or layout here, only a minimum height, so whoever fills it has
        // to install a layout of its own. It is also the one column of this grid without a fixed
        // width.
        widget_2 = new QWidget(widget_4);
        widget_2->setObjectName(QStringLiteral("widget_2"));
        widget_2->setMinimumHeight(200);
        gridLayout_2->addWidget(widget_2, 0, 2);
        line_2 = new QFrame(widget_4);
        line_2->setObjectName(QStringLiteral("line_2"));
        line_2->setFrameShape(QFrame::VLine);
        line_2->setFrameShadow(QFrame::Plain);
        line_2->setFixedWidth(1);
        // A plain QFrame line is drawn in the foreground colour, so color is set here, while the
        // divider widget_5 is an ordinary widget and needs background-color to show the same grey.
        line_2->setStyleSheet(QStringLiteral("color: rgb(230, 230, 230);"));
        gridLayout_2->addWidget(line_2, 0, 3);
        gridLayout_3->addLayout(gridLayout_2, 1, 0);
        gridLayout_3->setRowStretch(0, 1);
        verticalLayout->addWidget(widget_4);

        line = new QFrame(page);
        line->setObjectName(QStringLiteral("line"));
        line->setFrameShape(QFrame::HLine);
        line->setFrameShadow(QFrame::Plain);
        line->setFixedHeight(1);
        line->setStyleSheet(QStringLiteral("color: rgb(230, 230, 230);"));
        verticalLayout->addWidget(line);

        widget_3 = new QWidget(page);
        widget_3->setObjectName(QStringLiteral("widget_3"));
        widget_3->setFixedHeight(60);
        horizontalLayout_3 = new QHBoxLayout(widget_3);
        horizontalLayout_3->setContentsMargins(32, 0, 32, 0);
        btnBack = new KZCustomNOButton(widget_3);
        btnBack->setObjectName(QStringLiteral("btnBack"));
        btnBack->setFixedSize(110, 30);
        btnBack->setFlat(true);
        btnBack->setStyleSheet(
            QStringLiteral("selection-color: rgb(255, 255, 255);\ncolor: rgb(116, 209, 65);"));
        horizontalLayout_3->addWidget(btnBack);
        // The expanding spacer pushes the two footer buttons to opposite edges, 32 px in from each
        // side.
        horizontalLayout_3->addItem(
            new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
        btnEraseNow = new KZCustomNOButton(widget_3);
        btnEraseNow->setObjectName(QStringLiteral("btnEraseNow"));
        btnEraseNow->setFixedSize(110, 30);
        btnEraseNow->setFlat(true);
        btnEraseNow->setStyleSheet(
            QStringLiteral("selection-color: rgb(255, 255, 255);\ncolor: rgb(255, 255, 255);"));
        horizontalLayout_3->addWidget(btnEraseNow);
        verticalLayout->addWidget(widget_3);
        gridLayout->addLayout(verticalLayout, 0, 0);

        retranslateUi(page);
    }

    void retranslateUi(QWidget*)
    {
        // The count gets a placeholder and the message its scanning text, so a repeated call
        // overwrites any progress or result shown in them. The leading spaces in the button
        // captions belong to the translation keys.
        label_SizeCount->setText(QStringLiteral("TextLabel"));
        labelInfo_4->setText(tr("Scanning, please wait..."));
        pushButton_2->setText(tr(" Stop"));
        label_Scan_Type->setText(tr("Deleted Data"));
        btnBack->setText(tr("   Back"));
        btnEraseNow->setText(tr("Erase Now"));
    }

private:
    // This class is not a QObject and inherits no tr, so this helper supplies one with a fixed
    // context. Translations are found only if the catalogue lists them under KZScanResultView.
    static QString tr(const char* pszText)
    {
        return QCoreApplication::translate("KZScanResultView", pszText);
    }
};
