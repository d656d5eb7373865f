/*
 * Builds the page shown while no device is connected: texts and a help link on the left, a picture
 * label on the right. setupUi() creates the widgets under the given page, nests the left rows in a
 * vertical layout and calls retranslateUi() last, since that writes to the finished labels. The
 * texts are rich text with their own colours, which take precedence over the colours from the
 * style sheets.
 */
#pragma once

#include "CSkin.h"
#include "KZDrawLabel.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>

// Widget tree of DevConnectNullView.
class Ui_DevConnectNullView {
public:
    // Set by setupUi() and owned by the page through Qt's parent chain, so they are invalid once
    // the page is gone.
    QHBoxLayout* horizontalLayout;
    QLabel* label;
    QLabel* label_2;
    QLabel* label_3;
    KZDrawLabel* labelImageMini;
    QLabel* labelLink;
    QLabel* label_img;

    void setupUi(QWidget* page)
    {
        page->setObjectName(QStringLiteral("DevConnectNullView"));
        horizontalLayout = new QHBoxLayout(page);
        horizontalLayout->setContentsMargins(60, 120, 0, 0);

        QVBoxLayout* left = new QVBoxLayout();
        QFont avenir18(QStringLiteral("Avenir"), 18);
        avenir18.setWeight(QFont::Normal);
        label = new QLabel(page);
        label->setObjectName(QStringLiteral("label"));
        label->setFont(avenir18);
        label->setStyleSheet(QStringLiteral("color: rgb(120, 120, 120);"));
        label->setAlignment(Qt::AlignLeading | Qt::AlignLeft | Qt::AlignVCenter);
        label->setFixedHeight(100);
        label->setWordWrap(true);
        // Takes 16 of the fixed 100 pixels at the top, leaving 84 for the wrapped text.
        label->setContentsMargins(0, 16, 0, 0);
        left->addWidget(label);

        // A plain widget wraps the two note labels because a layout alone cannot be given a fixed
        // height.
        QWidget* noteBlock = new QWidget(page);
        noteBlock->setFixedHeight(175);
        QVBoxLayout* note = new QVBoxLayout(noteBlock);
        note->setContentsMargins(0, 0, 0, 0);
        label_2 = new QLabel(noteBlock);
        label_2->setObjectName(QStringLiteral("label_2"));
        label_2->setFont(QFont(QStringLiteral("Avenir"), 14));
        label_3 = new QLabel(noteBlock);
        label_3->setObjectName(QStringLiteral("label_3"));
        label_3->setFont(QFont(QStringLiteral("Avenir"), 14));
        label_3->setWordWrap(true);
        note->addWidget(label_2);
        note->addWidget(label_3);
        note->addStretch();
        left->addWidget(noteBlock);

        QHBoxLayout* linkRow = new QHBoxLayout();
        labelImageMini = new KZDrawLabel(page);
        labelImageMini->setObjectName(QStringLiteral("labelImageMini"));
        labelImageMini->setFixedSize(16, 16);
        labelLink = new QLabel(page);
        labelLink->setObjectName(QStringLiteral("labelLink"));
        labelLink->setFixedHeight(25);
        labelLink->setCursor(Qt::PointingHandCursor);
        // Links react to mouse and keyboard, but the text cannot be selected. External opening is
        // not switched on, so a click emits linkActivated with the link's href.
        labelLink->setTextInteractionFlags(
            Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
        labelLink->setStyleSheet(QStringLiteral("color: rgb(41, 144, 255);"));
        labelLink->setFont(gSkin.GetFontStyle(CSkin::FS_14PX));
        linkRow->addWidget(labelImageMini);
        linkRow->addWidget(labelLink);
        linkRow->addStretch();
        left->addLayout(linkRow);
        left->addStretch();
        // The stretch factor of 1 gives spare width to the texts; the right column stays at 420
        // pixels.
        horizontalLayout->addLayout(left, 1);

        QWidget* right = new QWidget(page);
        right->setFixedWidth(420);
        QVBoxLayout* rightLayout = new QVBoxLayout(right);
        label_img = new QLabel(right);
        label_img->setObjectName(QStringLiteral("label_img"));
        label_img->setFixedSize(150, 364);
        // A pixmap is stretched to the full 150 x 364 pixels whatever its proportions, so one with
        // another aspect ratio looks distorted.
        label_img->setScaledContents(true);
        label_img->setAttribute(Qt::WA_TranslucentBackground);
        // Centring the 150-pixel label in the 420-pixel column leaves about 135 pixels on either
        // side.
        rightLayout->addWidget(label_img, 0, Qt::AlignHCenter | Qt::AlignTop);
        rightLayout->addStretch();
        horizontalLayout->addWidget(right);

        retranslateUi(page);
    }

    // May be called again after a language change. The markup is part of the translation key, so
    // even a changed colour in it needs matching translation entries.
    void retranslateUi(QWidget*)
    {
        label->setText(QCoreApplication::translate("DevConnectNullView",
            "<html><head/><body><p><span style=\"color:#484848;\">Please Connect Your iOS Device "
            "to PC</span></p></body></html>"));
        label_2->setText(QCoreApplication::translate("DevConnectNullView",
            "<html><head/><body><p><span style=\"text-decoration: none; "
            "color:#484848;\">Note:</span></p></body></html>"));
        label_3->setText(QCoreApplication::translate("DevConnectNullView",
            "<html><head/><body><p><span style=\"text-decoration: none; color:#787878;\">1. Enter "
            "passcode to unlock your device after you connect it to computer.<br>2. Please check "
            "the USB connection.</span></p></body></html>"));
        // The href "11" is the string linkActivated passes on, so a slot that compares it has to
        // change along with it. The colour #2990ff equals the rgb(41, 144, 255) of the style
        // sheet, and the 15pt size here overrides the label's font size.
        labelLink->setText(QCoreApplication::translate("DevConnectNullView",
            "<html><head/><body><p><a href=\"11\"><span style=\" font-size:15pt; "
            "font-weight:100; text-decoration: none; color:#2990ff;\">Is your iDevice not being "
            "recognized?</span></a></p></body></html>"));
    }
};
