/*
 * Builds a confirmation page in a grid of one column: picture, heading, three notes, a line with a
 * link, a prompt to type a word, and a row of two buttons under a thin rule. setupUi adds the rows
 * from top to bottom with a running counter and then calls retranslateUi for the texts. No signal
 * is connected here, so reacting to the buttons, the link and the typed word is up to the code
 * that uses the page.
 */
#pragma once

#include "KZCustomNOButton.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>
#include <QWidget>

// Widget tree of EraseSafeConfirm.
class Ui_EraseSafeConfirm {
public:
    QGridLayout* gridLayout;
    QLabel* label_BigImage;
    QLabel* label_erase_decription;
    QLabel* label_first_description;
    QLabel* label_second_description;
    QLabel* label_third_description;
    QLabel* label_security_level;
    QLabel* label_level_link;
    QLabel* label_5;
    QLabel* label_delete_3;
    QLabel* label_6;
    QLineEdit* lineEdit;
    QLabel* label_7;
    KZCustomNOButton* CancelBtn;
    KZCustomNOButton* EraseNowBtn;

    void setupUi(QWidget* page)
    {
        page->setObjectName(QStringLiteral("EraseSafeConfirm"));
        page->resize(756, 598);
        gridLayout = new QGridLayout(page);
        gridLayout->setContentsMargins(0, 83, 0, 31);
        gridLayout->setVerticalSpacing(16);
        int row = 0;

        label_BigImage = new QLabel(page);
        label_BigImage->setObjectName(QStringLiteral("label_BigImage"));
        label_BigImage->setMinimumSize(90, 90);
        label_BigImage->setAlignment(Qt::AlignCenter);
        gridLayout->addWidget(label_BigImage, row++, 0, Qt::AlignHCenter);
        label_erase_decription = new QLabel(page);
        label_erase_decription->setObjectName(QStringLiteral("label_erase_decription"));
        label_erase_decription->setAlignment(Qt::AlignCenter);
        label_erase_decription->setStyleSheet(QStringLiteral("color: rgb(72, 72, 72);"));
        gridLayout->addWidget(label_erase_decription, row++, 0, Qt::AlignHCenter);

        QVBoxLayout* notes = new QVBoxLayout();
        notes->setSpacing(6);
        // Creates one note, stores it through the reference and appends it, so the notes appear in
        // the order of the calls.
        auto note = [&](QLabel*& label, const char* name, bool wrap) {
            label = new QLabel(page);
            label->setObjectName(QLatin1String(name));
            // The shared minimum width gives the notes a common left edge although the block is
            // centred. At the initial width of 756 it leaves 16 pixels, 8 on each side.
            label->setMinimumWidth(740);
            label->setWordWrap(wrap);
            label->setStyleSheet(QStringLiteral("color: rgb(97, 108, 114);"));
            notes->addWidget(label);
        };
        note(label_first_description, "label_first_description", false);
        // This is the one note that may wrap; the other two stay on a single line.
        note(label_second_description, "label_second_description", true);
        note(label_third_description, "label_third_description", false);
        QHBoxLayout* notesRow = new QHBoxLayout();
        notesRow->addStretch();
        notesRow->addLayout(notes);
        notesRow->addStretch();
        gridLayout->addLayout(notesRow, row++, 0);

        QHBoxLayout* level = new QHBoxLayout();
        level->setSpacing(4);
        // The stretches at both ends of this row, and of the prompt row below, keep the contents
        // centred.
        level->addStretch();
        label_security_level = new QLabel(page);
        label_security_level->setObjectName(QStringLiteral("label_security_level"));
        label_level_link = new QLabel(page);
        label_level_link->setObjectName(QStringLiteral("label_level_link"));
        // Fixing the format makes an anchor tag show as a link. A click then emits linkActivated;
        // QLabel opens nothing by itself, since openExternalLinks is off by default.
        label_level_link->setTextFormat(Qt::RichText);
        label_level_link->setTextInteractionFlags(Qt::LinksAccessibleByMouse);
        label_level_link->setCursor(Qt::PointingHandCursor);
        level->addWidget(label_security_level);
        level->addWidget(label_level_link);
        level->addStretch();
        gridLayout->addLayout(level, row++, 0);

        QHBoxLayout* prompt = new QHBoxLayout();
        prompt->setSpacing(4);
        prompt->addStretch();
        label_5 = new QLabel(page);
        label_5->setObjectName(QStringLiteral("label_5"));
        // The word has a label of its own so that it can be coloured apart from the text around
        // it.
        label_delete_3 = new QLabel(page);
        label_delete_3->setObjectName(QStringLiteral("label_delete_3"));
        label_delete_3->setStyleSheet(QStringLiteral("color: rgb(65, 153, 248);"));
        label_6 = new QLabel(page);
        label_6->setObjectName(QStringLiteral("label_6"));
        lineEdit = new QLineEdit(page);
        lineEdit->setObjectName(QStringLiteral("lineEdit"));
        lineEdit->setMaximumWidth(140);
        prompt->addWidget(label_5);
        prompt->addWidget(label_delete_3);
        prompt->addWidget(label_6);
        prompt->addWidget(lineEdit);
        prompt->addStretch();
        gridLayout->addLayout(prompt, row++, 0);
        // Gives an empty row the grid's only stretch, which pushes the rule and the buttons to the
        // bottom. The counter has to advance here too, or the rule would land in the stretching
        // row.
        gridLayout->setRowStretch(row++, 1);

        label_7 = new QLabel(page);
        label_7->setObjectName(QStringLiteral("label_7"));
        label_7->setFixedHeight(1);
        label_7->setStyleSheet(QStringLiteral("background-color: rgb(232, 232, 232);"));
        gridLayout->addWidget(label_7, row++, 0);

        QHBoxLayout* buttons = new QHBoxLayout();
        buttons->setContentsMargins(50, 0, 50, 0);
        CancelBtn = new KZCustomNOButton(page);
        CancelBtn->setObjectName(QStringLiteral("CancelBtn"));
        CancelBtn->setFixedSize(110, 30);
        EraseNowBtn = new KZCustomNOButton(page);
        EraseNowBtn->setObjectName(QStringLiteral("EraseNowBtn"));
        EraseNowBtn->setFixedWidth(120);
        EraseNowBtn->setMinimumHeight(21);
        EraseNowBtn->setMaximumHeight(31);
        buttons->addWidget(CancelBtn);
        // Holds the buttons at opposite ends, each 50 pixels from the page's edge because of the
        // row's margins.
        buttons->addStretch();
        buttons->addWidget(EraseNowBtn);
        gridLayout->addLayout(buttons, row++, 0);

        retranslateUi(page);
    }

    void retranslateUi(QWidget*)
    {
        // Binds the translation context once. Context and exact source text form the key, so even
        // the leading spaces of the Back text count.
        auto tr = [](const char* text) {
            return QCoreApplication::translate("EraseSafeConfirm", text);
        };
        // Setting text on a QLabel removes its pixmap, so if a picture has been set, it has to be
        // set again after each later call.
        label_BigImage->setText(tr("bigImage"));
        label_erase_decription->setText(tr("Erase Deleted Files"));
        label_first_description->setText(
            tr("1. Please close all background apps, such as Music, Navigation, etc."));
        label_second_description->setText(tr(
            "2. If there are any apps updating on the device, please wait for them to complete."));
        label_third_description->setText(
            tr("3. Please make sure you have backed up any needed data."));
        label_security_level->setText(tr("Security Level:"));
        label_5->setText(tr("Please type"));
        // The word is translated like the rest, so code that checks what was typed into lineEdit
        // has to agree with the translation shown.
        label_delete_3->setText(tr("'delete'"));
        label_6->setText(tr("to confirm."));
        CancelBtn->setText(tr("      Back"));
        EraseNowBtn->setText(tr("Erase Now"));
    }
};
