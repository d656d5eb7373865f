/*
 * Builds the dialog that asks for a backup password: a title bar, a wrapped message and a centred
 * row with the input field and its button. Widgets are created with the dialog or the row as
 * parent, so Qt deletes them with it and the pointers here must not outlive the dialog. setupUi
 * has to run before any pointer is used.
 */
#pragma once

#include "KZCustomNOButton.h"
#include "KZStyleWidgetTitle.h"

#include <QCoreApplication>
#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QVBoxLayout>
#include <QWidget>

// Widget tree of CDecodingCheckDig.
class Ui_CDecodingCheckDig {
public:
    QVBoxLayout* verticalLayout;
    KZStyleWidgetTitle* widget_title;
    QLabel* label;
    QWidget* widget;
    QLineEdit* lineEdit;
    KZCustomNOButton* pushButton;

    void setupUi(QDialog* dialog)
    {
        dialog->setObjectName(QStringLiteral("CDecodingCheckDig"));
        dialog->resize(452, 220);
        dialog->setMinimumSize(452, 220);
        dialog->setMaximumSize(1000, 1000);
        verticalLayout = new QVBoxLayout(dialog);
        verticalLayout->setContentsMargins(5, 5, 5, 5);
        verticalLayout->setSpacing(0);
        widget_title = new KZStyleWidgetTitle(dialog);
        widget_title->setObjectName(QStringLiteral("widget_title"));
        widget_title->setFixedHeight(30);
        verticalLayout->addWidget(widget_title);

        QVBoxLayout* text = new QVBoxLayout();
        // With the outer margins of 5 px, the message wraps at 452 - 10 - 20 = 422 px in the
        // smallest dialog.
        text->setContentsMargins(10, 24, 10, 50);
        label = new QLabel(dialog);
        label->setObjectName(QStringLiteral("label"));
        label->setFont(QFont(QStringLiteral("Avenir"), 12));
        label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        label->setWordWrap(true);
        text->addWidget(label);
        widget = new QWidget(dialog);
        widget->setObjectName(QStringLiteral("widget"));
        // Limits the input row to 25 px, so the field ends up between 21 and 25 px high, below its
        // own maximum of 28.
        widget->setMaximumHeight(25);
        widget->setStyleSheet(QStringLiteral("border: 0px solid  #c6c6c6;"));
        QHBoxLayout* input = new QHBoxLayout(widget);
        input->setContentsMargins(0, 0, 0, 0);
        // This stretch and the one after the button keep the pair centred when the dialog is
        // widened.
        input->addStretch();
        lineEdit = new QLineEdit(widget);
        lineEdit->setObjectName(QStringLiteral("lineEdit"));
        lineEdit->setFixedWidth(150);
        lineEdit->setMinimumHeight(21);
        lineEdit->setMaximumHeight(28);
        lineEdit->setFont(QFont(QStringLiteral("Avenir"), 10));
        lineEdit->setStyleSheet(
            QStringLiteral("background-color: white; color: #c6c6c6; border: none;"));
        lineEdit->setLocale(QLocale(QLocale::English, QLocale::UnitedStates));
        lineEdit->setEchoMode(QLineEdit::Password);
        pushButton = new KZCustomNOButton(widget);
        pushButton->setObjectName(QStringLiteral("pushButton"));
        pushButton->setFixedSize(20, 20);
        input->addWidget(lineEdit);
        input->addWidget(pushButton);
        input->addStretch();
        text->addWidget(widget);
        verticalLayout->addLayout(text);

        // Comes last because it sets texts on widgets created above.
        retranslateUi(dialog);
    }

    void retranslateUi(QDialog* dialog)
    {
        dialog->setWindowTitle(QStringLiteral("CDecodingCheckDig"));
        label->setText(QCoreApplication::translate("CDecodingCheckDig",
            "Your iTunes backup had been password-encrypted. Please enter your password here "
            "to decrypt it. "));
        lineEdit->setPlaceholderText(
            QCoreApplication::translate("CDecodingCheckDig", "  Password"));
        // The key name goes through translation too, so a translated text has to remain a name
        // QKeySequence can parse, or Return no longer triggers the button.
        pushButton->setShortcut(
            QKeySequence(QCoreApplication::translate("CDecodingCheckDig", "Return")));
    }
};
