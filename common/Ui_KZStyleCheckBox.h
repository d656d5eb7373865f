/*
 * Arranges a check box row from left to right: the box widget, a 14 by 14 icon and a text that
 * wraps. setupUi creates them as children of row, which deletes them with itself, and must run
 * before the members are used.
 */
#pragma once

#include "KZDrawLabel.h"
#include "KZStyleCheckBoxSubImageWidget.h"

#include <QHBoxLayout>
#include <QLabel>

// Widget tree of KZStyleCheckBox.
class Ui_KZStyleCheckBox {
public:
    QHBoxLayout* horizontalLayout;
    KZStyleCheckBoxSubImageWidget* widgetCheckBoxButton;
    KZDrawLabel* labelIcon;
    QLabel* labelText;

    void setupUi(QWidget* row)
    {
        row->setObjectName(QStringLiteral("KZStyleCheckBox"));
        horizontalLayout = new QHBoxLayout(row);
        horizontalLayout->setSpacing(5);
        horizontalLayout->setContentsMargins(0, 0, 0, 0);
        widgetCheckBoxButton = new KZStyleCheckBoxSubImageWidget(row);
        widgetCheckBoxButton->setObjectName(QStringLiteral("widgetCheckBoxButton"));
        horizontalLayout->addWidget(widgetCheckBoxButton);
        labelIcon = new KZDrawLabel(row);
        labelIcon->setObjectName(QStringLiteral("labelIcon"));
        labelIcon->setFixedSize(14, 14);
        labelIcon->setScaledContents(true);
        horizontalLayout->addWidget(labelIcon);
        labelText = new QLabel(row);
        labelText->setObjectName(QStringLiteral("labelText"));
        labelText->setWordWrap(true);
        // Lets the background of the row show through behind the text.
        labelText->setAttribute(Qt::WA_TranslucentBackground);
        labelText->setFont(QFont(QStringLiteral("Avenir"), 12, QFont::Normal));
        labelText->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
        // Only the text has a stretch factor, so it takes the spare width, and a narrow row wraps
        // it before the icon gives way.
        horizontalLayout->addWidget(labelText, 1);
    }
};

namespace Ui {
class KZStyleCheckBox : public Ui_KZStyleCheckBox { };
} // namespace Ui
