/*
 * Builds the widgets of the feedback form: a title strip above a white body with an introduction,
 * an e-mail field, a text box, a log file check box and a submit button. setupUi() creates the
 * rows from top to bottom and sets the translated texts last, when the widgets they go to exist.
 * Nothing is validated or sent here; the caller connects the button and reads lineEdit_email,
 * textEdit and checkBox.
 */
#pragma once

#include "KZCustomNOButton.h"
#include "KZStyleWidgetTitle.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSpacerItem>
#include <QVBoxLayout>

// Widget tree of KZFeedback.
class Ui_KZFeedback {
public:
    // Set by setupUi() and unusable before it. The dialog owns the widgets through their parents.
    QVBoxLayout* verticalLayout_2;
    KZStyleWidgetTitle* widget;
    QWidget* widget_2;
    QVBoxLayout* verticalLayout_3;
    QLabel* label_3;
    QHBoxLayout* horizontalLayout_3;
    QLabel* label_2;
    QLineEdit* lineEdit_email;
    QVBoxLayout* verticalLayout;
    QHBoxLayout* horizontalLayout_2;
    QLabel* label;
    QPlainTextEdit* textEdit;
    QWidget* widget_3;
    QHBoxLayout* horizontalLayout_4;
    QCheckBox* checkBox;
    QHBoxLayout* horizontalLayout;
    KZCustomNOButton* pushButton;

