/*
 * Builds the page shown while a device is being filled: a progress band with a Stop button at the
 * top, a device picture with a percentage beside two warnings in the middle, and a foot with a
 * note. The band, the dividing line and the foot come from the eraseparts helpers, while the
 * middle part is put together here, with note making each warning row. setupUi must run before any
 * of the public pointers is used. The page shows start values such as "0 %"; updating them is left
 * to the code that owns the page.
 */
#pragma once

#include "CSkin.h"
#include "ErasePageParts.h"
#include "KZCustomNOButton.h"
#include "KZProgressBarGif.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>

// Widget tree of FillDataProcessView.
class Ui_FillDataProcessView {
public:
    // Unset until setupUi runs; some are filled in by the eraseparts helpers, which take the
    // pointers by reference.
    QLabel* labelImageMini_2;
    QLabel* labelInfo_2;
    KZProgressBarGif* widgetPro_2;
    KZCustomNOButton* pushButton_stop;
    QLabel* label_2;
    QWidget* widget_3;
    QWidget* widget_4;
    QWidget* widgetBackground;
    QLabel* label_image;
    QLabel* label_percent;
    QWidget* widget_5;
    QLabel* label_image1;
    QLabel* label_warnning1;
    QLabel* label_image2;
    QLabel* label_warnning2;
    QLabel* label;
    QWidget* widgetFoot;
    QLabel* labelNotePng;
    QLabel* labelNoteText;

    void setupUi(QWidget* page)
    {
        page->setObjectName(QStringLiteral("FillDataProcessView"));
        page->resize(872, 640);
        QVBoxLayout* column = new QVBoxLayout(page);

        // Sets the four pointers passed at the end. It has to come before the texts below, which
        // already use labelInfo_2 and pushButton_stop.
        eraseparts::BuildProgressBand(page, column, 94, QSize(21, 42), QSize(60, 24),
            labelImageMini_2, labelInfo_2, widgetPro_2, pushButton_stop);
        label_2 = eraseparts::BuildRule(page, "label_2", "rgb(232,232,232)");
        column->addWidget(label_2);

        widget_3 = new QWidget(page);
        widget_3->setObjectName(QStringLiteral("widget_3"));
        QHBoxLayout* middle = new QHBoxLayout(widget_3);
        widget_4 = new QWidget(widget_3);
        widget_4->setObjectName(QStringLiteral("widget_4"));
        widget_4->setFixedWidth(180);
        widgetBackground = new QWidget(widget_4);
        widgetBackground->setObjectName(QStringLiteral("widgetBackground"));
        // widget_4 has no layout, so its content is placed by hand: 6 + 167 leaves 7 of the 180
        // pixels on the right.
        widgetBackground->setGeometry(6, 0, 167, 319);
        // A widget without a layout gives its parent no useful size hint. Without this minimum the
        // row could shrink and cut off the picture.
        widget_4->setMinimumHeight(319);
        label_image = new QLabel(widgetBackground);
        label_image->setObjectName(QStringLiteral("label_image"));
        // Leaves an even border of 9 inside the background: 9 + 149 + 9 = 167 across and 9 + 301 +
        // 9 = 319 down.
        label_image->setGeometry(9, 9, 149, 301);
        label_percent = new QLabel(widgetBackground);
        label_percent->setObjectName(QStringLiteral("label_percent"));
        // Lies over the picture, near its middle. It is created after label_image, and later
        // siblings are stacked on top.
        label_percent->setGeometry(9, 140, 149, 30);
        label_percent->setAlignment(Qt::AlignCenter);
        label_percent->setStyleSheet(QStringLiteral("color: rgb(41,144,255);"));
        middle->addStretch();
        middle->addWidget(widget_4);
        middle->addSpacing(30);

        widget_5 = new QWidget(widget_3);
        widget_5->setObjectName(QStringLiteral("widget_5"));
        QVBoxLayout* notes = new QVBoxLayout(widget_5);
        notes->addStretch();
        notes->addLayout(
            note(widget_5, label_image1, "label_image1", label_warnning1, "label_warnning1"));
        notes->addLayout(
            note(widget_5, label_image2, "label_image2", label_warnning2, "label_warnning2"));
        notes->addStretch();
        // The fixed width tells the long first warning where to wrap; the short second one stays
        // on a single line.
        label_warnning1->setFixedWidth(420);
        label_warnning1->setWordWrap(true);
        middle->addWidget(widget_5);
        middle->addStretch();
        // The stretch factor of 1 gives the spare height to the middle part, so the band and the
        // foot keep theirs.
        column->addWidget(widget_3, 1);

        widgetFoot
            = eraseparts::AddRuledFoot(page, column, "label", label, labelNotePng, labelNoteText);
        labelNotePng->setScaledContents(true);

        // The trailing spaces belong to the translation key and must stay as they are in the
        // translation files.
        labelInfo_2->setText(tr("Start unrecoverable erasing...               "));
        pushButton_stop->setText(tr("Stop"));
        label_percent->setText(tr("0 %"));
        label_warnning1->setText(
            tr("1. You may see a \"Storage Almost Full\" prompt on the device. "
               "Please don't worry, tap \u201cDone\u201d to continue."));
        label_warnning2->setText(tr("2. Please don't disconnect the device."));
    }

private:
    static QString tr(const char* pszText)
    {
        return QCoreApplication::translate("FillDataProcessView", pszText);
    }

    // Makes one row of icon and text and stores both widgets through the reference parameters. The
    // returned layout has no parent yet, so the caller must add it to a layout.
    static QHBoxLayout* note(
        QWidget* parent, QLabel*& icon, const char* pszIcon, QLabel*& text, const char* pszText)
    {
        QHBoxLayout* row = new QHBoxLayout();
        icon = new QLabel(parent);
        icon->setObjectName(QLatin1String(pszIcon));
        icon->setFixedSize(20, 18);
        icon->setScaledContents(true);
        text = new QLabel(parent);
        text->setObjectName(QLatin1String(pszText));
        // Keeps the icon beside the first line when the text wraps.
        row->addWidget(icon, 0, Qt::AlignTop);
        row->addWidget(text);
        return row;
    }
};
