/*
 * Builds the widgets and nested layouts of a photo page in one call: a strip with a select-all
 * check box, and below it a panel in which a date row lies above a scroll area. The pointers are
 * set by setupUi, so it has to run before any of them is used and before retranslateUi is called
 * on its own. Each widget ends up with the view as its direct or indirect parent, so Qt deletes
 * the tree with the view and nothing is freed here.
 */
#pragma once

#include "ImagePreviewScrollAreaStyle.h"
#include "KZStyleComboBox.h"
#include "KZStyleScrollArea.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <QWidget>

// Widget tree of PhotoView.
class Ui_PhotoView {
public:
    // Installed on the view itself; its single cell holds the rest of the tree.
    QGridLayout* gridLayout;
    QHBoxLayout* horizontalLayout_26;
    QVBoxLayout* verticalLayout_9;
    QWidget* widget_12;
    QHBoxLayout* horizontalLayout_27;
    QCheckBox* checkBox_selectAll;
    ImagePreviewScrollAreaStyle* widget_13;
    QVBoxLayout* verticalLayout_10;
    QHBoxLayout* horizontalLayout_28;
    QWidget* widget_14;
    QHBoxLayout* horizontalLayout_29;
    // Gets no text in setupUi or retranslateUi, so a label set by the user of the form survives a
    // change of language.
    QCheckBox* checkBox_currentDatePhoto;
    KZStyleComboBox* comboBox;
    KZStyleScrollArea* scrollArea;
    QWidget* scrollAreaWidgetContents;

    // Meant for one call per view: a widget takes only one layout, so a second gridLayout would
    // not be installed on it.
    void setupUi(QWidget* view)
    {
        view->setObjectName(QStringLiteral("PhotoView"));
        view->resize(802, 590);
        gridLayout = new QGridLayout(view);
        gridLayout->setSpacing(6);
        gridLayout->setContentsMargins(0, 0, 0, 0);
        // Layouts made without a parent, like this one, get theirs when addLayout puts them into
        // another layout further down.
        horizontalLayout_26 = new QHBoxLayout();
        horizontalLayout_26->setSpacing(6);
        // Only the left and right margins are forced to zero; top and bottom keep what the layout
        // reports.
        const QMargins m = horizontalLayout_26->contentsMargins();
        horizontalLayout_26->setContentsMargins(0, m.top(), 0, m.bottom());
        verticalLayout_9 = new QVBoxLayout();
        verticalLayout_9->setSpacing(0);
        widget_12 = new QWidget(view);
        widget_12->setObjectName(QStringLiteral("widget_12"));
        // The fixed height leaves all spare height of the view to the panel below.
        widget_12->setFixedHeight(30);
        widget_12->setLayoutDirection(Qt::LeftToRight);
        horizontalLayout_27 = new QHBoxLayout(widget_12);
        horizontalLayout_27->setSpacing(0);
        horizontalLayout_27->setContentsMargins(15, 0, 0, 0);
        checkBox_selectAll = new QCheckBox(widget_12);
        checkBox_selectAll->setObjectName(QStringLiteral("checkBox_selectAll"));
        checkBox_selectAll->setFont(QFont(QStringLiteral("Segoe UI"), 10));
        checkBox_selectAll->setStyleSheet(QStringLiteral("color: rgb(72, 72, 72);"));
        horizontalLayout_27->addWidget(checkBox_selectAll);
        horizontalLayout_27->addStretch();
        verticalLayout_9->addWidget(widget_12);
        widget_13 = new ImagePreviewScrollAreaStyle(view);
        widget_13->setObjectName(QStringLiteral("widget_13"));
        verticalLayout_10 = new QVBoxLayout(widget_13);
        verticalLayout_10->setSpacing(0);
        // Leaves a rim of one pixel of the panel that its children do not cover.
        verticalLayout_10->setContentsMargins(1, 1, 1, 1);
        horizontalLayout_28 = new QHBoxLayout();
        horizontalLayout_28->setSpacing(0);
        const QMargins m28 = horizontalLayout_28->contentsMargins();
        horizontalLayout_28->setContentsMargins(m28.left(), 0, m28.right(), m28.bottom());
        widget_14 = new QWidget(widget_13);
        widget_14->setObjectName(QStringLiteral("widget_14"));
        widget_14->setFixedSize(680, 30);
        // A rule without a selector applies to child widgets too, so it also reaches the check box
        // and the combo box in this row.
        widget_14->setStyleSheet(QStringLiteral("background-color: rgb(229, 239, 250);"));
        horizontalLayout_29 = new QHBoxLayout(widget_14);
        horizontalLayout_29->setSpacing(20);
        horizontalLayout_29->setContentsMargins(20, 0, 0, 0);
        checkBox_currentDatePhoto = new QCheckBox(widget_14);
        checkBox_currentDatePhoto->setObjectName(QStringLiteral("checkBox_currentDatePhoto"));
        checkBox_currentDatePhoto->setFont(QFont(QStringLiteral("Tahoma"), 12));
        horizontalLayout_29->addWidget(checkBox_currentDatePhoto);
        comboBox = new KZStyleComboBox(widget_14);
        comboBox->setObjectName(QStringLiteral("comboBox"));
        comboBox->setFixedSize(120, 25);
        comboBox->setFont(QFont(QStringLiteral("Segoe UI"), 10));
        horizontalLayout_29->addWidget(comboBox);
        horizontalLayout_29->addStretch();
        horizontalLayout_28->addWidget(widget_14);
        // Takes the width that the fixed row leaves: at 802 px the panel has 800 px inside its
        // rim, so about 120 px stay free on the right.
        horizontalLayout_28->addStretch();
        verticalLayout_10->addLayout(horizontalLayout_28);
        scrollArea = new KZStyleScrollArea(widget_13);
        scrollArea->setObjectName(QStringLiteral("scrollArea"));
        // With the bar always shown, the width left for the contents does not jump once they
        // outgrow the height.
        scrollArea->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        scrollArea->setWidgetResizable(true);
        scrollArea->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        scrollAreaWidgetContents = new QWidget();
        scrollAreaWidgetContents->setObjectName(QStringLiteral("scrollAreaWidgetContents"));
        // Only a starting size: as the area is resizable, it fits its contents to the viewport
        // itself.
        scrollAreaWidgetContents->setGeometry(0, 0, 778, 519);
        scrollArea->setWidget(scrollAreaWidgetContents);
        verticalLayout_10->addWidget(scrollArea);
        verticalLayout_9->addWidget(widget_13);
        horizontalLayout_26->addLayout(verticalLayout_9);
        gridLayout->addLayout(horizontalLayout_26, 0, 0);
        // Comes last because it writes to widgets that must exist by then.
        retranslateUi(view);
    }

    void retranslateUi(QWidget* view)
    {
        view->setWindowTitle(QCoreApplication::translate("PhotoView", "PhotoView"));
        checkBox_selectAll->setText(QCoreApplication::translate("PhotoView", "Select All"));
    }
};