    void setupUi(QDialog* dialog)
    {
        dialog->setObjectName(QStringLiteral("KZFeedback"));
        dialog->resize(553, 358);
        // The height is pinned to 358 pixels, while the width can be 552 or 553.
        dialog->setMinimumSize(552, 358);
        dialog->setMaximumSize(553, 358);
        dialog->setWindowTitle(QStringLiteral("KZFeedback"));
        verticalLayout_2 = new QVBoxLayout(dialog);
        verticalLayout_2->setSpacing(0);
        verticalLayout_2->setContentsMargins(5, 5, 5, 5);

        widget = new KZStyleWidgetTitle(dialog);
        widget->setObjectName(QStringLiteral("widget"));
        widget->setFixedHeight(32);
        widget->setFont(QFont(QStringLiteral("Avenir"), 10));
        verticalLayout_2->addWidget(widget);

        widget_2 = new QWidget(dialog);
        widget_2->setObjectName(QStringLiteral("widget_2"));
        // Matches the space that is left: 553 - 10 = 543 wide, and 358 - 10 - 32 = 316 high after
        // the margins and the title strip. A change to the dialog size or strip height must be
        // carried over here.
        widget_2->setMaximumSize(543, 316);
        // Has no selector, so the white background also applies to the fields, check box and
        // button inside.
        widget_2->setStyleSheet(QStringLiteral("background-color: rgb(255, 255, 255);"));
        verticalLayout_3 = new QVBoxLayout(widget_2);
        verticalLayout_3->setSpacing(8);
        verticalLayout_3->setContentsMargins(30, 15, 30, 15);
        verticalLayout_2->addWidget(widget_2);

        label_3 = addLabel(widget_2, QStringLiteral("label_3"), QStringLiteral("rgb(72, 72, 72)"));
        label_3->setWordWrap(true);
        verticalLayout_3->addWidget(label_3);

        horizontalLayout_3 = new QHBoxLayout();
        horizontalLayout_3->setSpacing(8);
        // The wide right margin keeps the field short. Of 543 - 60 = 483 pixels, 165 go to the
        // margin, 270 to the field and 8 to the spacing, which leaves 40 for the caption; a long
        // translation of it has little room.
        horizontalLayout_3->setContentsMargins(0, 0, 165, 0);
        label_2
            = addLabel(widget_2, QStringLiteral("label_2"), QStringLiteral("rgb(120, 120, 120)"));
        horizontalLayout_3->addWidget(label_2);
        lineEdit_email = new QLineEdit(widget_2);
        lineEdit_email->setObjectName(QStringLiteral("lineEdit_email"));
        lineEdit_email->setFixedWidth(270);
        horizontalLayout_3->addWidget(lineEdit_email);
        verticalLayout_3->addLayout(horizontalLayout_3);

        verticalLayout = new QVBoxLayout();
        verticalLayout->setSpacing(5);
        horizontalLayout_2 = new QHBoxLayout();
        horizontalLayout_2->setSpacing(6);
        horizontalLayout_2->setContentsMargins(0, 15, 0, 0);
        label = addLabel(widget_2, QStringLiteral("label"), QStringLiteral("rgb(120, 120, 120)"));
        horizontalLayout_2->addWidget(label);
        horizontalLayout_2->addItem(
            new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
        verticalLayout->addLayout(horizontalLayout_2);
        textEdit = new QPlainTextEdit(widget_2);
        textEdit->setObjectName(QStringLiteral("textEdit"));
        // Nearly fills the 483 pixels between the body's side margins.
        textEdit->setFixedWidth(480);
        textEdit->setMinimumHeight(100);
        // Long lines wrap at the edge by default in this widget, so no sideways scrolling is
        // needed.
        textEdit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // No undo history is kept, so text the user deletes cannot be brought back with the undo
        // key.
        textEdit->setUndoRedoEnabled(false);
        verticalLayout->addWidget(textEdit);
        verticalLayout_3->addLayout(verticalLayout);

        // The check box sits in its own container, so hiding widget_3 takes the whole row out of
        // the layout.
        widget_3 = new QWidget(widget_2);
        widget_3->setObjectName(QStringLiteral("widget_3"));
        horizontalLayout_4 = new QHBoxLayout(widget_3);
        horizontalLayout_4->setSpacing(0);
        horizontalLayout_4->setContentsMargins(0, 0, 0, 0);
        checkBox = new QCheckBox(widget_3);
        checkBox->setObjectName(QStringLiteral("checkBox"));
        // The option is on from the start: unless the user clears it, the caller will read it as
        // checked.
        checkBox->setChecked(true);
        horizontalLayout_4->addWidget(checkBox);
        verticalLayout_3->addWidget(widget_3);

        horizontalLayout = new QHBoxLayout();
        horizontalLayout->setSpacing(6);
        // Placed before the button, the spacer pushes it to the right edge.
        horizontalLayout->addItem(
            new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
        pushButton = new KZCustomNOButton(widget_2);
        pushButton->setObjectName(QStringLiteral("pushButton"));
        pushButton->setFixedSize(90, 30);
        pushButton->setStyleSheet(QStringLiteral("color: rgb(85, 179, 104);"));
        horizontalLayout->addWidget(pushButton, 0, Qt::AlignRight);
        verticalLayout_3->addLayout(horizontalLayout);

        // The product name is translated on its own and then put in for %1, so a translation of
        // the sentence must keep that marker or the name will not appear.
        label_3->setText(tr("Send us your comments or technical problems about %1.")
                             .arg(tr("Vestrel Kadro_mac_wuol")));
        label_2->setText(tr("E-mail:"));
        lineEdit_email->setPlaceholderText(tr("Enter your email address"));
        label->setText(tr("Content:"));
        textEdit->setPlaceholderText(
            tr("If you have any comments or suggestions, please write directly to us."));
        checkBox->setText(tr("Attach the log file (check the box to send automatically)."));
        pushButton->setText(tr("Submit"));
    }

private:
    // The class is not a QObject and has no tr() of its own. The context must match the one in the
    // translation files, otherwise the source text is shown unchanged.
    static QString tr(const char* text) { return QCoreApplication::translate("KZFeedback", text); }

    // Expects a style sheet colour as text: "rgb(72, 72, 72)" gives "color: rgb(72, 72, 72);". The
    // label is not placed; the caller adds it to a layout.
    static QLabel* addLabel(QWidget* parent, const QString& name, const QString& colour)
    {
        QLabel* label = new QLabel(parent);
        label->setObjectName(name);
        label->setStyleSheet(QStringLiteral("color: %1;").arg(colour));
        return label;
    }
};
