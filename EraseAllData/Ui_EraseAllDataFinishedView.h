/*
 * Builds the page that reports success: a picture, the result line, a note with its icon and the
 * Done button, stacked in one centred column. setupUi does everything in one call, texts included,
 * and there is no separate step for a language change. The widgets belong to the page, and the
 * pointers are valid only after setupUi.
 */
#pragma once

#include "CSkin.h"
#include "KZStyleButton.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>

// Widget tree of EraseAllDataFinishedView.
class Ui_EraseAllDataFinishedView {
public:
    QLabel* label_image;
    QLabel* label_row1;
    QLabel* labelNoteIcon;
    QLabel* labelNoteText;
    KZStyleButton* pushButton_done;

    void setupUi(QWidget* page)
    {
        page->setObjectName(QStringLiteral("EraseAllDataFinishedView"));
        QVBoxLayout* column = new QVBoxLayout(page);
        column->setContentsMargins(0, 75, 0, 0);
        // With no automatic spacing, each gap in the column is one of the explicit addSpacing
        // calls: 20 below the picture, 10 above the note and 60 below it.
        column->setSpacing(0);

        label_image = new QLabel(page);
        label_image->setObjectName(QStringLiteral("label_image"));
        column->addLayout(centred(label_image));
        column->addSpacing(20);

        label_row1 = new QLabel(page);
        label_row1->setObjectName(QStringLiteral("label_row1"));
        label_row1->setFont(gSkin.GetFontStyle(CSkin::FS_24PX));
        label_row1->setStyleSheet(QStringLiteral("color: #484848;"));
        column->addLayout(centred(label_row1));

        QHBoxLayout* note = new QHBoxLayout();
        note->setSpacing(10);
        labelNoteIcon = new QLabel(page);
        labelNoteIcon->setObjectName(QStringLiteral("labelNoteIcon"));
        labelNoteIcon->setFixedSize(16, 16);
        labelNoteText = new QLabel(page);
        labelNoteText->setObjectName(QStringLiteral("labelNoteText"));
        labelNoteText->setAlignment(Qt::AlignCenter);
        labelNoteText->setFont(gSkin.GetFontStyle(CSkin::FS_15PX));
        // Icon and text are centred as a pair by a stretch on either side. centred() takes a
        // single widget, so this row is built by hand.
        note->addStretch();
        note->addWidget(labelNoteIcon);
        note->addWidget(labelNoteText);
        note->addStretch();
        column->addSpacing(10);
        column->addLayout(note);
        column->addSpacing(60);

        pushButton_done = new KZStyleButton(page);
        pushButton_done->setObjectName(QStringLiteral("pushButton_done"));
        pushButton_done->setFixedSize(120, 31);
        pushButton_done->setFont(gSkin.GetFontStyle(CSkin::FS_15PX));
        column->addLayout(centred(pushButton_done));
        // Collects the spare height below the button and keeps the rows at their distances from
        // the top.
        column->addStretch();

        // A starting text; the view can replace it later, as the model does through setLabelText.
        label_row1->setText(tr("All the data has been erased."));
        labelNoteText->setText(tr("Please set up your device to access it."));
        pushButton_done->setText(tr("Done"));
    }

private:
    static QString tr(const char* pszText)
    {
        return QCoreApplication::translate("EraseAllDataFinishedView", pszText);
    }

    // Puts equal stretches on both sides, so the widget keeps its own width in the middle. The row
    // has no parent until the caller adds it to the column, which then owns it.
    static QHBoxLayout* centred(QWidget* pWidget)
    {
        QHBoxLayout* row = new QHBoxLayout();
        row->addStretch();
        row->addWidget(pWidget);
        row->addStretch();
        return row;
    }
};
