/*
 * Builds a fixed tile of 122 by 112 holding a label that fills it but for a one pixel edge, with a
 * check box laid over the label's lower right corner.
 */
#pragma once

#include "KZStyleLabel.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QWidget>

// Widget tree of ImageControls.
class Ui_ImageControls {
public:
    KZStyleLabel* label;
    QCheckBox* checkBox;

    void setupUi(QWidget* tile)
    {
        tile->setObjectName(QStringLiteral("ImageControls"));
        tile->resize(122, 112);
        tile->setFixedSize(122, 112);
        tile->setStyleSheet(QString());
        label = new KZStyleLabel(tile);
        label->setObjectName(QStringLiteral("label"));
        label->setGeometry(1, 1, 120, 110);
        label->setFixedSize(120, 110);
        label->setStyleSheet(QString());
        // Made after the label and so stacked above it; the other way round, the label would lie
        // over the box. It ends at 110, 100, which is 12 pixels short of the tile's right and
        // bottom edges.
        checkBox = new QCheckBox(tile);
        checkBox->setObjectName(QStringLiteral("checkBox"));
        checkBox->setGeometry(90, 80, 20, 20);
        checkBox->setFixedSize(20, 20);
        checkBox->setIconSize(QSize(20, 20));
        retranslateUi(tile);
    }

    void retranslateUi(QWidget* tile)
    {
        tile->setWindowTitle(QCoreApplication::translate("ImageControls", "ImageControls"));
        label->setText(QCoreApplication::translate("ImageControls", "TextLabel"));
    }
};
