/*
 * Builds a page that shows a picture with a title and a description below it, centred in the free
 * space. The centring comes from expanding spacers in the cells around the middle column of an
 * inner grid. setupUi creates the widgets and ends with retranslateUi, which writes the texts; the
 * picture is left for other code to set.
 */
#pragma once

#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QSpacerItem>
#include <QVBoxLayout>
#include <QWidget>

// Widget tree of ScanningData.
class Ui_ScanningData {
public:
    QGridLayout* gridLayout;
    QWidget* widget_2;
    QGridLayout* gridLayout_2;
    QLabel* labelImageMax;
    QWidget* widgetRB;
    QWidget* widget;
    QVBoxLayout* verticalLayout;
    QLabel* labelTitle;
    QLabel* labelDesc;

    void setupUi(QWidget* page)
    {
        page->setObjectName(QStringLiteral("ScanningData"));
        page->resize(683, 488);
        gridLayout = new QGridLayout(page);
        gridLayout->setObjectName(QStringLiteral("gridLayout"));
        gridLayout->setSpacing(6);
        gridLayout->setContentsMargins(9, 0, 9, 9);

        widget_2 = new QWidget(page);
        widget_2->setObjectName(QStringLiteral("widget_2"));
        gridLayout_2 = new QGridLayout(widget_2);
        gridLayout_2->setObjectName(QStringLiteral("gridLayout_2"));
        gridLayout_2->setHorizontalSpacing(6);
        gridLayout_2->setVerticalSpacing(0);
        gridLayout_2->setContentsMargins(9, 0, 9, 9);

        // This spacer in row 0 and its twin in row 3 share the spare height, which keeps the
        // picture and texts in the vertical middle.
        gridLayout_2->addItem(
            new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding), 0, 1);
        // Column 0 and column 2 hold matching spacers, so the picture in column 1 stays between
        // equal gaps.
        gridLayout_2->addItem(
            new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 1, 0);

        labelImageMax = new QLabel(widget_2);
        labelImageMax->setObjectName(QStringLiteral("labelImageMax"));
        labelImageMax->setFont(QFont(QStringLiteral("Tahoma")));
        labelImageMax->setAlignment(Qt::AlignCenter);
        gridLayout_2->addWidget(labelImageMax, 1, 1);

        gridLayout_2->addItem(
            new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 1, 2);
        // Gets neither layout nor children here; it is a bare slot to the right of the picture.
        widgetRB = new QWidget(widget_2);
        widgetRB->setObjectName(QStringLiteral("widgetRB"));
        gridLayout_2->addWidget(widgetRB, 1, 3);

        widget = new QWidget(widget_2);
        widget->setObjectName(QStringLiteral("widget"));
        // Wide enough for the 420 px description with 20 px to spare.
        widget->setMinimumSize(440, 140);
        verticalLayout = new QVBoxLayout(widget);
        verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
        verticalLayout->setSpacing(18);
        verticalLayout->setContentsMargins(0, 15, 0, 0);
        labelTitle = new QLabel(widget);
        labelTitle->setObjectName(QStringLiteral("labelTitle"));
        labelTitle->setFont(QFont(QStringLiteral("Segoe UI"), 14));
        labelTitle->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
        // With an alignment given, the label keeps its own preferred width instead of being
        // stretched over the column.
        verticalLayout->addWidget(labelTitle, 0, Qt::AlignHCenter);
        labelDesc = new QLabel(widget);
        labelDesc->setObjectName(QStringLiteral("labelDesc"));
        // Word wrap needs a known width: at a fixed 420 px the line breaks stay put and a longer
        // text grows downwards.
        labelDesc->setFixedWidth(420);
        labelDesc->setFont(QFont(QStringLiteral("Segoe UI"), 11));
        labelDesc->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        labelDesc->setWordWrap(true);
        verticalLayout->addWidget(labelDesc, 0, Qt::AlignHCenter);
        // Takes the height left over, so the title and description stay at the top of the block,
        // close to the picture.
        verticalLayout->addItem(
            new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
        gridLayout_2->addWidget(widget, 2, 1);

        gridLayout_2->addItem(
            new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding), 3, 1);
        gridLayout->addWidget(widget_2, 0, 0);

        retranslateUi(page);
    }

    void retranslateUi(QWidget* page)
    {
        page->setWindowTitle(QCoreApplication::translate("ScanningData", "ScanningData"));
        labelTitle->setText(QCoreApplication::translate("ScanningData", "No data scanned"));
        // The link target is the plain word feedback, not a web address. QLabel does not open
        // links by itself by default, so a click just emits linkActivated with that word, and a
        // slot has to act on it. The whole string is the translation key: changing a character
        // here loses its existing translations.
        labelDesc->setText(QCoreApplication::translate("ScanningData",
            "<html><head/><body><p><span style=\" color:#787878;\">No data scanned? Please "
            "confirm your device can be backed up via Itunes. If so, please </span><a "
            "href=\"feedback\"><span style=\" text-decoration: underline; "
            "color:#2990ff;\">check here</span></a><span style=\" color:#787878;\"> to help "
            "us improve.</span></p></body></html>"));
    }
};
