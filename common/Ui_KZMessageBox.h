/*
 * Lays out a message dialog: a title strip above a white panel that holds an icon beside rich text
 * and, below them, a right-aligned row of four buttons. setupUi builds the tree from the outside
 * in and ends with retranslateUi, which sets the window title and the captions. retranslateUi can
 * run again later, but not before setupUi has created the buttons. All four buttons are put in the
 * row, so choosing which of them to show is left to the user of this class.
 */
#pragma once

#include "KZCustomNOButton.h"
#include "KZDrawLabel.h"
#include "KZStyleWidgetTitle.h"

#include <QCoreApplication>
#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpacerItem>
#include <QVBoxLayout>

// Widget tree of KZMessageBox.
class Ui_KZMessageBox {
public:
    QVBoxLayout* verticalLayout;
    KZStyleWidgetTitle* widget;
    QWidget* widget_2;
    QVBoxLayout* verticalLayout_2;
    QHBoxLayout* horizontalLayout_3;
    KZDrawLabel* label_img;
    QLabel* label;
    QHBoxLayout* horizontalLayout;
    KZCustomNOButton* pushButton_yes;
    KZCustomNOButton* pushButton_ok;
    KZCustomNOButton* pushButton_no;
    KZCustomNOButton* pushButton_cancel;

    void setupUi(QDialog* box)
    {
        box->setObjectName(QStringLiteral("KZMessageBox"));
        box->resize(471, 206);
        verticalLayout = new QVBoxLayout(box);
        verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
        verticalLayout->setSpacing(0);
        // Leaves a 5 pixel border of the dialog uncovered; at the initial width of 471 the title
        // strip is 461 wide.
        verticalLayout->setContentsMargins(5, 5, 5, 5);

        widget = new KZStyleWidgetTitle(box);
        widget->setObjectName(QStringLiteral("widget"));
        widget->setFixedHeight(32);
        verticalLayout->addWidget(widget);

        widget_2 = new QWidget(box);
        widget_2->setObjectName(QStringLiteral("widget_2"));
        // The rule has no selector, so it also reaches the children of widget_2 unless they set a
        // background of their own.
        widget_2->setStyleSheet(QStringLiteral("background-color: rgb(255, 255, 255);"));
        verticalLayout_2 = new QVBoxLayout(widget_2);
        verticalLayout_2->setObjectName(QStringLiteral("verticalLayout_2"));
        verticalLayout_2->setSpacing(25);
        verticalLayout_2->setContentsMargins(10, 5, 10, 10);

        horizontalLayout_3 = new QHBoxLayout();
        horizontalLayout_3->setObjectName(QStringLiteral("horizontalLayout_3"));
        horizontalLayout_3->setSpacing(20);
        horizontalLayout_3->setContentsMargins(30, 5, 0, 1);
        label_img = new KZDrawLabel(widget_2);
        label_img->setObjectName(QStringLiteral("label_img"));
        label_img->setFixedSize(38, 38);
        label_img->setScaledContents(true);
        horizontalLayout_3->addWidget(label_img);
        label = new QLabel(widget_2);
        label->setObjectName(QStringLiteral("label"));
        label->setStyleSheet(QStringLiteral("color: rgb(72, 72, 72);"));
        // The text is parsed as HTML whatever it holds, so callers have to escape plain text, as
        // UnsavedFileNotice::Text does.
        label->setTextFormat(Qt::RichText);
        label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        // Wrapping makes the label's height depend on its width; fitText in UnsavedFileNotice.cpp
        // relies on this when it asks the box for heightForWidth.
        label->setWordWrap(true);
        label->setOpenExternalLinks(true);
        horizontalLayout_3->addWidget(label);
        // The stretch of 1 gives spare height to the text, so the button row stays at the bottom.
        verticalLayout_2->addLayout(horizontalLayout_3, 1);

        horizontalLayout = new QHBoxLayout();
        horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
        horizontalLayout->setSpacing(10);
        QMargins m = horizontalLayout->contentsMargins();
        // The right margin of 30 adds to the panel's 10, so the last visible button ends 40 pixels
        // from the panel's edge.
        horizontalLayout->setContentsMargins(m.left(), m.top(), 30, 10);
        horizontalLayout->addItem(
            new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
        // addButton appends to horizontalLayout, so the order of these calls is the order on
        // screen, and the spacer added before them pushes them right.
        pushButton_yes = addButton(widget_2, QStringLiteral("pushButton_yes"));
        pushButton_ok = addButton(widget_2, QStringLiteral("pushButton_ok"));
        pushButton_no = addButton(widget_2, QStringLiteral("pushButton_no"));
        pushButton_cancel = addButton(widget_2, QStringLiteral("pushButton_cancel"));
        verticalLayout_2->addLayout(horizontalLayout);
        verticalLayout->addWidget(widget_2);

        retranslateUi(box);
    }

    void retranslateUi(QDialog* box)
    {
        box->setWindowTitle(QStringLiteral("KZMessageBox"));
        pushButton_yes->setText(QCoreApplication::translate("KZMessageBox", "Yes"));
        pushButton_no->setText(QCoreApplication::translate("KZMessageBox", "NO"));
        pushButton_ok->setText(QCoreApplication::translate("KZMessageBox", "OK"));
        pushButton_cancel->setText(QCoreApplication::translate("KZMessageBox", "Cancel"));
    }

private:
    // Needs horizontalLayout to exist already. The fixed size keeps captions of any length from
    // moving the row: four visible buttons take 4 x 90 + 3 x 10 = 390 pixels.
    KZCustomNOButton* addButton(QWidget* parent, const QString& name)
    {
        KZCustomNOButton* button = new KZCustomNOButton(parent);
        button->setObjectName(name);
        button->setFixedSize(90, 30);
        button->setFlat(true);
        horizontalLayout->addWidget(button);
        return button;
    }
};

namespace Ui {
class KZMessageBox : public Ui_KZMessageBox { };
} // namespace Ui
