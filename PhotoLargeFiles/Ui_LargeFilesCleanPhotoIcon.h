/*
 * Builds a cell that keeps one label in its middle: expanding spacers on all four sides take up
 * the room the label does not need.
 */
#pragma once

#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QSpacerItem>
#include <QWidget>

// Widget tree of LargeFilesCleanPhotoIcon.
class Ui_LargeFilesCleanPhotoIcon {
public:
    QGridLayout* gridLayout;
    QLabel* label;

    void setupUi(QWidget* cell)
    {
        cell->setObjectName(QStringLiteral("LargeFilesCleanPhotoIcon"));
        cell->resize(225, 116);
        gridLayout = new QGridLayout(cell);
        gridLayout->setObjectName(QStringLiteral("gridLayout"));
        gridLayout->setContentsMargins(0, 0, 0, 0);
        gridLayout->setSpacing(0);
        gridLayout->addItem(
            new QSpacerItem(20, 20, QSizePolicy::Minimum, QSizePolicy::Expanding), 0, 1);
        gridLayout->addItem(
            new QSpacerItem(45, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 1, 0);
        // No size is fixed, so the label follows its content. Content 125 wide in a cell 225 wide
        // leaves 100, which the side columns split into 50 and 50. The rows above and below share
        // the spare height in the same way.
        label = new QLabel(cell);
        label->setObjectName(QStringLiteral("label"));
        label->setAlignment(Qt::AlignCenter);
        gridLayout->addWidget(label, 1, 1);
        gridLayout->addItem(
            new QSpacerItem(44, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 1, 2);
        gridLayout->addItem(
            new QSpacerItem(20, 20, QSizePolicy::Minimum, QSizePolicy::Expanding), 2, 1);
        retranslateUi(cell);
    }

    void retranslateUi(QWidget* cell)
    {
        cell->setWindowTitle(
            QCoreApplication::translate("LargeFilesCleanPhotoIcon", "LargeFilesCleanPhotoIcon"));
        label->setText(QString());
    }
};
