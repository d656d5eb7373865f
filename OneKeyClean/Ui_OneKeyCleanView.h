/*
 * Builds a start page in two columns: on the left a title, five picture buttons with captions, a
 * larger button and two information rows, on the right a DeviceInfoWidget. setupUi drives the
 * layout and relies on three private helpers, where tile builds a button with its caption, rule
 * draws a separator, and both create their labels through label. The helpers parent what they
 * create, and tile also writes the new widgets back into the public members. None of the pointers
 * may be used before setupUi has run.
 */
#pragma once

#include "DeviceInfoWidget.h"
#include "KZStyleButton.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>

// Widget tree of OneKeyCleanView.
class Ui_OneKeyCleanView {
public:
    QLabel* labelTitle;
    QLabel* labelText;
    QLabel* label_2;
    // Container of one tile. Hiding it hides the button and caption together, and the tiles to its
    // right move up.
    QWidget* widget_junk;
    KZStyleButton* pushButton_Junk;
    QLabel* label_junk;
    QWidget* widget_temp;
    KZStyleButton* pushButton_Temporary;
    QLabel* label_temp;
    QWidget* widget_photo;
    KZStyleButton* pushButton_Photos;
    QLabel* label_photo;
    QWidget* widget_large;
    KZStyleButton* pushButton_Large;
    QLabel* label_large;
    QWidget* widget_app;
    KZStyleButton* pushButton_Apps;
    QLabel* label_apps;
    KZStyleButton* pushButton;
    QLabel* label_3;
    QWidget* widget_3;
    QLabel* labelDateImage;
    QLabel* labelDate1;
    QLabel* labelDate2;
    QWidget* widget;
    QLabel* labelSizeImage;
    QLabel* labelSize;
    QLabel* labelSize2;
    DeviceInfoWidget* widget11;

