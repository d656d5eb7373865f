/*
 * Lays out a panel of fixed size with a warning row, a title and a grid below them. setupUi puts
 * nothing into the grid, so its cells are for the code that uses the form to fill. The widgets are
 * children of the panel and go with it.
 */
#pragma once

#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>

// Widget tree of CEraseDataWid.
class Ui_CEraseDataWid {
public:
    QVBoxLayout* verticalLayout;
    QLabel* label_icon;
    QLabel* label;
    QLabel* labelTitle;
    QWidget* widget;
    QGridLayout* gridLayout;

    void setupUi(QWidget* panel)
    {
        panel->setObjectName(QStringLiteral("CEraseDataWid"));
        panel->setFixedSize(640, 400);
        verticalLayout = new QVBoxLayout(panel);
        verticalLayout->setContentsMargins(0, 0, 0, 0);
        verticalLayout->setSpacing(6);

        QHBoxLayout* warning = new QHBoxLayout();
        label_icon = new QLabel(panel);
        label_icon->setObjectName(QStringLiteral("label_icon"));
        label_icon->setMaximumSize(30, 25);
        label = new QLabel(panel);
        label->setObjectName(QStringLiteral("label"));
        label->setMinimumWidth(570);
        label->setFixedHeight(25);
        warning->addWidget(label_icon);
        warning->addWidget(label);
        warning->addStretch();
        verticalLayout->addLayout(warning);

        labelTitle = new QLabel(panel);
        labelTitle->setObjectName(QStringLiteral("labelTitle"));
        labelTitle->setFixedHeight(25);
        labelTitle->setStyleSheet(QStringLiteral("color: rgb(120, 120, 120);"));
        verticalLayout->addWidget(labelTitle);

        widget = new QWidget(panel);
        widget->setObjectName(QStringLiteral("widget"));
        widget->setMinimumWidth(610);
        // The rows above take 25 + 6 + 25 + 6 = 62 px, which leaves the grid's widget at most 338
        // of the 400.
        gridLayout = new QGridLayout(widget);
        gridLayout->setObjectName(QStringLiteral("gridLayout"));
        gridLayout->setContentsMargins(11, 11, 11, 11);
        // Packs the cells into the top left corner instead of spreading a few of them over the
        // widget.
        gridLayout->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        verticalLayout->addWidget(widget);
        // Takes up spare height, so the rows stay together at the top.
        verticalLayout->addStretch();

        retranslateUi(panel);
    }

    // The panel has no text of its own, so the parameter goes unused.
    void retranslateUi(QWidget*)
    {
        label->setText(QCoreApplication::translate("CEraseDataWid",
            "Warning: To avoid any damage to the device, please don't disconnect it while "
            "erasing."));
        labelTitle->setText(
            QCoreApplication::translate("CEraseDataWid", "Erasing the selected data:"));
    }
};
