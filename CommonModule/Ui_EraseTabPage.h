/*
 * Builds a page with a title, a description and a button on the left, a DeviceInfoWidget on the
 * right and a note line along the bottom. setupUi nests a column in the top row and puts that row
 * and the note into the page's vertical layout. It ends with retranslateUi, which writes starting
 * texts that the page's owner is expected to replace.
 */
#pragma once

#include "DeviceInfoWidget.h"
#include "KZCustomNOButton.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>

// Widget tree of EraseTabPage.
class Ui_EraseTabPage {
public:
    QVBoxLayout* verticalLayout;
    QWidget* widgetTitle;
    QLabel* label_title;
    QLabel* label_content;
    QWidget* widgetButton;
    KZCustomNOButton* pushButton_scan;
    DeviceInfoWidget* widget;
    QWidget* widgetNote;
    QLabel* labelNotePng;
    QLabel* labelNoteText;

    void setupUi(QWidget* page)
    {
        page->setObjectName(QStringLiteral("EraseTabPage"));
        page->resize(947, 696);
        page->setWindowTitle(QStringLiteral("EraseTabPage"));
        verticalLayout = new QVBoxLayout(page);
        // Of the initial width of 947 the side margins leave 779. The DeviceInfoWidget takes 205
        // of it, so up to 574 remain for the left column, which needs at least 468.
        verticalLayout->setContentsMargins(48, 85, 120, 20);

        QHBoxLayout* top = new QHBoxLayout();
        QVBoxLayout* column = new QVBoxLayout();
        column->setSpacing(15);
        // Adds to the page's top margin, so the title block starts 85 + 65 = 150 pixels below the
        // top edge.
        column->setContentsMargins(0, 65, 0, 0);
        widgetTitle = new QWidget(page);
        widgetTitle->setObjectName(QStringLiteral("widgetTitle"));
        QVBoxLayout* titles = new QVBoxLayout(widgetTitle);
        titles->setSpacing(5);
        titles->setContentsMargins(0, 0, 0, 0);
        label_title = new QLabel(widgetTitle);
        label_title->setObjectName(QStringLiteral("label_title"));
        label_title->setFixedWidth(450);
        label_title->setWordWrap(true);
        label_title->setStyleSheet(QStringLiteral("color: rgb(72, 72, 72);"));
        label_content = new QLabel(widgetTitle);
        label_content->setObjectName(QStringLiteral("label_content"));
        label_content->setFixedWidth(400);
        // Reserves room for the description, so the button below does not move up when the text is
        // short.
        label_content->setMinimumHeight(80);
        label_content->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        label_content->setWordWrap(true);
        label_content->setStyleSheet(QStringLiteral("color: rgb(97, 108, 114);"));
        titles->addWidget(label_title);
        titles->addWidget(label_content);
        column->addWidget(widgetTitle);
        widgetButton = new QWidget(page);
        widgetButton->setObjectName(QStringLiteral("widgetButton"));
        widgetButton->setMinimumWidth(468);
        QVBoxLayout* buttonBox = new QVBoxLayout(widgetButton);
        // With the column's spacing of 15 this puts the button 45 pixels below the title block.
        buttonBox->setContentsMargins(0, 30, 0, 0);
        pushButton_scan = new KZCustomNOButton(widgetButton);
        pushButton_scan->setObjectName(QStringLiteral("pushButton_scan"));
        pushButton_scan->setFixedSize(160, 50);
        buttonBox->addWidget(pushButton_scan, 0, Qt::AlignLeft);
        column->addWidget(widgetButton);
        // Takes the spare height of the column, which keeps the title and the button together at
        // its top.
        column->addStretch();
        top->addLayout(column);
        // Pushes the DeviceInfoWidget to the right edge when the page gets wider.
        top->addStretch();
        widget = new DeviceInfoWidget(page);
        widget->setObjectName(QStringLiteral("widget"));
        widget->setFixedSize(205, 450);
        top->addWidget(widget);
        // The stretch factor gives extra height to the top row, so the note stays at the bottom.
        verticalLayout->addLayout(top, 1);

        widgetNote = new QWidget(page);
        widgetNote->setObjectName(QStringLiteral("widgetNote"));
        widgetNote->setMinimumWidth(468);
        QHBoxLayout* note = new QHBoxLayout(widgetNote);
        note->setSpacing(10);
        note->setContentsMargins(0, 0, 0, 0);
        labelNotePng = new QLabel(widgetNote);
        labelNotePng->setObjectName(QStringLiteral("labelNotePng"));
        labelNotePng->setFixedSize(16, 16);
        labelNoteText = new QLabel(widgetNote);
        labelNoteText->setObjectName(QStringLiteral("labelNoteText"));
        labelNoteText->setTextFormat(Qt::RichText);
        // Links react to the mouse alone; a click is reported through linkActivated for the owner
        // to handle.
        labelNoteText->setTextInteractionFlags(Qt::LinksAccessibleByMouse);
        note->addWidget(labelNotePng);
        note->addWidget(labelNoteText);
        note->addStretch();
        verticalLayout->addWidget(widgetNote);

        retranslateUi(page);
    }

    // Sets fixed starting texts without translation. Each call overwrites whatever the labels and
    // the button show, so the real texts have to be set after setupUi and again after any later
    // call.
    void retranslateUi(QWidget*)
    {
        label_title->setText(QStringLiteral("TextLabel"));
        label_content->setText(QStringLiteral("TextLabel"));
        pushButton_scan->setText(QStringLiteral("PushButton"));
        labelNoteText->setText(QStringLiteral("TextLabel"));
    }
};