    void setupUi(QWidget* page)
    {
        page->setObjectName(QStringLiteral("OneKeyCleanView"));
        page->resize(887, 587);
        auto* pRoot = new QVBoxLayout(page);
        pRoot->setContentsMargins(10, 20, 60, 20);
        auto* pRow = new QHBoxLayout();
        // Besides separating the two columns, this value is inherited by nested layouts that set
        // no spacing, such as pLeft, pTiles and pScan. Changing it also changes the gaps between
        // the tiles and between the parts of the left column.
        pRow->setSpacing(50);
        pRoot->addLayout(pRow);

        auto* pLeft = new QVBoxLayout();
        pRow->addLayout(pLeft, 1);
        // The style is a plain literal that converts implicitly to QString, so this code does not
        // build with QT_NO_CAST_FROM_ASCII defined.
        labelTitle = label(page, "labelTitle", "color: rgb(72, 72, 72);");
        labelTitle->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        pLeft->addWidget(labelTitle);
        labelText = label(page, "labelText", "color: rgb(120, 120, 120);");
        labelText->setMinimumHeight(20);
        pLeft->addWidget(labelText);
        label_2 = rule(page, "label_2");
        pLeft->addWidget(label_2);

        auto* pTiles = new QHBoxLayout();
        pLeft->addLayout(pTiles);
        // The members are passed by reference and are assigned inside tile. The order of the five
        // calls is the order from left to right.
        tile(page, pTiles, widget_junk, "widget_junk", pushButton_Junk, "pushButton_Junk",
            label_junk, "label_junk");
        tile(page, pTiles, widget_temp, "widget_temp", pushButton_Temporary, "pushButton_Temporary",
            label_temp, "label_temp");
        tile(page, pTiles, widget_photo, "widget_photo", pushButton_Photos, "pushButton_Photos",
            label_photo, "label_photo");
        tile(page, pTiles, widget_large, "widget_large", pushButton_Large, "pushButton_Large",
            label_large, "label_large");
        tile(page, pTiles, widget_app, "widget_app", pushButton_Apps, "pushButton_Apps", label_apps,
            "label_apps");
        // Keeps the tiles at the left with even gaps, also when some of them are hidden.
        pTiles->addStretch();

        auto* pScan = new QHBoxLayout();
        pScan->setContentsMargins(23, 20, 0, 30);
        pushButton = new KZStyleButton(page);
        pushButton->setObjectName(QStringLiteral("pushButton"));
        pushButton->setFixedSize(160, 49);
        pScan->addWidget(pushButton);
        pScan->addStretch();
        pLeft->addLayout(pScan);
        label_3 = rule(page, "label_3");
        pLeft->addWidget(label_3);

        widget_3 = new QWidget(page);
        widget_3->setObjectName(QStringLiteral("widget_3"));
        auto* pRows = new QVBoxLayout(widget_3);
        pRows->setContentsMargins(0, 10, 0, 0);
        auto* pDate = new QHBoxLayout();
        // The empty style leaves the label without a rule of its own, so it follows its parent's
        // style.
        labelDateImage = label(widget_3, "labelDateImage", QString());
        labelDateImage->setFixedSize(22, 22);
        labelDate1 = label(widget_3, "labelDate1", "color: rgb(120, 120, 120);");
        labelDate2 = label(widget_3, "labelDate2", "color: rgb(41, 144, 255);");
        labelDate2->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        pDate->addWidget(labelDateImage);
        pDate->addWidget(labelDate1);
        pDate->addStretch();
        pDate->addWidget(labelDate2);
        pRows->addLayout(pDate);
        // The second row has a widget of its own, unlike the date row, which is a bare layout.
        // Hiding this widget therefore removes the whole row at once.
        widget = new QWidget(widget_3);
        widget->setObjectName(QStringLiteral("widget"));
        widget->setFixedHeight(22);
        auto* pSize = new QHBoxLayout(widget);
        // The row is exactly as high as its 22 pixel picture, so default margins would leave too
        // little room for it.
        pSize->setContentsMargins(0, 0, 0, 0);
        labelSizeImage = label(widget, "labelSizeImage", QString());
        labelSizeImage->setFixedSize(22, 22);
        labelSize = label(widget, "labelSize", "color: rgb(120, 120, 120);");
        labelSize2 = label(widget, "labelSize2", "color: rgb(41, 144, 255);");
        labelSize2->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        pSize->addWidget(labelSizeImage);
        pSize->addWidget(labelSize);
        pSize->addStretch();
        pSize->addWidget(labelSize2);
        pRows->addWidget(widget);
        pLeft->addWidget(widget_3);
        pLeft->addStretch();

        auto* pRight = new QVBoxLayout();
        widget11 = new DeviceInfoWidget(page);
        widget11->setObjectName(QStringLiteral("widget11"));
        widget11->setFixedSize(205, 450);
        pRight->addWidget(widget11);
        // Holds widget11 at the top of the right column when the page is higher than its 450
        // pixels.
        pRight->addStretch();
        pRow->addLayout(pRight);
    }

private:
    // Creates a label owned by pParent, with object name and style set; adding it to a layout is
    // left to the caller. The name is read as Latin-1.
    static QLabel* label(QWidget* pParent, const char* pszName, const QString& strStyle)
    {
        auto* pLabel = new QLabel(pParent);
        pLabel->setObjectName(QLatin1String(pszName));
        pLabel->setStyleSheet(strStyle);
        return pLabel;
    }
    // Reuses label and narrows the result to a one pixel line. The colour #e6e6e6 equals rgb(230,
    // 230, 230), as e6 is 230.
    static QLabel* rule(QWidget* pParent, const char* pszName)
    {
        QLabel* pLabel = label(pParent, pszName, QStringLiteral("background-color: #e6e6e6;"));
        pLabel->setFixedHeight(1);
        return pLabel;
    }
    // Builds one tile and appends it to pRow. The three pointer references are outputs: their old
    // values are overwritten without being read, so they may be uninitialised on entry. The
    // container is created first because button and caption need it as parent.
    static void tile(QWidget* pParent, QHBoxLayout* pRow, QWidget*& pTile, const char* pszTile,
        KZStyleButton*& pButton, const char* pszButton, QLabel*& pCaption, const char* pszCaption)
    {
        pTile = new QWidget(pParent);
        pTile->setObjectName(QLatin1String(pszTile));
        // The fixed width gives the tiles an equal pitch regardless of caption length.
        pTile->setFixedWidth(110);
        pTile->setMinimumHeight(80);
        auto* pColumn = new QVBoxLayout(pTile);
        pButton = new KZStyleButton(pTile);
        pButton->setObjectName(QLatin1String(pszButton));
        pButton->setFixedSize(50, 50);
        pColumn->addWidget(pButton, 0, Qt::AlignHCenter);
        pCaption = label(pTile, pszCaption, QStringLiteral("color: rgb(120, 120, 120);"));
        pCaption->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
        pColumn->addWidget(pCaption);
        pRow->addWidget(pTile);
    }
};
