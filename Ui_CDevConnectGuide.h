/*
 * Builds a page that helps when a device is not recognized: a bar with a back button, a headline,
 * a row of three pictures and a row of three hints below them. setupUi() creates the widgets under
 * the given page, stacks the rows in verticalLayout and ends with retranslateUi(), which fills in
 * the translated texts. The public pointers are set by setupUi() and must not be used before it.
 */
#pragma once

#include "KZDrawLabel.h"
#include "KZStyleButton.h"
#include "KZStyleLink.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>

// Widget tree of CDevConnectGuide.
class Ui_CDevConnectGuide {
public:
    // These pointers do not own anything: the widgets and layouts belong to the page through Qt's
    // parent chain and die with it.
    QVBoxLayout* verticalLayout;
    KZStyleButton* pushButtonBack;
    QLabel* labelTheme;
    KZDrawLabel* labelPng1;
    KZDrawLabel* labelPng2;
    KZDrawLabel* labelPng3;
    QHBoxLayout* horizontalLayoutDesc;
    QLabel* labelReplug;
    QLabel* labelCheckUsb;
    KZStyleLink* labelCheckiTunes;

    void setupUi(QWidget* page)
    {
        page->setObjectName(QStringLiteral("CDevConnectGuide"));
        verticalLayout = new QVBoxLayout(page);
        verticalLayout->setSpacing(0);

        QWidget* bar = new QWidget(page);
        bar->setFixedHeight(60);
        QHBoxLayout* barLayout = new QHBoxLayout(bar);
        // The top margin of 20 leaves 60 - 20 = 40 pixels, just the height of the button.
        barLayout->setContentsMargins(30, 20, 0, 0);
        pushButtonBack = new KZStyleButton(bar);
        pushButtonBack->setObjectName(QStringLiteral("pushButtonBack"));
        pushButtonBack->setFixedSize(40, 40);
        barLayout->addWidget(pushButtonBack);
        barLayout->addStretch();
        verticalLayout->addWidget(bar);

        QWidget* themeRow = new QWidget(page);
        themeRow->setFixedHeight(60);
        QHBoxLayout* themeLayout = new QHBoxLayout(themeRow);
        // The bottom margin takes 30 of the row's 60 pixels, which leaves 30 for the headline and
        // a gap above the pictures.
        themeLayout->setContentsMargins(0, 0, 0, 30);
        labelTheme = new QLabel(themeRow);
        labelTheme->setObjectName(QStringLiteral("labelTheme"));
        labelTheme->setAlignment(Qt::AlignCenter);
        labelTheme->setStyleSheet(QStringLiteral("color: rgb(41, 144, 255);"));
        themeLayout->addWidget(labelTheme);
        verticalLayout->addWidget(themeRow);

        QWidget* pictures = new QWidget(page);
        pictures->setFixedHeight(320);
        QHBoxLayout* picturesLayout = new QHBoxLayout(pictures);
        picturesLayout->setSpacing(60);
        picturesLayout->addStretch();
        // Loops over the addresses of the members, so that each new label is stored in its own
        // field and not just in a loop copy.
        for (KZDrawLabel** label : { &labelPng1, &labelPng2, &labelPng3 }) {
            *label = new KZDrawLabel(pictures);
            (*label)->setFixedSize(210, 300);
            picturesLayout->addWidget(*label);
        }
        labelPng1->setObjectName(QStringLiteral("labelPng1"));
        labelPng2->setObjectName(QStringLiteral("labelPng2"));
        labelPng3->setObjectName(QStringLiteral("labelPng3"));
        // Together with the stretch before the pictures, this one keeps them centred as the page
        // widens.
        picturesLayout->addStretch();
        verticalLayout->addWidget(pictures);

        horizontalLayoutDesc = new QHBoxLayout();
        horizontalLayoutDesc->setObjectName(QStringLiteral("horizontalLayoutDesc"));
        horizontalLayoutDesc->setSpacing(60);
        // With a left margin and spacing of 60 and labels 210 wide, the hints start at x = 60, 330
        // and 600.
        horizontalLayoutDesc->setContentsMargins(60, 0, 0, 0);
        labelReplug = new QLabel(page);
        labelReplug->setObjectName(QStringLiteral("labelReplug"));
        labelCheckUsb = new QLabel(page);
        labelCheckUsb->setObjectName(QStringLiteral("labelCheckUsb"));
        for (QLabel* label : { labelReplug, labelCheckUsb }) {
            label->setFixedWidth(210);
            label->setWordWrap(true);
            label->setAlignment(Qt::AlignTop | Qt::AlignLeft);
            label->setStyleSheet(QStringLiteral("color: rgb(120, 120, 120);"));
            horizontalLayoutDesc->addWidget(label);
        }
        // Set up apart from the loop because it has another type and width and opens its links
        // itself. retranslateUi() gives it no text.
        labelCheckiTunes = new KZStyleLink(page);
        labelCheckiTunes->setObjectName(QStringLiteral("labelCheckiTunes"));
        labelCheckiTunes->setFixedWidth(220);
        labelCheckiTunes->setWordWrap(true);
        labelCheckiTunes->setAlignment(Qt::AlignTop | Qt::AlignLeft);
        labelCheckiTunes->setOpenExternalLinks(true);
        horizontalLayoutDesc->addWidget(labelCheckiTunes);
        horizontalLayoutDesc->addStretch();
        // The layout was created without a parent; adding it here hands it over to verticalLayout.
        verticalLayout->addLayout(horizontalLayoutDesc);
        // Takes up spare height at the bottom, so the rows stay together at the top.
        verticalLayout->addStretch();
        retranslateUi(page);
    }

    // Can be called again after a language change, but only once setupUi() has created the labels.
    // The context name and the English source text form the lookup key, so changing either one
    // needs matching translation entries.
    void retranslateUi(QWidget*)
    {
        labelTheme->setText(
            QCoreApplication::translate("CDevConnectGuide", "Device Not Recognized"));
        labelReplug->setText(QCoreApplication::translate("CDevConnectGuide",
            "Unplug and re-plug in your device. Restart the program and connect again."));
        labelCheckUsb->setText(QCoreApplication::translate("CDevConnectGuide",
            "Check the USB connection, try to connect to a different USB interface with your "
            "original USB cable."));
    }
};
