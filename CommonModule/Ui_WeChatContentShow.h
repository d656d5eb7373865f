/*
 * Builds a chat entry of nearly fixed width and exposes its parts as public pointers. setupUi
 * stacks the two rows, using small static helpers for the labels and check boxes that come in
 * pairs, and finishes with retranslateUi. The left and right parts are created together, as are
 * the content label and the document panel; nothing here hides one of them, so the choice is left
 * to the user of the class. Qt's parent links own the widgets, and the pointers mean nothing
 * before setupUi.
 */
#pragma once

#include "WeChatContentLabel.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpacerItem>
#include <QVBoxLayout>

// Widget tree of WeChatContentShow: a date row above a content row with a
// tail picture at each end, a box on each side and the content or a
// document panel in between.
class Ui_WeChatContentShow {
public:
    QHBoxLayout* horizontalLayout_3;
    QVBoxLayout* verticalLayout_4;
    QWidget* widget;
    QHBoxLayout* horizontalLayout_2;
    QLabel* label_checkbox_left;
    QLabel* label_time;
    QLabel* label_checkbox_right;
    QWidget* widget_2;
    QVBoxLayout* verticalLayout_3;
    QHBoxLayout* horizontalLayout;
    QVBoxLayout* verticalLayout_2;
    QLabel* label_receive;
    QSpacerItem* horizontalSpacer;
    // Stands to the left of the content; checkBox is its counterpart on the right.
    QCheckBox* checkBox_2;
    QWidget* widget_document;
    WeChatContentLabel* label_document;
    QLabel* label_receiveFileName;
    QLabel* label_sendFileName;
    WeChatContentLabel* label_content;
    QCheckBox* checkBox;
    QSpacerItem* horizontalSpacer_2;
    QVBoxLayout* verticalLayout;
    QLabel* label_send;

