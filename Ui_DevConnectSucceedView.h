/*
 * Builds a page with two blocks side by side: a fixed-size DeviceInfoWidget on the left and, on
 * the right, a translucent panel that stacks two square buttons, two green text labels and an
 * empty strip. setupUi must run before other code reads the pointers, since the class gives them
 * no initial values. The widgets get parents, so Qt deletes them along with the page and this
 * class frees nothing.
 */
#pragma once

#include "CSkin.h"
#include "DeviceInfoWidget.h"
#include "KZStyleButton.h"
#include "KZStyleWidget.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>

// Widget tree of DevConnectSucceedView.
class Ui_DevConnectSucceedView {
public:
    QHBoxLayout* horizontalLayout;
    DeviceInfoWidget* widget;
    KZStyleWidget* widget_4;
    KZStyleButton* pushButtonClean;
    KZStyleButton* pushButtonAppManager;
    QLabel* label_2;
    QLabel* label;

    void setupUi(QWidget* page)
    {
        page->setObjectName(QStringLiteral("DevConnectSucceedView"));
        horizontalLayout = new QHBoxLayout(page);
        horizontalLayout->setContentsMargins(84, 15, 35, 15);
        widget = new DeviceInfoWidget(page);
        widget->setObjectName(QStringLiteral("widget"));
        widget->setFixedSize(205, 450);
        horizontalLayout->addWidget(widget);

        widget_4 = new KZStyleWidget(page);
        widget_4->setObjectName(QStringLiteral("widget_4"));
        widget_4->setFixedSize(582, 394);
        widget_4->setAttribute(Qt::WA_TranslucentBackground);
        QVBoxLayout* panel = new QVBoxLayout(widget_4);
        QHBoxLayout* buttons = new QHBoxLayout();
        buttons->setSpacing(10);
        buttons->addStretch();
        pushButtonClean = new KZStyleButton(widget_4);
        pushButtonClean->setObjectName(QStringLiteral("pushButtonClean"));
        pushButtonAppManager = new KZStyleButton(widget_4);
        pushButtonAppManager->setObjectName(QStringLiteral("pushButtonAppManager"));
        // The list order is the order in the row, so pushButtonClean comes first; the stretches
        // before and after the loop share the spare width and centre the pair.
        for (KZStyleButton* button : { pushButtonClean, pushButtonAppManager }) {
            button->setFixedSize(127, 127);
            button->setFlat(true);
            button->setFont(gSkin.GetFontStyle(CSkin::FS_15PX));
            buttons->addWidget(button);
        }
        buttons->addStretch();
        // Pushes the rows to the bottom: they take 127 for the buttons, 60 + 20 + 40 + 60 = 180
        // for the labels and 59 for the strip, 366 of the 394 pixels before spacing and margins.
        panel->addStretch();
        panel->addLayout(buttons);

        QVBoxLayout* tips = new QVBoxLayout();
        tips->setContentsMargins(0, 60, 0, 60);
        label_2 = new QLabel(widget_4);
        label_2->setObjectName(QStringLiteral("label_2"));
        label_2->setFixedHeight(20);
        label = new QLabel(widget_4);
        label->setObjectName(QStringLiteral("label"));
        label->setFixedSize(266, 40);
        label->setWordWrap(true);
        label->setAttribute(Qt::WA_TranslucentBackground);
        for (QLabel* tip : { label_2, label }) {
            tip->setFont(gSkin.GetFontStyle(CSkin::FS_14PX));
            tip->setAlignment(Qt::AlignCenter);
            // Changing a copy keeps the palette's other colours; the label shows the new one only
            // after setPalette.
            QPalette palette = tip->palette();
            palette.setColor(QPalette::WindowText, QColor(34, 172, 56));
            tip->setPalette(palette);
            tips->addWidget(tip, 0, Qt::AlignHCenter);
        }
        panel->addLayout(tips);
        QWidget* strip = new QWidget(widget_4);
        strip->setFixedHeight(59);
        panel->addWidget(strip);
        horizontalLayout->addWidget(widget_4);
    }
};
