/*
 * Builds a cell whose 12 pixel check box is held near the right edge and around mid height by
 * expanding spacers in a grid.
 */
#pragma once

#include <QCheckBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QSpacerItem>
#include <QWidget>

// Widget tree of LargeFilesCleanCheckBox.
class Ui_LargeFilesCleanCheckBox {
public:
    QGridLayout* gridLayout;
    QCheckBox* checkBox;

    void setupUi(QWidget* cell)
    {
        cell->setObjectName(QStringLiteral("LargeFilesCleanCheckBox"));
        cell->resize(142, 76);
        gridLayout = new QGridLayout(cell);
        gridLayout->setObjectName(QStringLiteral("gridLayout"));
        gridLayout->setContentsMargins(0, 0, 0, 0);
        gridLayout->setSpacing(0);
        // Column 0 is the only one that expands. The spacers above and below the box hold column 1
        // at 20, so in a cell 142 wide column 0 gets 122 and the box is centered in the last 20.
        gridLayout->addItem(
            new QSpacerItem(42, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 1, 0);
        gridLayout->addItem(
            new QSpacerItem(20, 7, QSizePolicy::Minimum, QSizePolicy::Expanding), 0, 1);
        checkBox = new QCheckBox(cell);
        checkBox->setObjectName(QStringLiteral("checkBox"));
        checkBox->setFixedSize(12, 12);
        checkBox->setIconSize(QSize(12, 12));
        gridLayout->addWidget(checkBox, 1, 1);
        gridLayout->addItem(
            new QSpacerItem(20, 10, QSizePolicy::Minimum, QSizePolicy::Expanding), 2, 1);
        retranslateUi(cell);
    }

    void retranslateUi(QWidget* cell)
    {
        cell->setWindowTitle(
            QCoreApplication::translate("LargeFilesCleanCheckBox", "LargeFilesCleanCheckBox"));
        checkBox->setText(QString());
    }
};
