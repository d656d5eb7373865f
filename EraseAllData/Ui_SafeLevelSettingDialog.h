/*
 * Builds the dialog in which the user picks one of three erase levels: a title bar, three radio
 * buttons each with a description, and OK and Cancel. setupUi makes the frame and calls option
 * once per level, which creates the pair of widgets and hands them back through reference
 * parameters. The levels appear from low to high while the numbers in the button names fall from 2
 * to 0, so code that reads the choice must go by the name and not by the position. Medium is
 * preselected, and no signal is connected here.
 */
#pragma once

#include "KZCustomNOButton.h"
#include "KZStyleWidgetTitle.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>
#include <QWidget>

// Widget tree of SafeLevelSettingDialog.
class Ui_SafeLevelSettingDialog {
public:
    // Set by setupUi and owned by the dialog through Qt's parent chain. The members stand in
    // screen order, with the low level first.
    KZStyleWidgetTitle* widget_title;
    QWidget* widget_content;
    QRadioButton* radioButton_2;
    QLabel* label_4;
    QRadioButton* radioButton_1;
    QLabel* label_3;
    QRadioButton* radioButton_0;
    QLabel* label_2;
    KZCustomNOButton* pushButton_ok;
    KZCustomNOButton* pushButton_cancel;

    void setupUi(QWidget* dialog)
    {
        dialog->setObjectName(QStringLiteral("SafeLevelSettingDialog"));
        // The size cannot change, so longer translations have to fit: after the margins of 5 and
        // 40 on each side, 652 - 10 - 80 = 562 pixels remain for a line of text.
        dialog->setFixedSize(652, 408);
        QVBoxLayout* outer = new QVBoxLayout(dialog);
        outer->setContentsMargins(5, 5, 5, 5);
        outer->setSpacing(0);
        widget_title = new KZStyleWidgetTitle(dialog);
        widget_title->setObjectName(QStringLiteral("widget_title"));
        widget_title->setFixedHeight(35);
        outer->addWidget(widget_title);

        widget_content = new QWidget(dialog);
        widget_content->setObjectName(QStringLiteral("widget_content"));
        widget_content->setAttribute(Qt::WA_StyledBackground);
        // The id selector keeps the white background to this one widget. A rule without a selector
        // would also reach the labels and buttons inside it.
        widget_content->setStyleSheet(
            QStringLiteral("#widget_content{background-color: rgb(255, 255, 255);}"));
        QVBoxLayout* content = new QVBoxLayout(widget_content);
        content->setContentsMargins(40, 0, 40, 24);
        content->setSpacing(28);
        // This spacer and the one after the options both expand, so they share the spare height
        // and hold the options between title and buttons.
        content->addSpacerItem(
            new QSpacerItem(20, 22, QSizePolicy::Minimum, QSizePolicy::Expanding));
        content->addLayout(
            option(widget_content, radioButton_2, "radioButton_2", label_4, "label_4"));
        content->addLayout(
            option(widget_content, radioButton_1, "radioButton_1", label_3, "label_3"));
        content->addLayout(
            option(widget_content, radioButton_0, "radioButton_0", label_2, "label_2"));
        // Radio buttons with the same parent exclude each other, so this leaves exactly one level
        // chosen from the start. Giving one of them another parent would break that.
        radioButton_1->setChecked(true);
        content->addSpacerItem(
            new QSpacerItem(20, 21, QSizePolicy::Minimum, QSizePolicy::Expanding));

        QHBoxLayout* buttons = new QHBoxLayout();
        buttons->setSpacing(16);
        buttons->addStretch();
        pushButton_ok = new KZCustomNOButton(widget_content);
        pushButton_ok->setObjectName(QStringLiteral("pushButton_ok"));
        pushButton_cancel = new KZCustomNOButton(widget_content);
        pushButton_cancel->setObjectName(QStringLiteral("pushButton_cancel"));
        for (KZCustomNOButton* button : { pushButton_ok, pushButton_cancel }) {
            button->setFixedSize(90, 30);
            buttons->addWidget(button);
        }
        content->addLayout(buttons);
        outer->addWidget(widget_content);

        radioButton_2->setText(tr("Low Level (Quick Erasure)"));
        label_4->setText(tr("It's the fastest channel to permanently delete your data, twice "
                            "faster than the others. It will destroy your files and make sure "
                            "the files are unrecoverable."));
        radioButton_1->setText(tr("Medium Level (1 Time, Recommended)"));
        radioButton_0->setText(tr("High Level (2 Times)"));
        // The label detects the markup by itself and shows it as rich text. The tags are part of
        // the translation key too.
        label_2->setText(
            tr("<html><head/><body><p>This option is highly recommended if you saved any private "
               "files (e.g. bank records, passwords, financial data, etc.) on your device. The "
               "applied security standard is according to the U.S. DoD "
               "5220.22-M.</p></body></html>"));
        pushButton_ok->setText(tr("OK"));
        pushButton_cancel->setText(tr("Cancel"));
    }

private:
    // Stands in for QObject::tr, which this plain class lacks; the context must match the
    // translation files.
    static QString tr(const char* pszText)
    {
        return QCoreApplication::translate("SafeLevelSettingDialog", pszText);
    }

    // The references let the caller's member pointers be set here. The returned column is not yet
    // part of a layout and has to be added by the caller.
    static QVBoxLayout* option(QWidget* parent, QRadioButton*& radio, const char* pszRadio,
        QLabel*& label, const char* pszLabel)
    {
        QVBoxLayout* column = new QVBoxLayout();
        column->setSpacing(6);
        radio = new QRadioButton(parent);
        radio->setObjectName(QLatin1String(pszRadio));
        label = new QLabel(parent);
        label->setObjectName(QLatin1String(pszLabel));
        // The descriptions are longer than the fixed dialog is wide and would be cut off without
        // wrapping.
        label->setWordWrap(true);
        label->setStyleSheet(QStringLiteral("color: #787878;"));
        column->addWidget(radio);
        column->addWidget(label);
        return column;
    }
};
