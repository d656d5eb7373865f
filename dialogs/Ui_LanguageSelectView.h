/*
 * Builds the widgets of the language dialog: a title strip, a heading with a combo box under it, a
 * second heading with a note under it, and a row with two buttons. setupUi() creates the tree and
 * ends by calling retranslateUi(), which holds the fixed texts so that they can be set again
 * later. Two helpers cover the pieces that occur twice, the headings and the buttons. The entries
 * of comboBox and the text of label_3 are left to the caller.
 */
#pragma once

#include "KZCustomNOButton.h"
#include "KZStyleComboBox.h"
#include "KZStyleWidgetTitle.h"

#include <QCoreApplication>
#include <QDialog>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpacerItem>
#include <QVBoxLayout>

// Widget tree of LanguageSelectView.
class Ui_LanguageSelectView {
public:
    // Not set until setupUi() has run. Deleting the dialog deletes the widgets as well, through
    // Qt's parent ownership.
    QVBoxLayout* verticalLayout_2;
    KZStyleWidgetTitle* widget_2;
    QWidget* widget;
    QVBoxLayout* verticalLayout;
    QFrame* frame;
    QHBoxLayout* horizontalLayout;
    QLabel* label;
    QLabel* label_6;
    QWidget* widget_5;
    QHBoxLayout* horizontalLayout_3;
    KZStyleComboBox* comboBox;
    QWidget* widget_4;
    QHBoxLayout* horizontalLayout_5;
    QLabel* label_4;
    QLabel* label_5;
    QLabel* label_3;
    QFrame* frame_2;
    QHBoxLayout* horizontalLayout_2;
    KZCustomNOButton* pushButtonOk;
    KZCustomNOButton* pushButtonCancel;

