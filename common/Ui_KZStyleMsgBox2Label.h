/*
 * Lays out a message dialog with two texts: a rounded white frame holds a title strip, an image
 * beside a column of two link labels, and an OK button at the bottom right. setupUi nests local
 * layouts inside the frame and keeps as members the widgets that a caller may need to reach. It
 * calls retranslateUi last, because that method writes into labels and a button that must exist by
 * then. Calling retranslateUi again puts the placeholder texts back, so the real texts have to be
 * set after it.
 */
#pragma once

#include "KZStyleButton.h"
#include "KZStyleLink.h"
#include "KZStyleWidgetTitle.h"

#include <QCoreApplication>
#include <QDialog>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpacerItem>
#include <QVBoxLayout>

// Widget tree of KZStyleMsgBox2Label.
class Ui_KZStyleMsgBox2Label {
public:
    QVBoxLayout* verticalLayout_5;
    QFrame* frame;
    KZStyleWidgetTitle* widget_title;
    QLabel* label_image;
    KZStyleLink* labelTop;
    KZStyleLink* labelFoot;
    KZStyleButton* pushButton_OK;

    void setupUi(QDialog* dialog)
    {
        dialog->setObjectName(QStringLiteral("KZStyleMsgBox2Label"));
        dialog->resize(535, 260);
        dialog->setMinimumSize(535, 260);
        verticalLayout_5 = new QVBoxLayout(dialog);
        verticalLayout_5->setObjectName(QStringLiteral("verticalLayout_5"));
        verticalLayout_5->setSpacing(0);
        // With 5 pixels left free on each side, the frame measures 525 by 250 in the smallest
        // dialog.
        verticalLayout_5->setContentsMargins(5, 5, 5, 5);

        frame = new QFrame(dialog);
        frame->setObjectName(QStringLiteral("frame"));
        frame->setFrameShape(QFrame::StyledPanel);
        frame->setFrameShadow(QFrame::Raised);
        // The selector ties the rule to the object named "frame". QLabel derives from QFrame, so a
        // plain QFrame rule would give the labels inside a background and round corners too;
        // renaming the object would switch the rule off.
        frame->setStyleSheet(QStringLiteral(
            "QFrame#frame{background-color: rgb(255, 255, 255);border-top-left-radius:4px;"
            "border-top-right-radius:4px;border-bottom-left-radius:4px;"
            "border-bottom-right-radius:4px;}"));
        // This and the layouts below are locals because Qt owns them: this one belongs to the
        // frame, the nested ones to the layout they are added to.
        QVBoxLayout* frameLayout = new QVBoxLayout(frame);
        frameLayout->setSpacing(0);
        frameLayout->setContentsMargins(0, 0, 0, 0);

        widget_title = new KZStyleWidgetTitle(frame);
        widget_title->setObjectName(QStringLiteral("widget_title"));
        widget_title->setFixedHeight(35);
        QFont titleFont(QStringLiteral("Segoe UI"), 10);
        titleFont.setBold(true);
        widget_title->setFont(titleFont);
        widget_title->setStyleSheet(QStringLiteral("color: rgb(72, 72, 72);"));
        frameLayout->addWidget(widget_title);

        QHBoxLayout* row = new QHBoxLayout();
        row->setSpacing(12);
        row->setContentsMargins(20, 30, 0, 0);
        QVBoxLayout* imageColumn = new QVBoxLayout();
        label_image = new QLabel(frame);
        label_image->setObjectName(QStringLiteral("label_image"));
        label_image->setFixedSize(38, 38);
        imageColumn->addWidget(label_image);
        // Takes the height below the image, which keeps the image at the top, level with the first
        // text, however long the texts are.
        imageColumn->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
        row->addLayout(imageColumn);

        QVBoxLayout* textColumn = new QVBoxLayout();
        textColumn->setSpacing(10);
        textColumn->setContentsMargins(0, 0, 0, 20);
        labelTop = new KZStyleLink(frame);
        labelTop->setObjectName(QStringLiteral("labelTop"));
        labelTop->setMinimumWidth(410);
        labelTop->setMaximumWidth(360);
        labelTop->setStyleSheet(QStringLiteral("color: rgb(72, 72, 72);"));
        textColumn->addWidget(labelTop);
        labelFoot = new KZStyleLink(frame);
        labelFoot->setObjectName(QStringLiteral("labelFoot"));
        // With the width fixed, a longer text makes the label taller instead of wider. A margin of
        // 20, the image's 38, a gap of 12 and this 400 add up to 470 of the frame's 525 pixels.
        labelFoot->setFixedWidth(400);
        labelFoot->setWordWrap(true);
        labelFoot->setStyleSheet(QStringLiteral("color: rgb(72, 72, 72);"));
        textColumn->addWidget(labelFoot);
        // Collects the spare height below both texts, so a short message does not spread them
        // apart.
        textColumn->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
        row->addLayout(textColumn);
        row->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
        frameLayout->addLayout(row);

        QHBoxLayout* buttonRow = new QHBoxLayout();
        buttonRow->setSpacing(0);
        buttonRow->setContentsMargins(0, 0, 20, 20);
        // Pushes the button to the right, where the row's margin holds it 20 pixels from the
        // frame's edge.
        buttonRow->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
        pushButton_OK = new KZStyleButton(frame);
        pushButton_OK->setObjectName(QStringLiteral("pushButton_OK"));
        pushButton_OK->setFixedSize(90, 30);
        pushButton_OK->setFont(QFont(QStringLiteral("Segoe UI"), 8));
        // Push buttons in a dialog are auto-default, so Enter could press OK; this turns that off
        // unless the button is made the default elsewhere.
        pushButton_OK->setAutoDefault(false);
        buttonRow->addWidget(pushButton_OK);
        frameLayout->addLayout(buttonRow);

        verticalLayout_5->addWidget(frame);
        retranslateUi(dialog);
    }

    void retranslateUi(QDialog* dialog)
    {
        // The first argument is the translation context and has to match the one in the
        // translation files; otherwise the source text is shown.
        dialog->setWindowTitle(
            QCoreApplication::translate("KZStyleMsgBox2Label", "KZStyleMsgBox2Label"));
        label_image->setText(QCoreApplication::translate("KZStyleMsgBox2Label", "image"));
        labelTop->setText(QCoreApplication::translate("KZStyleMsgBox2Label", "TextLabel"));
        labelFoot->setText(QCoreApplication::translate("KZStyleMsgBox2Label", "TextLabel"));
        pushButton_OK->setText(QCoreApplication::translate("KZStyleMsgBox2Label", "OK"));
    }
};

namespace Ui {
class KZStyleMsgBox2Label : public Ui_KZStyleMsgBox2Label { };
} // namespace Ui
