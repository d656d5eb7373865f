/*
 * Builds a page of three stacked bands: a bar with a check box and its caption, a tinted strip
 * with a combo box, and a picture list that takes the height left over. setupUi creates each
 * widget as a child of the page or of its band, so Qt's parent ownership deletes them and the
 * pointers here are plain handles. It ends with retranslateUi, which needs the label to exist and
 * can be called again to renew the text.
 */
#pragma once

#include "ImageListGraphicsView.h"
#include "KZStyleComboBox.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpacerItem>
#include <QVBoxLayout>
#include <QWidget>

// Widget tree of CImageShowWid.
class Ui_CImageShowWid {
public:
    QVBoxLayout* verticalLayout;
    QWidget* widget;
    QHBoxLayout* horizontalLayout_2;
    QCheckBox* checkBox_selectAll;
    QLabel* label;
    QWidget* widget_2;
    QHBoxLayout* horizontalLayout;
    KZStyleComboBox* comboBox;
    ImageListGraphicsView* graphicsView;

    void setupUi(QWidget* page)
    {
        // A name the caller has already given the page is kept; the default is used just for an
        // unnamed one.
        if (page->objectName().isEmpty())
            page->setObjectName(QStringLiteral("CImageShowWid"));
        page->resize(620, 516);
        verticalLayout = new QVBoxLayout(page);
        verticalLayout->setSpacing(0);
        verticalLayout->setContentsMargins(0, 0, 0, 0);

        widget = new QWidget(page);
        widget->setObjectName(QStringLiteral("widget"));
        // With no spacing or margins between the bands, 36 here and 39 for the strip leave 516 -
        // 75 = 441 pixels of the initial height to the list.
        widget->setFixedHeight(36);
        horizontalLayout_2 = new QHBoxLayout(widget);
        horizontalLayout_2->setSpacing(12);
        // A margin of -1 leaves that side at the style's default. The left 22 matches the strip
        // below, so the check box and the combo box start at the same x.
        horizontalLayout_2->setContentsMargins(22, -1, -1, -1);
        checkBox_selectAll = new QCheckBox(widget);
        checkBox_selectAll->setObjectName(QStringLiteral("checkBox_selectAll"));
        checkBox_selectAll->setFont(QFont(QStringLiteral("Segoe UI"), 10));
        checkBox_selectAll->setStyleSheet(QStringLiteral("color: rgb(76, 76, 76);"));
        horizontalLayout_2->addWidget(checkBox_selectAll);
        label = new QLabel(widget);
        label->setObjectName(QStringLiteral("label"));
        QFont obLabelFont(QStringLiteral("Segoe UI"), 11);
        obLabelFont.setWeight(75);
        label->setFont(obLabelFont);
        label->setStyleSheet(QStringLiteral("color: #787878;"));
        horizontalLayout_2->addWidget(label);
        // Takes up the spare width so the check box and caption stay at the left. The 660 is just
        // a preferred width: an Expanding spacer may shrink, so it does not force the 620 wide
        // page to grow.
        horizontalLayout_2->addItem(
            new QSpacerItem(660, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
        verticalLayout->addWidget(widget);

        widget_2 = new QWidget(page);
        widget_2->setObjectName(QStringLiteral("widget_2"));
        widget_2->setFixedHeight(39);
        // A sheet without a selector also reaches child widgets, so the combo box gets this
        // background unless a sheet of its own overrides it.
        widget_2->setStyleSheet(QStringLiteral("background-color: #E5F3FF;"));
        horizontalLayout = new QHBoxLayout(widget_2);
        horizontalLayout->setSpacing(6);
        horizontalLayout->setContentsMargins(22, 9, -1, -1);
        comboBox = new KZStyleComboBox(widget_2);
        comboBox->setObjectName(QStringLiteral("comboBox"));
        comboBox->setFixedSize(120, 25);
        comboBox->setFont(QFont(QStringLiteral("Segoe UI"), 10));
        horizontalLayout->addWidget(comboBox);
        horizontalLayout->addItem(
            new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
        verticalLayout->addWidget(widget_2);

        graphicsView = new ImageListGraphicsView(page);
        graphicsView->setObjectName(QStringLiteral("graphicsView"));
        graphicsView->setMinimumSize(620, 407);
        graphicsView->setStyleSheet(QStringLiteral(
            "QGraphicsView{border:0px;}\n\nQScrollBar:vertical{background:transparent; width: "
            "10px;}\nQScrollBar::handle:vertical{background:lightgray; border:2px solid "
            "transparent; border-radius:5px; "
            "min-height:16px;}\nQScrollBar::handle:vertical:hover{background:gray;}\nQScrollBar::"
            "sub-line:vertical,QScrollBar::add-line:vertical{background:transparent;}"));
        verticalLayout->addWidget(graphicsView);

        retranslateUi(page);
    }

    void retranslateUi(QWidget* page)
    {
        page->setWindowTitle(QCoreApplication::translate("CImageShowWid", "CImageShowWid"));
        label->setText(QCoreApplication::translate("CImageShowWid", "Select All"));
    }
};
