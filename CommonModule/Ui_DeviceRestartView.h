/*
 * Assembles a page from a progress band, a thin rule, a row with a picture beside a CEraseDataWid,
 * and a foot with a note. Most parts come from the eraseparts helpers, which get the page's
 * vertical layout and fill the pointer fields, so the calls have to stay in their top to bottom
 * order. BuildRule just returns its label, and the caller adds it.
 */
#pragma once

#include "CEraseDataWid.h"
#include "ErasePageParts.h"
#include "KZCustomNOButton.h"
#include "KZProgressBarGif.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>

// Widget tree of DeviceRestartView.
class Ui_DeviceRestartView {
public:
    QVBoxLayout* verticalLayout;
    QLabel* labelImageMini_2;
    QLabel* labelInfo_2;
    KZProgressBarGif* widget_3;
    KZCustomNOButton* pushButton_2;
    QLabel* label_2;
    QWidget* widget_2;
    QLabel* labelImageMax_2;
    CEraseDataWid* widget_restart;
    QLabel* label;
    QWidget* widgetFoot;
    QLabel* labelNotePng;
    QLabel* labelNoteText;

    void setupUi(QWidget* page)
    {
        page->setObjectName(QStringLiteral("DeviceRestartView"));
        page->resize(753, 602);
        verticalLayout = new QVBoxLayout(page);
        verticalLayout->setContentsMargins(0, 0, 0, 0);
        verticalLayout->setSpacing(0);
        eraseparts::BuildProgressBand(page, verticalLayout, 85, QSize(27, 45), QSize(60, 24),
            labelImageMini_2, labelInfo_2, widget_3, pushButton_2);
        label_2 = eraseparts::BuildRule(page, "label_2", "rgb(232, 232, 232)");
        verticalLayout->addWidget(label_2);

        // The picture beside the erasing grid.
        QBoxLayout* middle = eraseparts::BuildPictureRow(page, verticalLayout,
            QBoxLayout::LeftToRight, QMargins(40, 20, 0, 0), widget_2, labelImageMax_2);
        // Uses widget_2 as its parent, so the picture row helper has to run first.
        widget_restart = new CEraseDataWid(widget_2);
        widget_restart->setObjectName(QStringLiteral("widget_restart"));
        // Top alignment keeps the widget at its own preferred height instead of stretching it over
        // the row.
        middle->addWidget(widget_restart, 0, Qt::AlignTop);

        widgetFoot = eraseparts::AddRuledFoot(
            page, verticalLayout, "label", label, labelNotePng, labelNoteText);

        retranslateUi(page);
    }

    void retranslateUi(QWidget*)
    {
        labelInfo_2->setText(
            QCoreApplication::translate("DeviceRestartView", "Erasing data, please wait..."));
        pushButton_2->setText(QCoreApplication::translate("DeviceRestartView", "Stop"));
    }
};
