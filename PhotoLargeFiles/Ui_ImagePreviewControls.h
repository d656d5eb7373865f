/*
 * Builds a group with a 30 pixel header strip and an empty grid below it. The header holds a check
 * box and a label at the left and a second label at the right. setupUi puts nothing into
 * gridLayout, so cells are added through that public pointer after it has run. It ends by calling
 * retranslateUi, which gives the header sample texts.
 */
#pragma once

#include <QCheckBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>

// Widget tree of ImagePreviewControls.
class Ui_ImagePreviewControls {
public:
    QVBoxLayout* verticalLayout;
    QHBoxLayout* horizontalLayout_2;
    QWidget* widget;
    QHBoxLayout* horizontalLayout;
    QCheckBox* checkBox_Date;
    QLabel* label_DateNum_2;
    QLabel* label_DateNum;
    QWidget* widget_2;
    QGridLayout* gridLayout;

    void setupUi(QWidget* group)
    {
        group->setObjectName(QStringLiteral("ImagePreviewControls"));
        group->resize(743, 292);
        verticalLayout = new QVBoxLayout(group);
        verticalLayout->setSpacing(0);
        // verticalLayout sits on the group, so its default margins come from the style, and only
        // the right one is kept.
        const QMargins m = verticalLayout->contentsMargins();
        verticalLayout->setContentsMargins(0, 0, m.right(), 0);
        horizontalLayout_2 = new QHBoxLayout();
        horizontalLayout_2->setSpacing(0);
        // Unlike m, these come from a layout that has no parent yet and read as 0, so the strip
        // gets no margin of its own.
        const QMargins m2 = horizontalLayout_2->contentsMargins();
        horizontalLayout_2->setContentsMargins(0, m2.top(), m2.right(), m2.bottom());
        widget = new QWidget(group);
        widget->setObjectName(QStringLiteral("widget"));
        widget->setFixedHeight(30);
        widget->setStyleSheet(QStringLiteral("background-color: #e9f3fe;"));
        horizontalLayout = new QHBoxLayout(widget);
        horizontalLayout->setSpacing(0);
        horizontalLayout->setContentsMargins(9, 0, 10, 0);
        const QFont obFont = QFont(QStringLiteral("Segoe UI"), 10);
        checkBox_Date = new QCheckBox(widget);
        checkBox_Date->setObjectName(QStringLiteral("checkBox_Date"));
        checkBox_Date->setFont(obFont);
        checkBox_Date->setStyleSheet(QStringLiteral("color: rgb(97, 108, 114);"));
        horizontalLayout->addWidget(checkBox_Date);
        label_DateNum_2 = new QLabel(widget);
        label_DateNum_2->setObjectName(QStringLiteral("label_DateNum_2"));
        label_DateNum_2->setFont(obFont);
        label_DateNum_2->setStyleSheet(QStringLiteral("color: #787878;"));
        horizontalLayout->addWidget(label_DateNum_2);
        // Pushes label_DateNum to the right end and keeps label_DateNum_2 next to the check box.
        horizontalLayout->addStretch();
        label_DateNum = new QLabel(widget);
        label_DateNum->setObjectName(QStringLiteral("label_DateNum"));
        label_DateNum->setFont(obFont);
        label_DateNum->setStyleSheet(QStringLiteral("color: rgb(97, 108, 114);"));
        horizontalLayout->addWidget(label_DateNum);
        horizontalLayout_2->addWidget(widget);
        verticalLayout->addLayout(horizontalLayout_2);
        widget_2 = new QWidget(group);
        widget_2->setObjectName(QStringLiteral("widget_2"));
        // With the left margin of 10 set below, at least 690 pixels remain for the cells.
        widget_2->setMinimumWidth(700);
        gridLayout = new QGridLayout(widget_2);
        gridLayout->setSpacing(0);
        gridLayout->setContentsMargins(10, 10, 0, 0);
        verticalLayout->addWidget(widget_2);
        // Collects spare height under the grid, so that a group with few rows keeps them directly
        // below the header.
        verticalLayout->addStretch();
        retranslateUi(group);
    }

    // A repeat call writes the sample texts over any that were set since.
    void retranslateUi(QWidget* group)
    {
        auto tr = [](const char* text) {
            return QCoreApplication::translate("ImagePreviewControls", text);
        };
        group->setWindowTitle(tr("ImagePreviewControls"));
        checkBox_Date->setText(tr("CheckBox"));
        label_DateNum_2->setText(tr("TextLabel"));
        label_DateNum->setText(tr("TextLabel"));
    }
};
