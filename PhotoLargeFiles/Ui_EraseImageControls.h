/*
 * Builds one picture tile with a check box and a small text label lying over the picture. setupUi
 * must run before the member pointers are used; the widgets are children of the tile, which
 * deletes them.
 */
#pragma once

#include "KZStyleLabel.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>
#include <QWidget>

// Widget tree of EraseImageControls.
class Ui_EraseImageControls {
public:
    KZStyleLabel* label;
    QCheckBox* checkBox;
    QLabel* label_2;

    void setupUi(QWidget* tile)
    {
        tile->setObjectName(QStringLiteral("EraseImageControls"));
        tile->resize(120, 102);
        tile->setMinimumSize(120, 102);
        tile->setMaximumSize(102, 102);
        label = new KZStyleLabel(tile);
        label->setObjectName(QStringLiteral("label"));
        label->setGeometry(0, 0, 120, 110);
        label->setMinimumSize(100, 100);
        label->setMaximumSize(100, 100);
        label->setStyleSheet(QString());
        // Created after the picture label, so it is stacked above it. Its right and lower edges
        // lie at 72 + 20 = 92, inside the 100 pixel picture.
        checkBox = new QCheckBox(tile);
        checkBox->setObjectName(QStringLiteral("checkBox"));
        checkBox->setGeometry(72, 72, 20, 20);
        checkBox->setFixedSize(20, 20);
        checkBox->setStyleSheet(QStringLiteral("background-color:transparent;\n"));
        label_2 = new QLabel(tile);
        label_2->setObjectName(QStringLiteral("label_2"));
        label_2->setGeometry(8, 75, 24, 15);
        label_2->setFixedSize(24, 15);
        // The transparent background lets the picture show around the text.
        label_2->setStyleSheet(
            QStringLiteral("background-color: transparent;\ncolor: rgb(72, 72, 72);"));
        // Comes last because it writes to label, which must exist by then.
        retranslateUi(tile);
    }

    void retranslateUi(QWidget* tile)
    {
        tile->setWindowTitle(
            QCoreApplication::translate("EraseImageControls", "EraseImageControls"));
        label->setText(QCoreApplication::translate("EraseImageControls", "TextLabel"));
    }
};
