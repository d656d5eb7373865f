/*
 * Builds two kinds of picture tile that share their upper part and differ in the strip below it:
 * one has a check box and a small second picture label, the other a centred name. Each setupUi
 * first installs the tile's vertical layout, then has AddTilePicture append the picture row, then
 * adds its own strip, so the order of these calls is the order on screen. The pointers hold
 * nothing usable until setupUi has run.
 */
#pragma once

#include "KZDrawLabel.h"
#include "KZStyleCheckBoxDH.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>

// The picture of a tile in its white frame, between two spacers.
inline KZDrawLabel* AddTilePicture(
    QWidget* tile, QVBoxLayout* outer, QWidget** frame, const char* frameLayoutName)
{
    // The row has no parent until outer takes it over at the end. The picture comes back as the
    // return value and its frame through the frame pointer, which is written without a check and
    // so must not be null.
    auto* row = new QHBoxLayout();
    row->setObjectName(QStringLiteral("horizontalLayout_2"));
    row->setSpacing(0);
    row->addStretch();
    *frame = new QWidget(tile);
    (*frame)->setObjectName(QStringLiteral("widget"));
    (*frame)->setStyleSheet(QStringLiteral("background-color: rgb(255, 255, 255);"));
    auto* frameLayout = new QVBoxLayout(*frame);
    // The caller picks this name so that it differs from its own outer layout: one tile uses
    // verticalLayout outside and verticalLayout_2 here, the other has them swapped.
    frameLayout->setObjectName(QLatin1String(frameLayoutName));
    frameLayout->setSpacing(0);
    frameLayout->setContentsMargins(0, 0, 0, 0);
    auto* picture = new KZDrawLabel(*frame);
    picture->setObjectName(QStringLiteral("label"));
    // With no margins in the frame layout, this size also sets the frame's: 100 by 100, which
    // leaves 1 pixel on each side in a tile 102 wide.
    picture->setFixedSize(100, 100);
    picture->setStyleSheet(QStringLiteral("border:0px;"));
    frameLayout->addWidget(picture);
    row->addWidget(*frame);
    row->addStretch();
    outer->addLayout(row);
    return picture;
}

// Widget tree of CommonImgCtrl.
class Ui_CommonImgCtrl {
public:
    QVBoxLayout* verticalLayout;
    QWidget* widget;
    KZDrawLabel* label;
    QHBoxLayout* horizontalLayout;
    KZStyleCheckBoxDH* checkBox;
    KZDrawLabel* labelDel;

    void setupUi(QWidget* tile)
    {
        tile->setObjectName(QStringLiteral("CommonImgCtrl"));
        tile->resize(102, 124);
        verticalLayout = new QVBoxLayout(tile);
        verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
        verticalLayout->setSpacing(0);
        verticalLayout->setContentsMargins(0, 0, 0, 0);
        label = AddTilePicture(tile, verticalLayout, &widget, "verticalLayout_2");
        horizontalLayout = new QHBoxLayout();
        horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
        horizontalLayout->setSpacing(0);
        horizontalLayout->setContentsMargins(5, 0, 0, 0);
        checkBox = new KZStyleCheckBoxDH(tile);
        checkBox->setObjectName(QStringLiteral("checkBox"));
        checkBox->setFixedHeight(20);
        labelDel = new KZDrawLabel(tile);
        labelDel->setObjectName(QStringLiteral("labelDel"));
        // Capped at 20, so with the left margin of 5 the check box keeps at least 77 of the tile's
        // 102 pixels.
        labelDel->setMaximumSize(20, 20);
        horizontalLayout->addWidget(checkBox);
        horizontalLayout->addWidget(labelDel);
        verticalLayout->addLayout(horizontalLayout);
        tile->setWindowTitle(QCoreApplication::translate("CommonImgCtrl", "CommonImgCtrl"));
    }
};

// Widget tree of CommomImgCtrlLabel.
class Ui_CommomImgCtrlLabel {
public:
    QVBoxLayout* verticalLayout_2;
    QWidget* widget;
    KZDrawLabel* label;
    QHBoxLayout* horizontalLayout;
    QLabel* labelName;

    void setupUi(QWidget* tile)
    {
        tile->setObjectName(QStringLiteral("CommomImgCtrlLabel"));
        tile->resize(122, 124);
        verticalLayout_2 = new QVBoxLayout(tile);
        verticalLayout_2->setObjectName(QStringLiteral("verticalLayout_2"));
        // Just the spacing is cleared here. The style's default margins stay around the contents,
        // unlike in the other tile, which sets them to 0.
        verticalLayout_2->setSpacing(0);
        label = AddTilePicture(tile, verticalLayout_2, &widget, "verticalLayout");
        horizontalLayout = new QHBoxLayout();
        horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
        horizontalLayout->setSpacing(6);
        labelName = new QLabel(tile);
        labelName->setObjectName(QStringLiteral("labelName"));
        labelName->setFixedHeight(20);
        labelName->setFont(QFont(QStringLiteral("Segoe UI"), 10));
        labelName->setStyleSheet(QStringLiteral("color: rgb(76, 76, 76);"));
        labelName->setAlignment(Qt::AlignCenter);
        // Shows the name as it is, so one that contains markup characters is not rendered as rich
        // text.
        labelName->setTextFormat(Qt::PlainText);
        // Starting text until the tile's owner sets a name; it does not go through translation.
        labelName->setText(QStringLiteral("TextLabel"));
        horizontalLayout->addWidget(labelName);
        verticalLayout_2->addLayout(horizontalLayout);
        tile->setWindowTitle(
            QCoreApplication::translate("CommomImgCtrlLabel", "CommomImgCtrlLabel"));
    }
};
