/*
 * Builds a legend row: a 9 by 9 marker, a text label and a stretch that keeps both at the left.
 * setupUi creates the children and fills the public pointers, so it has to run before any of them
 * is read.
 */
#pragma once

#include "RoundWidget.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QSpacerItem>

// Widget tree of ImageTextWidget.
class Ui_ImageTextWidget {
public:
    // The row passed to setupUi owns the layout and the widgets, so nothing here deletes them.
    QHBoxLayout* horizontalLayout;
    RoundWidget* widgetImage;
    QLabel* labelText;

    void setupUi(QWidget* row)
    {
        row->setObjectName(QStringLiteral("ImageTextWidget"));
        row->resize(400, 25);
        // At least 25 high; the width follows the text so the legend is never cut.
        row->setMinimumHeight(25);
        row->setWindowTitle(QStringLiteral("ImageTextWidget"));
        horizontalLayout = new QHBoxLayout(row);
        horizontalLayout->setSpacing(10);
        horizontalLayout->setContentsMargins(0, 0, 0, 0);
        widgetImage = new RoundWidget(row);
        widgetImage->setObjectName(QStringLiteral("widgetImage"));
        widgetImage->setFixedSize(9, 9);
        horizontalLayout->addWidget(widgetImage);
        labelText = new QLabel(row);
        labelText->setObjectName(QStringLiteral("labelText"));
        labelText->setFont(QFont(QStringLiteral("Segoe UI"), 10));
        horizontalLayout->addWidget(labelText);
        // Without this stretch the label would be widened to fill a row wider than its text.
        horizontalLayout->addItem(
            new QSpacerItem(178, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    }
};

namespace Ui {
class ImageTextWidget : public Ui_ImageTextWidget { };
} // namespace Ui
