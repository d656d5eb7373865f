/*
 * Builds a page of centred labels, two buttons and a share row by creating the child widgets and
 * stacking them top to bottom in one root layout. A single call to setupUi does all the work and
 * fills the public pointers, which hold no usable address before it. Qt's parent-child ownership
 * ties each widget to the page, so the pointers dangle once the page is deleted. Texts, pictures
 * and signal connections are not set here and have to come from the code that uses the pointers.
 */
#pragma once

#include "KZCustomNOButton.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWidget>

// Widget tree of ImageCompressionFinshed.
class Ui_ImageCompressionFinshed {
public:
    QLabel* label;
    QLabel* label_row1;
    QLabel* label_compression_size;
    QLabel* label_result_text;
    QLabel* label_open_backup_folder;
    KZCustomNOButton* pushButton_done;
    KZCustomNOButton* pushButton_continue;
    QWidget* widgetShare;
    QLabel* label_2;
    QPushButton* m_facebookBtn;
    QPushButton* m_twitterBtn;
    QPushButton* m_googleBtn;
    QLabel* lbAdvert;

    // The page must be non-null and have no layout yet. Qt refuses a second layout on the same
    // widget, so calling this twice would create a second set of children that is not laid out by
    // the page.
    void setupUi(QWidget* page)
    {
        page->setObjectName(QStringLiteral("ImageCompressionFinshed"));
        page->resize(779, 595);
        // A style sheet cascades to child widgets, so label and label_open_backup_folder, which
        // set no colour of their own, take this green. The labels below with their own color rule
        // override it.
        page->setStyleSheet(QStringLiteral("color: rgb(85, 179, 104);"));
        auto* pRoot = new QVBoxLayout(page);
        pRoot->setContentsMargins(0, 60, 0, 85);
        label = new QLabel(page);
        label->setObjectName(QStringLiteral("label"));
        label->setAlignment(Qt::AlignCenter);
        pRoot->addWidget(label, 0, Qt::AlignHCenter);
        label_row1 = new QLabel(page);
        label_row1->setObjectName(QStringLiteral("label_row1"));
        label_row1->setStyleSheet(QStringLiteral("color: rgb(72, 72, 72);"));
        label_row1->setMaximumHeight(50);
        label_row1->setAlignment(Qt::AlignCenter);
        pRoot->addWidget(label_row1, 0, Qt::AlignHCenter);
        auto* pSize = new QHBoxLayout();
        // This stretch and the one after label_result_text share the spare width equally, which
        // keeps the two labels together in the centre whatever the length of their texts.
        pSize->addStretch();
        label_compression_size = new QLabel(page);
        label_compression_size->setObjectName(QStringLiteral("label_compression_size"));
        label_compression_size->setStyleSheet(QStringLiteral("color: rgb(247, 150, 31);"));
        label_compression_size->setMaximumHeight(40);
        pSize->addWidget(label_compression_size);
        label_result_text = new QLabel(page);
        label_result_text->setObjectName(QStringLiteral("label_result_text"));
        label_result_text->setStyleSheet(QStringLiteral("color: rgb(120, 120, 120);"));
        label_result_text->setMaximumHeight(40);
        label_result_text->setAlignment(Qt::AlignCenter);
        pSize->addWidget(label_result_text);
        pSize->addStretch();
        pRoot->addLayout(pSize);
        label_open_backup_folder = new QLabel(page);
        label_open_backup_folder->setObjectName(QStringLiteral("label_open_backup_folder"));
        label_open_backup_folder->setFixedHeight(40);
        label_open_backup_folder->setFont(QFont(QStringLiteral("Avenir"), 10));
        label_open_backup_folder->setAlignment(Qt::AlignCenter);
        pRoot->addWidget(label_open_backup_folder);
        auto* pButtons = new QHBoxLayout();
        pButtons->setSpacing(40);
        pButtons->setContentsMargins(0, 0, 0, 20);
        pButtons->addStretch();
        pushButton_done = new KZCustomNOButton(page);
        pushButton_done->setObjectName(QStringLiteral("pushButton_done"));
        pButtons->addWidget(pushButton_done);
        pushButton_continue = new KZCustomNOButton(page);
        pushButton_continue->setObjectName(QStringLiteral("pushButton_continue"));
        pButtons->addWidget(pushButton_continue);
        pButtons->addStretch();
        pRoot->addLayout(pButtons);
        // Takes the spare height, so the share row and the advert label sit at the bottom, above
        // the 85 pixel margin.
        pRoot->addStretch();
        widgetShare = new QWidget(page);
        widgetShare->setObjectName(QStringLiteral("widgetShare"));
        auto* pShare = new QHBoxLayout(widgetShare);
        label_2 = new QLabel(widgetShare);
        label_2->setObjectName(QStringLiteral("label_2"));
        pShare->addStretch();
        pShare->addWidget(label_2);
        // The loop runs over the addresses of the members, so each new button is stored in its own
        // pointer. The order of the list is the order from left to right. The buttons get no
        // object name and can be reached only through these pointers, not by a name lookup.
        for (QPushButton** ppButton : { &m_facebookBtn, &m_twitterBtn, &m_googleBtn }) {
            *ppButton = new QPushButton(widgetShare);
            (*ppButton)->setFixedSize(30, 30);
            pShare->addWidget(*ppButton);
        }
        pShare->addStretch();
        pRoot->addWidget(widgetShare);
        lbAdvert = new QLabel(page);
        lbAdvert->setObjectName(QStringLiteral("lbAdvert"));
        lbAdvert->setAlignment(Qt::AlignCenter);
        pRoot->addWidget(lbAdvert);
    }
};
