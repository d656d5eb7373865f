/*
 * Lays out a table cell of fixed height 44 with a check box widget at the left. setupUi builds the
 * row and then calls retranslateUi, which sets only the window title.
 */
#pragma once

#include "KZStyleCheckBoxDH.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QSpacerItem>

// Widget tree of KZStyleTabelWidgetCheckBox.
class Ui_KZStyleTabelWidgetCheckBox {
public:
    QHBoxLayout* horizontalLayout;
    KZStyleCheckBoxDH* widget;
    QSpacerItem* horizontalSpacer;

    void setupUi(QWidget* cell)
    {
        cell->setObjectName(QStringLiteral("KZStyleTabelWidgetCheckBox"));
        cell->resize(400, 44);
        cell->setMinimumHeight(44);
        cell->setMaximumHeight(44);
        horizontalLayout = new QHBoxLayout(cell);
        horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
        horizontalLayout->setSpacing(0);
        horizontalLayout->setContentsMargins(4, 0, 0, 0);
        widget = new KZStyleCheckBoxDH(cell);
        widget->setObjectName(QStringLiteral("widget"));
        // Stretch 1 against the spacer's 0 gives spare width to the check box first, as far as its
        // own size limits allow. The spacer takes up what the check box cannot use and keeps it at
        // the left.
        horizontalLayout->addWidget(widget, 1);
        horizontalSpacer = new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
        horizontalLayout->addItem(horizontalSpacer);
        retranslateUi(cell);
    }

    void retranslateUi(QWidget* cell)
    {
        cell->setWindowTitle(QCoreApplication::translate(
            "KZStyleTabelWidgetCheckBox", "KZStyleTabelWidgetCheckBox", nullptr));
    }
};

namespace Ui {
class KZStyleTabelWidgetCheckBox : public Ui_KZStyleTabelWidgetCheckBox { };
} // namespace Ui
