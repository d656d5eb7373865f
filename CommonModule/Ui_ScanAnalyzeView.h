/*
 * Stacks a progress band, a picture area and a foot in one column without gaps. The eraseparts
 * helpers create most of the widgets and fill in the members passed to them, so their calls must
 * come before those members are used. retranslateUi then sets the two translated texts.
 */
#pragma once

#include "ErasePageParts.h"
#include "KZCustomNOButton.h"
#include "KZProgressBarGif.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>

// Widget tree of ScanAnalyzeView.
class Ui_ScanAnalyzeView {
public:
    QVBoxLayout* verticalLayout;
    QLabel* labelImageMini_2;
    QLabel* labelInfo_2;
    KZProgressBarGif* widget_3;
    KZCustomNOButton* pushButton_2;
    QWidget* widget_2;
    QLabel* label;
    QLabel* labelImageMax_2;
    QLabel* labelFootLine;
    QWidget* widgetFoot;
    QLabel* labelNotePng;
    QLabel* labelNoteText;

    void setupUi(QWidget* page)
    {
        page->setObjectName(QStringLiteral("ScanAnalyzeView"));
        page->resize(858, 749);
        page->setStyleSheet(QStringLiteral("border:none;"));
        page->setWindowTitle(QStringLiteral("ScanAnalyzeView"));
        verticalLayout = new QVBoxLayout(page);
        verticalLayout->setContentsMargins(0, 0, 0, 0);
        verticalLayout->setSpacing(0);
        eraseparts::BuildProgressBand(page, verticalLayout, 85, QSize(31, 42), QSize(60, 21),
            labelImageMini_2, labelInfo_2, widget_3, pushButton_2);

        // The picture under a rule.
        QBoxLayout* body = eraseparts::BuildPictureRow(page, verticalLayout,
            QBoxLayout::TopToBottom, QMargins(32, 0, 32, 0), widget_2, labelImageMax_2);
        // The rule is a child of widget_2, which BuildPictureRow has to set first.
        label = eraseparts::BuildRule(widget_2, "label", "#e6e6e6");
        // Index 0 puts the rule above the picture that the helper has already added to this
        // layout.
        body->insertWidget(0, label);

        widgetFoot = eraseparts::AddRuledFoot(
            page, verticalLayout, "labelFootLine", labelFootLine, labelNotePng, labelNoteText);

        retranslateUi(page);
    }

    // The argument goes unused, because the window title is a fixed text set in setupUi.
    void retranslateUi(QWidget*)
    {
        labelInfo_2->setText(
            QCoreApplication::translate("ScanAnalyzeView", "Loading data, please wait..."));
        pushButton_2->setText(QCoreApplication::translate("ScanAnalyzeView", "Stop"));
    }
};
