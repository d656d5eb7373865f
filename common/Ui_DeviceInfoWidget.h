/*
 * Builds a centred device card with the device's name below it. The card stacks a total label, a
 * fan chart and two legend rows; the texts and values are filled in by whoever uses the pointers.
 * setupUi has to run first and only once per widget, since it installs the layout and sets each
 * member. The created widgets belong to the Qt parent tree, not to this class.
 */
#pragma once

#include "FanShapedWidget.h"
#include "ImageTextWidget.h"
#include "KZStyleWidget.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpacerItem>
#include <QVBoxLayout>

// Widget tree of DeviceInfoWidget.
class Ui_DeviceInfoWidget {
public:
    QGridLayout* gridLayout;
    QVBoxLayout* verticalLayout;
    KZStyleWidget* widget;
    QWidget* widget_3;
    QLabel* labelTotal;
    FanShapedWidget* widgetFan;
    QWidget* widget_2;
    ImageTextWidget* widgetUsed;
    ImageTextWidget* widgetFree;
    QLabel* labelName;

    void setupUi(QWidget* card)
    {
        card->setObjectName(QStringLiteral("DeviceInfoWidget"));
        card->resize(494, 542);
        card->setWindowTitle(QStringLiteral("DeviceInfoWidget"));
        gridLayout = new QGridLayout(card);
        gridLayout->setSpacing(0);
        gridLayout->setContentsMargins(0, 0, 0, 0);
        // Expanding spacers above, below, left and right of cell (1, 1) keep that cell in the
        // middle as the window grows.
        gridLayout->addItem(
            new QSpacerItem(20, 32, QSizePolicy::Minimum, QSizePolicy::Expanding), 0, 1);
        gridLayout->addItem(
            new QSpacerItem(126, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 1, 0);
        gridLayout->addItem(
            new QSpacerItem(125, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 1, 2);
        gridLayout->addItem(
            new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding), 2, 1);

        // Created without a parent; the addLayout call at the end hands it to the grid, which then
        // owns it.
        verticalLayout = new QVBoxLayout();
        verticalLayout->setSpacing(10);
        widget = new KZStyleWidget(card);
        widget->setObjectName(QStringLiteral("widget"));
        // The rows inside have fixed heights of 50, 100 and 75, together 225, which leaves 124 of
        // the 349 pixels to share out.
        widget->setFixedSize(174, 349);
        QVBoxLayout* cardLayout = new QVBoxLayout(widget);
        cardLayout->setSpacing(0);
        cardLayout->setContentsMargins(0, 0, 0, 0);

        widget_3 = new QWidget(widget);
        widget_3->setObjectName(QStringLiteral("widget_3"));
        widget_3->setFixedHeight(50);
        QVBoxLayout* totalLayout = new QVBoxLayout(widget_3);
        // Pushes the total down to the bottom of its strip, close to the chart.
        totalLayout->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
        labelTotal = new QLabel(widget_3);
        labelTotal->setObjectName(QStringLiteral("labelTotal"));
        labelTotal->setAlignment(Qt::AlignCenter);
        labelTotal->setFont(QFont(QStringLiteral("Segoe UI"), 10));
        totalLayout->addWidget(labelTotal);
        cardLayout->addWidget(widget_3, 2);

        QHBoxLayout* fanLayout = new QHBoxLayout();
        fanLayout->setSpacing(6);
        // This spacer and its twin after the chart keep the fixed 100-pixel chart centred in the
        // 174-pixel card.
        fanLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
        widgetFan = new FanShapedWidget(widget);
        widgetFan->setObjectName(QStringLiteral("widgetFan"));
        widgetFan->setFixedSize(100, 100);
        fanLayout->addWidget(widgetFan);
        fanLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
        cardLayout->addLayout(fanLayout, 0);

        widget_2 = new QWidget(widget);
        widget_2->setObjectName(QStringLiteral("widget_2"));
        widget_2->setFixedHeight(75);
        QHBoxLayout* legendRow = new QHBoxLayout(widget_2);
        legendRow->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
        QVBoxLayout* legend = new QVBoxLayout();
        widgetUsed = new ImageTextWidget(widget_2);
        widgetUsed->setObjectName(QStringLiteral("widgetUsed"));
        // Two rows of 25 fill 50 of the strip's 75 pixels; the rest is for the margins and the gap
        // between them.
        widgetUsed->setFixedHeight(25);
        widgetUsed->setFont(QFont(QStringLiteral("Segoe UI"), 8));
        legend->addWidget(widgetUsed);
        widgetFree = new ImageTextWidget(widget_2);
        widgetFree->setObjectName(QStringLiteral("widgetFree"));
        widgetFree->setFixedHeight(25);
        widgetFree->setFont(QFont(QStringLiteral("Segoe UI"), 8));
        legend->addWidget(widgetFree);
        // The stretch factor gives the legend spare width ahead of the two spacers, which have
        // none.
        legendRow->addLayout(legend, 1);
        legendRow->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
        cardLayout->addWidget(widget_2, 3);

        verticalLayout->addWidget(widget);
        labelName = new QLabel(card);
        labelName->setObjectName(QStringLiteral("labelName"));
        labelName->setAlignment(Qt::AlignCenter);
        // A long name continues on further lines instead of widening the column beyond the card.
        labelName->setWordWrap(true);
        labelName->setFont(QFont(QStringLiteral("Segoe UI"), 10));
        verticalLayout->addWidget(labelName);
        // Added to the grid only now, filled with card and name, in the cell that the four spacers
        // surround.
        gridLayout->addLayout(verticalLayout, 1, 1);
    }
};

namespace Ui {
class DeviceInfoWidget : public Ui_DeviceInfoWidget { };
} // namespace Ui
