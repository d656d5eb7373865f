/*
 * Arranges a progress page: a strip 94 pixels high with a small picture, two text lines around a
 * progress bar and a button, then a separator, then a large centred area. setupUi builds the three
 * parts in that order and publishes the widgets through the public pointers, which are unset until
 * it has run. It fixes sizes, colours and alignment only; the texts, pictures and progress are fed
 * in through the pointers afterwards. The page owns the widgets and deletes them.
 */
#pragma once

#include "KZCustomNOButton.h"
#include "KZProgressBarGif.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>

// Widget tree of KZStyleScanProcessView.
class Ui_KZStyleScanProcessView {
public:
    QWidget* widget;
    QLabel* labelImageMini;
    QLabel* labelInfo;
    KZProgressBarGif* widgetPro;
    QLabel* scanFileName;
    KZCustomNOButton* btnStop;
    QFrame* line;
    QWidget* widget_3;
    QLabel* label_AllFileSize;
    QLabel* labelImage;
    QLabel* label;

    void setupUi(QWidget* page)
    {
        page->setObjectName(QStringLiteral("KZStyleScanProcessView"));
        page->resize(742, 573);
        auto* pRoot = new QVBoxLayout(page);
        // No gap between the parts, so at the initial height the lower area gets 573 - 94 - 1 =
        // 478 pixels.
        pRoot->setSpacing(0);
        pRoot->setContentsMargins(32, 0, 32, 0);
        widget = new QWidget(page);
        widget->setObjectName(QStringLiteral("widget"));
        widget->setFixedHeight(94);
        auto* pTop = new QHBoxLayout(widget);
        labelImageMini = new QLabel(widget);
        labelImageMini->setObjectName(QStringLiteral("labelImageMini"));
        labelImageMini->setFixedSize(24, 48);
        pTop->addWidget(labelImageMini);
        auto* pColumn = new QVBoxLayout();
        labelInfo = new QLabel(widget);
        labelInfo->setObjectName(QStringLiteral("labelInfo"));
        // Holds the text and progress column at 560 pixels or more. At the initial width the strip
        // has 742 - 64 = 678 pixels, so with the 24 of the picture, 94 remain for margins, gaps
        // and the button.
        labelInfo->setMinimumWidth(560);
        labelInfo->setStyleSheet(QStringLiteral("color: rgb(76, 76, 76);"));
        pColumn->addWidget(labelInfo);
        widgetPro = new KZProgressBarGif(widget);
        widgetPro->setObjectName(QStringLiteral("widgetPro"));
        widgetPro->setMinimumHeight(18);
        // Together with the minimum this lets the bar vary only between 18 and 22 pixels, so it
        // cannot take the height the two text lines need.
        widgetPro->setMaximumHeight(22);
        pColumn->addWidget(widgetPro);
        scanFileName = new QLabel(widget);
        scanFileName->setObjectName(QStringLiteral("scanFileName"));
        scanFileName->setStyleSheet(QStringLiteral("color: rgb(76, 76, 76);"));
        scanFileName->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        pColumn->addWidget(scanFileName);
        // The factor 1 gives spare width to the column, which pushes btnStop to the right edge.
        pTop->addLayout(pColumn, 1);
        btnStop = new KZCustomNOButton(widget);
        btnStop->setObjectName(QStringLiteral("btnStop"));
        pTop->addWidget(btnStop);
        pRoot->addWidget(widget);
        line = new QFrame(page);
        line->setObjectName(QStringLiteral("line"));
        line->setFixedHeight(1);
        line->setStyleSheet(QStringLiteral("background-color: rgb(230, 230, 230);"));
        pRoot->addWidget(line);

        widget_3 = new QWidget(page);
        widget_3->setObjectName(QStringLiteral("widget_3"));
        auto* pLower = new QVBoxLayout(widget_3);
        pLower->setSpacing(20);
        // Paired with the stretch after label, this centres the three labels vertically as a
        // group.
        pLower->addStretch();
        label_AllFileSize = new QLabel(widget_3);
        label_AllFileSize->setObjectName(QStringLiteral("label_AllFileSize"));
        // A fixed width with centred text keeps the label in place while its text changes length.
        label_AllFileSize->setFixedWidth(600);
        label_AllFileSize->setAlignment(Qt::AlignCenter);
        pLower->addWidget(label_AllFileSize, 0, Qt::AlignHCenter);
        labelImage = new QLabel(widget_3);
        labelImage->setObjectName(QStringLiteral("labelImage"));
        labelImage->setAlignment(Qt::AlignCenter);
        pLower->addWidget(labelImage, 0, Qt::AlignHCenter);
        label = new QLabel(widget_3);
        label->setObjectName(QStringLiteral("label"));
        label->setAlignment(Qt::AlignCenter);
        pLower->addWidget(label, 0, Qt::AlignHCenter);
        pLower->addStretch();
        // The only part of the root layout with a stretch factor, so it takes the height gained
        // when the page grows.
        pRoot->addWidget(widget_3, 1);
    }
};
