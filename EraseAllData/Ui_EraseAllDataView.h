/*
 * Builds the page that asks the user to type a word before an erase: picture, title, three notes,
 * the security level with a link label, a line edit and a row of two buttons. setupUi puts these
 * into one vertical column and sets the texts last, once the widgets exist. It goes through make
 * for the labels and through tr for the translated texts. The widget pointers are public and hold
 * nothing usable until setupUi has run. Nothing typed is checked here and no signal is connected,
 * so both are left to the user of the class.
 */
#pragma once

#include "CSkin.h"
#include "KZCustomNOButton.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>
#include <QWidget>

// Widget tree of EraseAllDataView.
class Ui_EraseAllDataView {
public:
    // The pointers have no initial value. The widgets are children of the page, which deletes them
    // with itself, so this class must not free them.
    QLabel* label_image;
    QLabel* label_title;
    QLabel* label_text1;
    QLabel* label_text2;
    QLabel* label_text3;
    QLabel* label_level;
    QLabel* label_level_link;
    QLabel* label;
    QLabel* label_delete;
    QLabel* label_3;
    QLineEdit* lineEdit;
    QLabel* label_spe;
    KZCustomNOButton* pushButton_home;
    KZCustomNOButton* pushButton_erase;

    // Meant for one call per page: a second call would create a second set of widgets, and Qt
    // refuses to install another layout on a page that already has one.
    void setupUi(QWidget* page)
    {
        page->setObjectName(QStringLiteral("EraseAllDataView"));
        page->resize(957, 643);
        QVBoxLayout* column = new QVBoxLayout(page);
        // The side margins are zero so that the line above the buttons can run across the whole
        // page; the button row brings its own margins of 60.
        column->setContentsMargins(0, 40, 0, 20);
        column->setSpacing(12);
        label_image = make(page, "label_image");
        label_image->setFixedSize(110, 110);
        label_image->setScaledContents(true);
        column->addWidget(label_image, 0, Qt::AlignHCenter);
        label_title = make(page, "label_title", "color: #484848;", CSkin::FS_28PX);
        column->addWidget(label_title, 0, Qt::AlignHCenter);
        QVBoxLayout* notes = new QVBoxLayout();
        label_text1 = make(page, "label_text1", "color: rgb(76,76,76);", CSkin::FS_14PX);
        label_text2 = make(page, "label_text2", "color: rgb(76,76,76);", CSkin::FS_14PX);
        label_text3 = make(page, "label_text3", "color: rgb(76,76,76);", CSkin::FS_14PX);
        for (QLabel* note : { label_text1, label_text2, label_text3 })
            notes->addWidget(note);
        // The notes share one column and the stretches centre that column as a block. Centring
        // each label alone would give lines of different length different left edges.
        QHBoxLayout* noteRow = new QHBoxLayout();
        noteRow->addStretch();
        noteRow->addLayout(notes);
        noteRow->addStretch();
        column->addLayout(noteRow);

        QHBoxLayout* level = new QHBoxLayout();
        label_level = make(page, "label_level", "color: rgb(76,76,76);", CSkin::FS_16PX_BOLD);
        label_level_link = make(page, "label_level_link", nullptr, CSkin::FS_15PX_BOLD);
        label_level_link->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        // With the format fixed to rich text, an anchor put into this label is drawn as a link,
        // and the mouse flag makes it clickable. The text set below holds no anchor.
        label_level_link->setTextFormat(Qt::RichText);
        label_level_link->setTextInteractionFlags(Qt::LinksAccessibleByMouse);
        level->addStretch();
        level->addWidget(label_level);
        level->addWidget(label_level_link);
        level->addStretch();
        column->addLayout(level);

        QHBoxLayout* type = new QHBoxLayout();
        // One sentence in three labels, so that the word to type can have its own colour: "Please
        // type", "'delete'", "to confirm."
        label = make(page, "label", "color: rgb(76,76,76);", CSkin::FS_15PX);
        label_delete = make(page, "label_delete", "color: #2990ff;", CSkin::FS_15PX);
        label_3 = make(page, "label_3", "color: rgb(76,76,76);", CSkin::FS_15PX);
        type->addStretch();
        for (QLabel* part : { label, label_delete, label_3 })
            type->addWidget(part);
        type->addStretch();
        column->addLayout(type);
        lineEdit = new QLineEdit(page);
        lineEdit->setObjectName(QStringLiteral("lineEdit"));
        lineEdit->setFixedWidth(140);
        lineEdit->setFont(gSkin.GetFontStyle(CSkin::FS_15PX));
        column->addWidget(lineEdit, 0, Qt::AlignHCenter);
        // Takes the spare height, which keeps the line and the buttons at the bottom when the page
        // grows.
        column->addStretch();

        // A label without text, one pixel high, whose background serves as the dividing line.
        label_spe = make(page, "label_spe", "background-color: rgb(232,232,232);");
        label_spe->setFixedHeight(1);
        column->addWidget(label_spe);
        QHBoxLayout* buttons = new QHBoxLayout();
        buttons->setContentsMargins(60, 10, 60, 0);
        pushButton_home = new KZCustomNOButton(page);
        pushButton_home->setObjectName(QStringLiteral("pushButton_home"));
        pushButton_erase = new KZCustomNOButton(page);
        pushButton_erase->setObjectName(QStringLiteral("pushButton_erase"));
        buttons->addWidget(pushButton_home);
        buttons->addStretch();
        buttons->addWidget(pushButton_erase);
        for (KZCustomNOButton* button : { pushButton_home, pushButton_erase })
            button->setFixedSize(110, 30);
        column->addLayout(buttons);

        label_title->setText(tr("Erase All Data"));
        label_text1->setText(
            tr("1. Please close all background apps, such as Music, Navigation, etc."));
        label_text2->setText(tr(
            "2. If there are any apps updating on the device, please wait for them to complete."));
        label_text3->setText(tr("3. Please make sure you have backed up any needed data."));
        label_level->setText(tr("Security Level:"));
        label_level_link->setText(tr("Medium"));
        label->setText(tr("Please type"));
        label_delete->setText(tr("'delete'"));
        label_3->setText(tr("to confirm."));
        // The leading spaces are part of the key for the translation lookup; changing them here
        // alone loses the translated text.
        pushButton_home->setText(tr("     Home"));
        pushButton_erase->setText(tr("Erase Now"));
    }

private:
    // The class is no QObject and so has no tr of its own. The context name must match the one in
    // the translation files, otherwise the English source text comes back.
    static QString tr(const char* pszText)
    {
        return QCoreApplication::translate("EraseAllDataView", pszText);
    }

    // Creates a label as a child of the page but adds it to no layout; the caller does that. A
    // null style or a negative font number leaves the inherited look, as label_image uses for
    // both.
    static QLabel* make(
        QWidget* page, const char* pszName, const char* pszStyle = nullptr, int nFont = -1)
    {
        QLabel* label = new QLabel(page);
        label->setObjectName(QLatin1String(pszName));
        if (pszStyle)
            label->setStyleSheet(QLatin1String(pszStyle));
        if (nFont >= 0)
            label->setFont(gSkin.GetFontStyle(CSkin::FontStyle(nFont)));
        return label;
    }
};
