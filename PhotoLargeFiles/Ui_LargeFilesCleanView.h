/*
 * Builds a page that lists large files: a filter row with a combo box and a size limit, a table,
 * and a row of action buttons. setupUi stacks the three in verticalLayout_3 with thin rules
 * between them and then calls retranslateUi for the text. The combo box gets no entries and the
 * table no model here. Both are left to the code that uses the page, which reaches them through
 * the public pointers after setupUi has run.
 */
#pragma once

#include "KZCustomNOButton.h"
#include "KZStyleComboBox.h"
#include "KZStyleWidget.h"

#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QVBoxLayout>
#include <QWidget>

// Widget tree of LargeFilesCleanView.
class Ui_LargeFilesCleanView {
public:
    // Unset until setupUi has run; afterwards the page's object tree owns what they point to.
    QHBoxLayout* horizontalLayout_6;
    QVBoxLayout* verticalLayout_3;
    QHBoxLayout* horizontalLayout_5;
    QHBoxLayout* horizontalLayout_3;
    QLabel* label_4;
    KZStyleComboBox* comboBox;
    QHBoxLayout* horizontalLayout_4;
    QLabel* label_3;
    KZStyleWidget* widget_5;
    QGridLayout* gridLayout_4;
    QLineEdit* lineEdit_size;
    QLabel* label_2;
    KZCustomNOButton* pushButton_Search;
    QFrame* line;
    QWidget* widget;
    QVBoxLayout* verticalLayout_2;
    QTableView* tableView;
    QVBoxLayout* verticalLayout;
    QWidget* widget_3;
    QGridLayout* gridLayout;
    QLabel* label;
    QWidget* widget_2;
    QHBoxLayout* horizontalLayout_2;
    QHBoxLayout* horizontalLayout;
    KZCustomNOButton* PushButtonBack;
    KZCustomNOButton* pushButton_exportOnly;
    KZCustomNOButton* PushButtonNext;