    void setupUi(QDialog* dialog)
    {
        dialog->setObjectName(QStringLiteral("LanguageSelectView"));
        dialog->setFixedSize(500, 270);
        dialog->setWindowTitle(QStringLiteral("LanguageSelectView"));
        verticalLayout_2 = new QVBoxLayout(dialog);
        verticalLayout_2->setSpacing(0);
        // With these margins, the title strip and the body's own margins, the rows get 500 - 10 -
        // 80 = 410 pixels in width and 270 - 10 - 35 - 48 = 177 in height, spacing included. The
        // dialog is fixed in size, so anything added must fit into that.
        verticalLayout_2->setContentsMargins(5, 5, 5, 5);

        widget_2 = new KZStyleWidgetTitle(dialog);
        widget_2->setObjectName(QStringLiteral("widget_2"));
        widget_2->setFixedHeight(35);
        verticalLayout_2->addWidget(widget_2);

        widget = new QWidget(dialog);
        widget->setObjectName(QStringLiteral("widget"));
        // The selector limits the white background to the object named "widget". Without it the
        // rule would be inherited by the children and affect the combo box and the buttons too.
        widget->setStyleSheet(QStringLiteral("#widget{background-color: rgb(255, 255, 255);}"));
        verticalLayout = new QVBoxLayout(widget);
        verticalLayout->setSpacing(10);
        verticalLayout->setContentsMargins(40, 24, 40, 24);
        verticalLayout_2->addWidget(widget);

        frame = new QFrame(widget);
        frame->setObjectName(QStringLiteral("frame"));
        horizontalLayout = new QHBoxLayout(frame);
        // Returns the caption and stores the line through the pointer, so this one call sets both
        // label and label_6.
        label = addHeading(frame, horizontalLayout, QStringLiteral("label"), &label_6,
            QStringLiteral("label_6"), 6);
        verticalLayout->addWidget(frame);

        widget_5 = new QWidget(widget);
        widget_5->setObjectName(QStringLiteral("widget_5"));
        widget_5->setMinimumHeight(35);
        horizontalLayout_3 = new QHBoxLayout(widget_5);
        horizontalLayout_3->setSpacing(6);
        horizontalLayout_3->setContentsMargins(0, 6, 0, 12);
        comboBox = new KZStyleComboBox(widget_5);
        comboBox->setObjectName(QStringLiteral("comboBox"));
        comboBox->setFixedSize(150, 25);
        horizontalLayout_3->addWidget(comboBox);
        // Absorbs the free width, so the combo box stays at the left.
        horizontalLayout_3->addItem(
            new QSpacerItem(184, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
        verticalLayout->addWidget(widget_5);

        widget_4 = new QWidget(widget);
        widget_4->setObjectName(QStringLiteral("widget_4"));
        horizontalLayout_5 = new QHBoxLayout(widget_4);
        label_4 = addHeading(widget_4, horizontalLayout_5, QStringLiteral("label_4"), &label_5,
            QStringLiteral("label_5"), 10);
        verticalLayout->addWidget(widget_4);

        label_3 = new QLabel(widget);
        label_3->setObjectName(QStringLiteral("label_3"));
        label_3->setMinimumWidth(370);
        label_3->setStyleSheet(QStringLiteral("color: #787878;"));
        // Aligned to the top, so a short note starts directly under its heading even if the label
        // is given more height.
        label_3->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        label_3->setWordWrap(true);
        label_3->setFont(QFont(QStringLiteral("Segoe UI"), 10));
        verticalLayout->addWidget(label_3);

        frame_2 = new QFrame(widget);
        frame_2->setObjectName(QStringLiteral("frame_2"));
        frame_2->setFixedHeight(30);
        horizontalLayout_2 = new QHBoxLayout(frame_2);
        horizontalLayout_2->setSpacing(16);
        horizontalLayout_2->setContentsMargins(0, 0, 0, 0);
        // Must be added before the buttons to push them to the right. They use 90 + 16 + 90 = 196
        // of the 410 pixels, and the spacer takes the remaining 214.
        horizontalLayout_2->addItem(
            new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
        // The order of the calls is the order on screen, so OK stands to the left of Cancel.
        pushButtonOk = addButton(frame_2, QStringLiteral("pushButtonOk"));
        pushButtonCancel = addButton(frame_2, QStringLiteral("pushButtonCancel"));
        verticalLayout->addWidget(frame_2);

        // Has to come last, since it writes to labels and buttons created above.
        retranslateUi();
    }

    // May be called again after a change of language, but not before setupUi(). It covers just
    // these four texts, so whatever the caller put into comboBox and label_3 must be renewed
    // separately.
    void retranslateUi()
    {
        label->setText(tr("Please select a language"));
        label_4->setText(tr("Notice"));
        pushButtonOk->setText(tr("OK"));
        pushButtonCancel->setText(tr("Cancel"));
    }

private:
    static QString tr(const char* text)
    {
        // The lookup happens at the time of the call, which is why calling retranslateUi() again
        // picks up a newly installed translator.
        return QCoreApplication::translate("LanguageSelectView", text);
    }

    // A bold caption followed by a stretched rule line.
    static QLabel* addHeading(QWidget* parent, QHBoxLayout* row, const QString& name, QLabel** rule,
        const QString& ruleName, int spacing)
    {
        // Overrides the row's spacing and margins, so setting them before the call has no effect.
        row->setSpacing(spacing);
        row->setContentsMargins(0, 0, 0, 0);
        QLabel* caption = new QLabel(parent);
        caption->setObjectName(name);
        caption->setStyleSheet(QStringLiteral("color: #484848;"));
        QFont font(QStringLiteral("Segoe UI"), 11);
        font.setBold(true);
        caption->setFont(font);
        row->addWidget(caption);
        *rule = new QLabel(parent);
        (*rule)->setObjectName(ruleName);
        (*rule)->setFixedHeight(1);
        (*rule)->setStyleSheet(QStringLiteral("background-color: #e6e6e6;"));
        // The stretch of 1 gives the line the width the caption does not need: a caption of 150
        // pixels with a spacing of 6 would leave 410 - 156 = 254.
        row->addWidget(*rule, 1);
        return caption;
    }

    // Appends to horizontalLayout_2 whatever the parent is, so that layout must have been created
    // and should belong to the same parent.
    KZCustomNOButton* addButton(QWidget* parent, const QString& name)
    {
        KZCustomNOButton* button = new KZCustomNOButton(parent);
        button->setObjectName(name);
        button->setFixedSize(90, 30);
        button->setFlat(true);
        button->setFont(QFont(QStringLiteral("Segoe UI"), 10));
        button->setStyleSheet(QStringLiteral("color: rgb(116, 209, 65);"));
        horizontalLayout_2->addWidget(button);
        return button;
    }
};
