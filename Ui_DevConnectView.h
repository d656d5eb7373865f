/*
 * Builds a fixed 866 by 620 page with a line of blue text above a horizontally centred picture
 * label. setupUi creates the widgets first and then calls retranslateUi, which writes to label_2
 * and can be run again alone when the language changes.
 */
#pragma once

#include "CSkin.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>

// Widget tree of DevConnectView.
class Ui_DevConnectView {
public:
    QVBoxLayout* verticalLayout;
    QLabel* label_2;
    QLabel* label_ima_top;

    void setupUi(QWidget* page)
    {
        page->setObjectName(QStringLiteral("DevConnectView"));
        page->setMinimumSize(866, 620);
        page->setMaximumSize(866, 620);
        verticalLayout = new QVBoxLayout(page);
        verticalLayout->setContentsMargins(0, 100, 0, 70);
        label_2 = new QLabel(page);
        label_2->setObjectName(QStringLiteral("label_2"));
        label_2->setAlignment(Qt::AlignCenter);
        label_2->setFont(gSkin.GetFontStyle(CSkin::FS_18PX));
        label_2->setStyleSheet(QStringLiteral("color: rgb(41, 144, 255);"));
        verticalLayout->addWidget(label_2);
        verticalLayout->addSpacing(30);
        QHBoxLayout* row = new QHBoxLayout();
        row->addStretch();
        label_ima_top = new QLabel(page);
        label_ima_top->setObjectName(QStringLiteral("label_ima_top"));
        // The height fits the page: 620 - 100 - 70 leaves 450 inside the margins, and 450 - 30 -
        // 364 leaves 56 for the text and the layout spacing.
        label_ima_top->setFixedSize(150, 364);
        // Stretches a picture to the full label without keeping its proportions.
        label_ima_top->setScaledContents(true);
        label_ima_top->setAttribute(Qt::WA_TranslucentBackground);
        row->addWidget(label_ima_top);
        row->addStretch();
        verticalLayout->addLayout(row);
        verticalLayout->addStretch();
        retranslateUi(page);
    }

    void retranslateUi(QWidget*)
    {
        label_2->setText(QCoreApplication::translate(
            "DevConnectView", "Connecting the device, please wait for a moment..."));
    }
};