    void setupUi(QWidget* page)
    {
        page->setObjectName(QStringLiteral("LargeFilesCleanView"));
        page->resize(863, 610);
        horizontalLayout_6 = new QHBoxLayout(page);
        horizontalLayout_6->setSpacing(0);
        // With no margin at this level the rules and the table reach the page's edges, while the
        // filter and button rows bring their own insets.
        horizontalLayout_6->setContentsMargins(0, 0, 0, 0);
        verticalLayout_3 = new QVBoxLayout();
        verticalLayout_3->setSpacing(0);

        horizontalLayout_5 = new QHBoxLayout();
        horizontalLayout_5->setSpacing(20);
        // The layout has no parent yet, so its margins read as 0 and m.right() adds nothing at the
        // right.
        const QMargins m = horizontalLayout_5->contentsMargins();
        horizontalLayout_5->setContentsMargins(24, 14, m.right(), 18);
        horizontalLayout_3 = new QHBoxLayout();
        horizontalLayout_3->setSpacing(10);
        label_4 = new QLabel(page);
        label_4->setObjectName(QStringLiteral("label_4"));
        label_4->setFont(QFont(QStringLiteral("Avenir"), 14));
        label_4->setStyleSheet(QStringLiteral("color: rgb(72, 72, 72);"));
        horizontalLayout_3->addWidget(label_4);
        comboBox = new KZStyleComboBox(page);
        comboBox->setObjectName(QStringLiteral("comboBox"));
        comboBox->setFixedSize(90, 24);
        horizontalLayout_3->addWidget(comboBox);
        horizontalLayout_5->addLayout(horizontalLayout_3);
        horizontalLayout_4 = new QHBoxLayout();
        horizontalLayout_4->setSpacing(10);
        horizontalLayout_4->setContentsMargins(0, 0, 0, 0);
        label_3 = new QLabel(page);
        label_3->setObjectName(QStringLiteral("label_3"));
        // The fixed width and the right alignment hold the words against the number box whatever
        // their length, as long as they fit in 110 pixels.
        label_3->setFixedWidth(110);
        label_3->setFont(QFont(QStringLiteral("Avenir"), 12));
        label_3->setStyleSheet(QStringLiteral("color: rgb(97, 108, 114);"));
        label_3->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        horizontalLayout_4->addWidget(label_3);
        widget_5 = new KZStyleWidget(page);
        widget_5->setObjectName(QStringLiteral("widget_5"));
        // This size, that of lineEdit_size and the zero grid margins go together: both are 62 by
        // 24, so the edit covers the frame exactly. Change the two sizes as a pair.
        widget_5->setFixedSize(62, 24);
        gridLayout_4 = new QGridLayout(widget_5);
        gridLayout_4->setSpacing(0);
        gridLayout_4->setContentsMargins(0, 0, 0, 0);
        lineEdit_size = new QLineEdit(widget_5);
        lineEdit_size->setObjectName(QStringLiteral("lineEdit_size"));
        lineEdit_size->setFixedSize(62, 24);
        lineEdit_size->setFont(QFont(QStringLiteral("Segoe UI"), 10));
        gridLayout_4->addWidget(lineEdit_size, 0, 0);
        horizontalLayout_4->addWidget(widget_5);
        label_2 = new QLabel(page);
        label_2->setObjectName(QStringLiteral("label_2"));
        label_2->setMaximumWidth(60);
        label_2->setFont(QFont(QStringLiteral("Avenir"), 12));
        label_2->setStyleSheet(QStringLiteral("color: rgb(97, 108, 114);"));
        horizontalLayout_4->addWidget(label_2);
        pushButton_Search = new KZCustomNOButton(page);
        pushButton_Search->setObjectName(QStringLiteral("pushButton_Search"));
        pushButton_Search->setFixedSize(50, 24);
        pushButton_Search->setFont(QFont(QStringLiteral("Avenir"), 14));
        horizontalLayout_4->addWidget(pushButton_Search);
        // Keeps the filter controls packed at the left when the page is wider than they need.
        horizontalLayout_4->addStretch();
        horizontalLayout_5->addLayout(horizontalLayout_4);
        verticalLayout_3->addLayout(horizontalLayout_5);

        line = new QFrame(page);
        line->setObjectName(QStringLiteral("line"));
        line->setFixedHeight(1);
        line->setFrameShape(QFrame::HLine);
        line->setFrameShadow(QFrame::Sunken);
        line->setStyleSheet(QStringLiteral("color: rgb(232, 232, 232);"));
        verticalLayout_3->addWidget(line);

        widget = new QWidget(page);
        widget->setObjectName(QStringLiteral("widget"));
        verticalLayout_2 = new QVBoxLayout(widget);
        verticalLayout_2->setSpacing(0);
        verticalLayout_2->setContentsMargins(0, 0, 0, 0);
        // The table asks to expand while the rows around it need only their own height, so it
        // takes what is left when the page grows.
        tableView = new QTableView(widget);
        tableView->setObjectName(QStringLiteral("tableView"));
        verticalLayout_2->addWidget(tableView);
        verticalLayout_3->addWidget(widget);

        verticalLayout = new QVBoxLayout();
        verticalLayout->setSpacing(0);
        widget_3 = new QWidget(page);
        widget_3->setObjectName(QStringLiteral("widget_3"));
        // A grid without margins stretches the 1 pixel label over the full width, which makes it
        // the rule above the buttons.
        gridLayout = new QGridLayout(widget_3);
        gridLayout->setSpacing(0);
        gridLayout->setContentsMargins(0, 0, 0, 0);
        label = new QLabel(widget_3);
        label->setObjectName(QStringLiteral("label"));
        label->setFixedHeight(1);
        label->setStyleSheet(QStringLiteral("background-color: rgb(232, 232, 232);"));
        gridLayout->addWidget(label, 0, 0);
        verticalLayout->addWidget(widget_3);
        widget_2 = new QWidget(page);
        widget_2->setObjectName(QStringLiteral("widget_2"));
        horizontalLayout_2 = new QHBoxLayout(widget_2);
        horizontalLayout_2->setSpacing(6);
        // The band is 24 + 30 + 24 = 78 high. At 863 wide it has 863 - 32 - 45 = 786 pixels
        // inside; the buttons take 360 and the gap between the right-hand pair 30, which leaves
        // 396 for the stretch.
        horizontalLayout_2->setContentsMargins(32, 24, 45, 24);
        horizontalLayout = new QHBoxLayout();
        horizontalLayout->setSpacing(30);
        // Object names are case sensitive, so a style rule or a findChild call must spell this one
        // and PushButtonNext with the capital P.
        PushButtonBack = button(widget_2, QStringLiteral("PushButtonBack"), 110,
            QStringLiteral("color: rgb(85, 179, 104);"));
        horizontalLayout->addWidget(PushButtonBack);
        horizontalLayout->addStretch();
        pushButton_exportOnly = button(widget_2, QStringLiteral("pushButton_exportOnly"), 110,
            QStringLiteral("color: rgb(255, 255, 255);"));
        horizontalLayout->addWidget(pushButton_exportOnly);
        PushButtonNext = button(widget_2, QStringLiteral("PushButtonNext"), 140,
            QStringLiteral("color: rgb(255, 255, 255);"));
        horizontalLayout->addWidget(PushButtonNext);
        horizontalLayout_2->addLayout(horizontalLayout);
        verticalLayout->addWidget(widget_2);
        verticalLayout_3->addLayout(verticalLayout);
        horizontalLayout_6->addLayout(verticalLayout_3);
        retranslateUi(page);
    }

    // Needs setupUi first. It touches neither the typed limit nor the table, so it can run again
    // after a language change without disturbing them.
    void retranslateUi(QWidget* page)
    {
        auto tr = [](const char* text) {
            return QCoreApplication::translate("LargeFilesCleanView", text);
        };
        page->setWindowTitle(tr("LargeFilesCleanView"));
        label_4->setText(tr("Select"));
        // Reads with the edit and label_2 as one phrase, for example File above 50 MB, so a
        // translation has to work in that order.
        label_3->setText(tr("File above"));
        label_2->setText(tr("MB"));
        PushButtonBack->setText(tr("      Back"));
        pushButton_exportOnly->setText(tr("Export Only"));
        PushButtonNext->setText(tr("Back Up & Delete"));
    }

private:
    // The height is fixed at 30 for the whole row, so callers choose just the width and the style,
    // which here carries the text color.
    static KZCustomNOButton* button(
        QWidget* parent, const QString& name, int w, const QString& style)
    {
        KZCustomNOButton* b = new KZCustomNOButton(parent);
        b->setObjectName(name);
        b->setFixedSize(w, 30);
        b->setFont(QFont(QStringLiteral("Avenir"), 14, 50));
        b->setStyleSheet(style);
        return b;
    }
};
