/*
 * Builds a page with a progress band on top, a middle row that puts a picture beside two warnings,
 * and a foot with a note, divided by thin rules. The band, the rules and the foot come from the
 * eraseparts helpers, which fill the pointer fields passed to them; the middle row is built here.
 * Those fields can be used just after their helper has run, and retranslateUi comes last because
 * it writes to widgets from both sources.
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

// Widget tree of CompleteEraseView.
class Ui_CompleteEraseView {
public:
    QVBoxLayout* verticalLayout;
    QLabel* labelImageMini_2;
    QLabel* labelInfo_2;
    KZProgressBarGif* widgetPro_2;
    KZCustomNOButton* pushButton_2;
    QWidget* widgetBackground;
    QLabel* label_image;
    QLabel* label;
    QLabel* label_image1;
    QLabel* label_warnning1;
    QLabel* label_image2;
    QLabel* label_warnning2;
    QLabel* labelNotePng;
    QLabel* labelNoteText;

    void setupUi(QWidget* page)
    {
        page->setObjectName(QStringLiteral("CompleteEraseView"));
        verticalLayout = new QVBoxLayout(page);
        verticalLayout->setContentsMargins(0, 0, 0, 0);
        verticalLayout->setSpacing(0);
        eraseparts::BuildProgressBand(page, verticalLayout, 94, QSize(21, 42), QSize(60, 24),
            labelImageMini_2, labelInfo_2, widgetPro_2, pushButton_2);
        // The bar exists only once the band helper has filled widgetPro_2, so the name is given
        // afterwards.
        widgetPro_2->setObjectName(QStringLiteral("widgetPro_2"));
        verticalLayout->addWidget(eraseparts::BuildRule(page, "label_rule1", "rgb(232, 232, 232)"));

        QHBoxLayout* middle = new QHBoxLayout();
        middle->setContentsMargins(60, 20, 40, 20);
        middle->setSpacing(30);
        widgetBackground = new QWidget(page);
        widgetBackground->setObjectName(QStringLiteral("widgetBackground"));
        // Matches the picture plus the layout's margins of 9: 149 + 18 = 167 wide and 301 + 18 =
        // 319 high. Change the three together.
        widgetBackground->setFixedSize(167, 319);
        QVBoxLayout* animation = new QVBoxLayout(widgetBackground);
        animation->setContentsMargins(9, 9, 9, 9);
        label_image = new QLabel(widgetBackground);
        label_image->setObjectName(QStringLiteral("label_image"));
        label_image->setFixedSize(149, 301);
        label_image->setAlignment(Qt::AlignCenter);
        animation->addWidget(label_image);
        // Belongs to widgetBackground but to no layout, so it keeps the geometry set by hand
        // below. Its x of 9 and width of 149 repeat those of label_image and have to follow them
        // if that picture is resized.
        label = new QLabel(widgetBackground);
        label->setObjectName(QStringLiteral("label"));
        label->setAlignment(Qt::AlignCenter);
        label->setStyleSheet(QStringLiteral("color: rgb(41, 144, 255);"));
        // The percent sits over the middle of the animation.
        label->setGeometry(9, 140, 149, 30);
        // Keeps the text in front of label_image, a sibling that covers the same area.
        label->raise();
        QWidget* column = new QWidget(page);
        column->setFixedWidth(180);
        QVBoxLayout* columnLayout = new QVBoxLayout(column);
        columnLayout->setContentsMargins(0, 0, 0, 0);
        columnLayout->addWidget(widgetBackground, 0, Qt::AlignCenter);
        middle->addWidget(column);

        QVBoxLayout* warnings = new QVBoxLayout();
        warnings->setSpacing(20);
        // This stretch and the one after the two warnings share the spare height, which centres
        // the warnings vertically.
        warnings->addStretch();
        // Makes one row of icon and text and stores both widgets through the references, so the
        // fields are set when it returns. Rows appear in the order of the calls.
        auto warning
            = [&](QLabel*& icon, QLabel*& text, const char* iconName, const char* textName) {
                  QHBoxLayout* row = new QHBoxLayout();
                  icon = new QLabel(page);
                  icon->setObjectName(QLatin1String(iconName));
                  icon->setFixedSize(20, 18);
                  text = new QLabel(page);
                  text->setObjectName(QLatin1String(textName));
                  text->setFixedWidth(420);
                  text->setWordWrap(true);
                  text->setStyleSheet(QStringLiteral("color: rgb(97, 108, 114);"));
                  // Top alignment holds the icon at the first line when the text wraps at 420
                  // pixels.
                  row->addWidget(icon, 0, Qt::AlignTop);
                  row->addWidget(text);
                  row->addStretch();
                  warnings->addLayout(row);
              };
        warning(label_image1, label_warnning1, "label_image1", "label_warnning1");
        warning(label_image2, label_warnning2, "label_image2", "label_warnning2");
        warnings->addStretch();
        middle->addLayout(warnings, 1);
        // The middle has the only stretch factor given here, so it takes the extra height of a
        // taller page.
        verticalLayout->addLayout(middle, 1);

        verticalLayout->addWidget(eraseparts::BuildRule(page, "label_rule2", "rgb(232, 232, 232)"));
        verticalLayout->addWidget(eraseparts::BuildNextStepFoot(page, labelNotePng, labelNoteText));
        labelNotePng->setFixedSize(20, 20);

        retranslateUi(page);
    }

    void retranslateUi(QWidget*)
    {
        // The exact source text is the translation key, trailing spaces included; editing them
        // loses the match with existing translations.
        labelInfo_2->setText(QCoreApplication::translate(
            "CompleteEraseView", "Start unrecoverable erasing...               "));
        pushButton_2->setText(QCoreApplication::translate("CompleteEraseView", "Stop"));
        // The text is HTML, which QLabel detects by itself, so &quot; shows as a quotation mark. A
        // translation has to keep valid markup.
        label_warnning1->setText(QCoreApplication::translate("CompleteEraseView",
            "<html><head/><body><p>1. You may get the notice &quot;Storage Almost Full&quot; "
            "prompt on the device. Please don't worry, tap &quot;Done&quot; to "
            "continue.</p></body></html>"));
        label_warnning2->setText(QCoreApplication::translate(
            "CompleteEraseView", "2. Please don't disconnect the device."));
    }
};
