/*
 * Places a small check box over the lower right corner of a picture-sized label. There is no
 * layout, so both children keep their fixed positions when the square is widened up to 94 pixels.
 */
#pragma once

#include "KZCustomCheckBox.h"

#include <QLabel>
#include <QWidget>

// Widget tree of CStrangeCheckbox.
class Ui_CStrangeCheckbox {
public:
    QLabel* label;
    KZCustomCheckBox* checkBox;

    void setupUi(QWidget* square)
    {
        square->setObjectName(QStringLiteral("CStrangeCheckbox"));
        square->resize(30, 30);
        square->setMinimumSize(30, 30);
        square->setMaximumSize(94, 30);
        label = new QLabel(square);
        label->setObjectName(QStringLiteral("label"));
        label->setGeometry(0, 0, 26, 26);
        label->setStyleSheet(QStringLiteral("background-color:transparent;"));
        checkBox = new KZCustomCheckBox(square);
        checkBox->setObjectName(QStringLiteral("checkBox"));
        // Ends at 28 in both directions, 2 pixels short of the 30-pixel square, and overlaps the
        // label by 10.
        checkBox->setGeometry(16, 16, 12, 12);
        checkBox->setStyleSheet(QStringLiteral("background-color: transparent;\nborder:none;"));
        // Keeps the box above the label, which would otherwise cover part of it and take its
        // clicks.
        checkBox->raise();
    }
};

namespace Ui {
class CStrangeCheckbox : public Ui_CStrangeCheckbox { };
} // namespace Ui