    void setupUi(QWidget* bubble)
    {
        bubble->setObjectName(QStringLiteral("WeChatContentShow"));
        bubble->resize(297, 282);
        bubble->setMinimumWidth(295);
        // The entry can be 295 to 297 px wide, while both rows inside are fixed at 295, so at most
        // 2 px are left over.
        bubble->setMaximumWidth(297);
        horizontalLayout_3 = new QHBoxLayout(bubble);
        horizontalLayout_3->setSpacing(0);
        horizontalLayout_3->setContentsMargins(0, 0, 0, 0);
        verticalLayout_4 = new QVBoxLayout();
        verticalLayout_4->setSpacing(1);

        widget = new QWidget(bubble);
        widget->setObjectName(QStringLiteral("widget"));
        widget->setFixedWidth(295);
        horizontalLayout_2 = new QHBoxLayout(widget);
        horizontalLayout_2->setSpacing(0);
        // Of the 295 px, 7 go to these margins and 24 to the two 12 px end labels, which leaves
        // 264 for the spacers and the time.
        horizontalLayout_2->setContentsMargins(5, 0, 2, 0);
        label_checkbox_left = fixedLabel(widget, QStringLiteral("label_checkbox_left"), 12, 12);
        horizontalLayout_2->addWidget(label_checkbox_left);
        horizontalLayout_2->addItem(
            new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
        label_time = new QLabel(widget);
        label_time->setObjectName(QStringLiteral("label_time"));
        label_time->resize(106, 20);
        label_time->setStyleSheet(QStringLiteral("color: rgb(97, 108, 114);\n"));
        label_time->setAlignment(Qt::AlignCenter);
        label_time->setFont(QFont(QStringLiteral("Segoe UI"), 8));
        horizontalLayout_2->addWidget(label_time);
        horizontalLayout_2->addItem(
            new QSpacerItem(50, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
        label_checkbox_right = fixedLabel(widget, QStringLiteral("label_checkbox_right"), 12, 12);
        horizontalLayout_2->addWidget(label_checkbox_right);
        verticalLayout_4->addWidget(widget);

        widget_2 = new QWidget(bubble);
        widget_2->setObjectName(QStringLiteral("widget_2"));
        widget_2->setFixedWidth(295);
        verticalLayout_3 = new QVBoxLayout(widget_2);
        verticalLayout_3->setSpacing(0);
        verticalLayout_3->setContentsMargins(0, 0, 0, 0);
        horizontalLayout = new QHBoxLayout();
        horizontalLayout->setSpacing(8);
        // Zeroes the left and right margins so that the tail pictures touch the edges. Top and
        // bottom are written back as read here, which fixes them at these values.
        const QMargins m = horizontalLayout->contentsMargins();
        horizontalLayout->setContentsMargins(0, m.top(), 0, m.bottom());

        verticalLayout_2 = new QVBoxLayout();
        verticalLayout_2->setSpacing(0);
        label_receive = fixedLabel(widget_2, QStringLiteral("label_receive"), 5, 10);
        label_receive->setFont(QFont(QStringLiteral("Segoe UI")));
        verticalLayout_2->addWidget(label_receive);
        horizontalLayout->addLayout(verticalLayout_2);
        // The row runs from left to right: receive tail, this spacer, checkBox_2, document panel,
        // content, checkBox, second spacer, send tail. The order of the add calls decides this, so
        // a new part must be added at its place in the sequence.
        horizontalSpacer = new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
        horizontalLayout->addItem(horizontalSpacer);
        checkBox_2 = box(widget_2, QStringLiteral("checkBox_2"));
        horizontalLayout->addWidget(checkBox_2);

        // The panel has no layout: its children are placed by coordinates and do not influence its
        // size. That is why the minimum of 260 by 66 is given by hand.
        widget_document = new QWidget(widget_2);
        widget_document->setObjectName(QStringLiteral("widget_document"));
        widget_document->setMinimumSize(260, 66);
        label_document = new WeChatContentLabel(widget_document);
        label_document->setObjectName(QStringLiteral("label_document"));
        label_document->setGeometry(0, 0, 285, 66);
        label_document->setMinimumSize(285, 66);
        label_document->setMaximumWidth(285);
        // Created after label_document, so both name labels are stacked above it. At 100 px width
        // they span x 18 to 118 and 116 to 216, within its 285 px.
        label_receiveFileName
            = fileNameLabel(widget_document, QStringLiteral("label_receiveFileName"), 18);
        label_sendFileName
            = fileNameLabel(widget_document, QStringLiteral("label_sendFileName"), 116);
        horizontalLayout->addWidget(widget_document);

        label_content = new WeChatContentLabel(widget_2);
        label_content->setObjectName(QStringLiteral("label_content"));
        // Expanding lets the content compete with the two spacers for spare width; with Preferred
        // they would take it.
        label_content->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
        label_content->setMinimumSize(0, 0);
        // Above the 295 px of the row, so in practice the row limits the content and not this
        // value.
        label_content->setMaximumWidth(300);
        label_content->setStyleSheet(QStringLiteral("color: rgb(97, 108, 114);\n\n"));
        label_content->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        label_content->setFont(QFont(QStringLiteral("Segoe UI"), 9));
        horizontalLayout->addWidget(label_content);
        checkBox = box(widget_2, QStringLiteral("checkBox"));
        horizontalLayout->addWidget(checkBox);
        horizontalSpacer_2 = new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
        horizontalLayout->addItem(horizontalSpacer_2);
        verticalLayout = new QVBoxLayout();
        verticalLayout->setSpacing(0);
        const QMargins v = verticalLayout->contentsMargins();
        // Drops the top margin alone and writes the other three back as read.
        verticalLayout->setContentsMargins(v.left(), 0, v.right(), v.bottom());
        label_send = fixedLabel(widget_2, QStringLiteral("label_send"), 5, 10);
        label_send->setFont(QFont(QStringLiteral("Segoe UI")));
        verticalLayout->addWidget(label_send);
        horizontalLayout->addLayout(verticalLayout);
        // Hands the row to widget_2, which is already the parent of the widgets in it.
        verticalLayout_3->addLayout(horizontalLayout);
        verticalLayout_4->addWidget(widget_2);
        horizontalLayout_3->addLayout(verticalLayout_4);
        // Needs the five labels it writes to, so it stays at the end.
        retranslateUi(bubble);
    }

    void retranslateUi(QWidget* bubble)
    {
        bubble->setWindowTitle(
            QCoreApplication::translate("WeChatContentShow", "WeChatContentShow", nullptr));
        const QString text = QCoreApplication::translate("WeChatContentShow", "TextLabel", nullptr);
        // The two casts give the list a single element type; without them the braces would mix
        // QLabel and WeChatContentLabel pointers and the loop would not compile. The tail and
        // check box labels are left without text. A repeated call overwrites a time, file name or
        // content already shown.
        for (QLabel* label : { label_time, static_cast<QLabel*>(label_document),
                 label_receiveFileName, label_sendFileName, static_cast<QLabel*>(label_content) })
            label->setText(text);
    }

private:
    // Static, as are the two helpers below: they touch no member, and the caller must store the
    // result and place it in a layout or by coordinates.
    static QLabel* fixedLabel(QWidget* parent, const QString& name, int w, int h)
    {
        auto* label = new QLabel(parent);
        label->setObjectName(name);
        label->setFixedSize(w, h);
        return label;
    }

    static QCheckBox* box(QWidget* parent, const QString& name)
    {
        auto* check = new QCheckBox(parent);
        check->setObjectName(name);
        // The same 12 by 12 as the check box labels in the date row.
        check->setFixedSize(12, 12);
        return check;
    }

    static QLabel* fileNameLabel(QWidget* parent, const QString& name, int x)
    {
        auto* label = new QLabel(parent);
        label->setObjectName(name);
        // Only x differs between the two name labels. The label ends at y 54, inside the 66 px
        // panel. As no layout manages it, the height stays at 40 however many lines the name wraps
        // to, unless other code changes it.
        label->setGeometry(x, 14, 100, 40);
        label->setMinimumSize(100, 25);
        label->setMaximumWidth(100);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        label->setWordWrap(true);
        // File names and notes come from the device: shown as written.
        label->setTextFormat(Qt::PlainText);
        return label;
    }
};

namespace Ui {
// Adds nothing; it makes the class available under the usual Ui:: name.
class WeChatContentShow : public Ui_WeChatContentShow { };
} // namespace Ui
