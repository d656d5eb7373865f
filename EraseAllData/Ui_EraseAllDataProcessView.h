/*
 * Builds the page of a running task: a band with progress and Stop button at the top, a rule, a
 * large centred picture and a foot with a note. Most parts come from the eraseparts helpers, which
 * hand the widgets back through the pointers passed in, so those fields can be used only after the
 * helper call.
 */
#pragma once

#include "CSkin.h"
#include "ErasePageParts.h"
#include "KZCustomNOButton.h"
#include "KZProgressBarGif.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>

// Widget tree of EraseAllDataProcessView.
class Ui_EraseAllDataProcessView {
public:
    QLabel* labelImageMini_2;
    QLabel* labelInfo_2;
    KZProgressBarGif* widget_3;
    KZCustomNOButton* pushButton_stop;
    QLabel* label_2;
    QLabel* label_image;
    QLabel* label;
    QWidget* widgetFoot;
    QLabel* labelNotePng;
    QLabel* labelNoteText;

    void setupUi(QWidget* page)
    {
        page->setObjectName(QStringLiteral("EraseAllDataProcessView"));
        page->resize(830, 623);
        QVBoxLayout* column = new QVBoxLayout(page);
        // At the starting width of 830 this leaves 830 - 22 = 808 px, and the band's side margins
        // of 32 leave it 744.
        column->setContentsMargins(11, 11, 11, 11);

        // Within the page's margins, side margins of 32 leave the progress row
        // the 662 px its bar and percent label need.
        eraseparts::BuildProgressBand(page, column, 94, QSize(31, 42), QSize(60, 24),
            labelImageMini_2, labelInfo_2, widget_3, pushButton_stop, QMargins(32, 0, 32, 0));
        labelInfo_2->setStyleSheet(QStringLiteral("color: #484848;"));
        // Markup in the status text is interpreted, so a literal "<" has to be escaped.
        labelInfo_2->setTextFormat(Qt::RichText);
        label_2 = eraseparts::BuildRule(page, "label_2", "rgb(232,232,232)");
        // BuildRule only creates the line; unlike the band and the foot, it is not given the
        // column and has to be added here.
        column->addWidget(label_2);
        label_image = new QLabel(page);
        label_image->setObjectName(QStringLiteral("label_image"));
        label_image->setAlignment(Qt::AlignCenter);
        // The stretches above and below the picture keep it in the middle between rule and foot.
        column->addStretch();
        column->addWidget(label_image, 0, Qt::AlignHCenter);
        column->addStretch();
        widgetFoot
            = eraseparts::AddRuledFoot(page, column, "label", label, labelNotePng, labelNoteText);
        labelNotePng->setScaledContents(true);

        labelInfo_2->setText(
            QCoreApplication::translate("EraseAllDataProcessView", "Scanning, please wait..."));
        pushButton_stop->setText(QCoreApplication::translate("EraseAllDataProcessView", "Stop"));
    }
};
