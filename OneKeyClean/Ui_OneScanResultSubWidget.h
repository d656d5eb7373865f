/*
 * Lays out one result row from left to right: a picture, three labels and, at the right, a flat
 * button. setupUi fills the public pointers and sets only sizes and colours, so picture and texts
 * have to follow later.
 */
#pragma once

#include "KZCustomNOButton.h"
#include "KZDrawLabel.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QWidget>

// Widget tree of OneScanResultSubWidget.
class Ui_OneScanResultSubWidget {
public:
    KZDrawLabel* labelImage;
    QLabel* labelText;
    QLabel* labelValue;
    QLabel* label;
    KZCustomNOButton* pushButton;

    void setupUi(QWidget* row)
    {
        // Replaces any name the row already has, so a caller that wants its own name must set it
        // after this call.
        row->setObjectName(QStringLiteral("OneScanResultSubWidget"));
        row->resize(400, 43);
        auto* pLine = new QHBoxLayout(row);
        pLine->setSpacing(10);
        // At the initial width 400 - 50 - 120 = 230 pixels remain; the 34 pixel picture and the 90
        // pixel button leave 106 for the labels and gaps.
        pLine->setContentsMargins(50, 0, 120, 0);
        labelImage = new KZDrawLabel(row);
        labelImage->setObjectName(QStringLiteral("labelImage"));
        labelImage->setFixedSize(34, 34);
        pLine->addWidget(labelImage);
        labelText = new QLabel(row);
        labelText->setObjectName(QStringLiteral("labelText"));
        labelText->setStyleSheet(QStringLiteral("color: rgb(72, 72, 72);"));
        pLine->addWidget(labelText);
        labelValue = new QLabel(row);
        labelValue->setObjectName(QStringLiteral("labelValue"));
        labelValue->setStyleSheet(QStringLiteral("color: rgb(72, 72, 72);"));
        pLine->addWidget(labelValue);
        label = new QLabel(row);
        label->setObjectName(QStringLiteral("label"));
        label->setStyleSheet(QStringLiteral("color: rgb(247, 150, 31);"));
        pLine->addWidget(label);
        // Keeps the labels together at the left and aligns the buttons of stacked rows of equal
        // width.
        pLine->addStretch();
        pushButton = new KZCustomNOButton(row);
        pushButton->setObjectName(QStringLiteral("pushButton"));
        pushButton->setFixedSize(90, 30);
        pushButton->setFlat(true);
        pLine->addWidget(pushButton);
    }
};
