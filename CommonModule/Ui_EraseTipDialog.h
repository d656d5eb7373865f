/*
 * Lays out a small dialog: a title strip above a white panel that holds a picture, four text
 * labels and two buttons. setupUi allocates the whole tree, stores the pointers in public members
 * for the code that owns the dialog, and ends by calling retranslateUi to fill in the texts. The
 * members have no initial values, so none may be read before setupUi has run. Qt's parent links
 * own the widgets and layouts, so the pointers become invalid once the dialog is destroyed.
 */
#pragma once

#include "KZCustomNOButton.h"
#include "KZStyleWidgetTitle.h"

#include <QCoreApplication>
#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>

// Widget tree of EraseTipDialog.
class Ui_EraseTipDialog {
public:
    QVBoxLayout* verticalLayout;
    KZStyleWidgetTitle* widget_title;
    QWidget* widget_content;
    QHBoxLayout* contentLayout;
    QLabel* label_image;
    QVBoxLayout* textLayout;
    QLabel* label;
    QLabel* label_text;
    QLabel* label_link_findmyiphone;
    QLabel* label_link_encrypt;
    QHBoxLayout* buttonLayout;
    KZCustomNOButton* pushButton_continue;
    KZCustomNOButton* pushButton_tryAgain;

    void setupUi(QDialog* dialog)
    {
        dialog->setObjectName(QStringLiteral("EraseTipDialog"));
        dialog->resize(540, 235);
        dialog->setMinimumSize(500, 210);
        dialog->setMaximumSize(700, 270);
        verticalLayout = new QVBoxLayout(dialog);
        // Vertically the fixed parts take 30 for the title, 185 for the panel and 10 for this
        // bottom margin, 225 in total against a starting height of 235.
        verticalLayout->setContentsMargins(5, 0, 5, 10);
        verticalLayout->setSpacing(0);
        widget_title = new KZStyleWidgetTitle(dialog);
        widget_title->setObjectName(QStringLiteral("widget_title"));
        widget_title->setFixedHeight(30);
        verticalLayout->addWidget(widget_title);

        widget_content = new QWidget(dialog);
        widget_content->setObjectName(QStringLiteral("widget_content"));
        widget_content->setFixedHeight(185);
        // A style sheet without a selector also applies to child widgets, so the labels inside get
        // the white background and need to add only their own text colour.
        widget_content->setStyleSheet(QStringLiteral("background-color: white;"));
        contentLayout = new QHBoxLayout(widget_content);
        contentLayout->setSpacing(10);
        contentLayout->addSpacing(20);
        label_image = new QLabel(widget_content);
        label_image->setObjectName(QStringLiteral("label_image"));
        contentLayout->addWidget(label_image);
        // Nested layouts start without a parent and are adopted by addLayout. The labels still
        // name widget_content as parent, because a layout arranges widgets but does not own them.
        textLayout = new QVBoxLayout();
        label = new QLabel(widget_content);
        label->setObjectName(QStringLiteral("label"));
        label->setStyleSheet(QStringLiteral("color: rgb(41, 144, 255);"));
        label_text = new QLabel(widget_content);
        label_text->setObjectName(QStringLiteral("label_text"));
        label_text->setMinimumWidth(200);
        label_text->setWordWrap(true);
        label_link_findmyiphone = new QLabel(widget_content);
        label_link_findmyiphone->setObjectName(QStringLiteral("label_link_findmyiphone"));
        label_link_findmyiphone->setWordWrap(true);
        label_link_encrypt = new QLabel(widget_content);
        label_link_encrypt->setObjectName(QStringLiteral("label_link_encrypt"));
        label_link_encrypt->setWordWrap(true);
        textLayout->addWidget(label);
        textLayout->addWidget(label_text);
        textLayout->addWidget(label_link_findmyiphone);
        textLayout->addWidget(label_link_encrypt);
        buttonLayout = new QHBoxLayout();
        buttonLayout->addStretch();
        pushButton_continue = new KZCustomNOButton(widget_content);
        pushButton_continue->setObjectName(QStringLiteral("pushButton_continue"));
        pushButton_continue->setFixedSize(90, 30);
        pushButton_tryAgain = new KZCustomNOButton(widget_content);
        pushButton_tryAgain->setObjectName(QStringLiteral("pushButton_tryAgain"));
        pushButton_tryAgain->setFixedSize(90, 30);
        buttonLayout->addWidget(pushButton_continue);
        buttonLayout->addWidget(pushButton_tryAgain);
        buttonLayout->addStretch();
        textLayout->addLayout(buttonLayout);
        contentLayout->addLayout(textLayout, 1);
        verticalLayout->addWidget(widget_content);

        retranslateUi(dialog);
    }

    void retranslateUi(QDialog* dialog)
    {
        dialog->setWindowTitle(QCoreApplication::translate("EraseTipDialog", "EraseTipDialog"));
        // These label texts are untranslated placeholders. Calling this method again, for instance
        // after a language change, puts them back over whatever the dialog has set since.
        label_image->setText(QStringLiteral("Image"));
        label->setText(QStringLiteral("title"));
        label_text->setText(QStringLiteral("text"));
        label_link_findmyiphone->setText(QStringLiteral("link1"));
        label_link_encrypt->setText(QStringLiteral("link2"));
        pushButton_continue->setText(QCoreApplication::translate("EraseTipDialog", "Continue"));
        pushButton_tryAgain->setText(QCoreApplication::translate("EraseTipDialog", "Try Again"));
    }
};
