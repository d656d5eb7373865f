/*
 * Lays out a page with a heading, two picture-and-caption columns side by side, a thin dividing
 * line and one button at the lower left. setupUi builds it from top to bottom, using a local
 * lambda for the two matching columns, and calls retranslateUi last because that method
 * dereferences labels created along the way. The pointers are unset until setupUi has run, and
 * Qt's parent links on the page own what they point to.
 */
#pragma once

#include "KZCustomNOButton.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>

// Widget tree of ErasingReturnView.
class Ui_ErasingReturnView {
public:
    QVBoxLayout* verticalLayout;
    QLabel* label;
    QLabel* label_4;
    QLabel* label_6;
    QLabel* label_3;
    QLabel* label_5;
    QLabel* label_2;
    KZCustomNOButton* pushButton;

    void setupUi(QWidget* page)
    {
        page->setObjectName(QStringLiteral("ErasingReturnView"));
        page->resize(633, 541);
        verticalLayout = new QVBoxLayout(page);
        verticalLayout->setContentsMargins(0, 10, 0, 30);
        verticalLayout->setSpacing(0);
        verticalLayout->addStretch();

        label = new QLabel(page);
        label->setObjectName(QStringLiteral("label"));
        label->setAlignment(Qt::AlignCenter);
        label->setStyleSheet(QStringLiteral("color: rgb(97, 108, 114);"));
        verticalLayout->addWidget(label);
        verticalLayout->addSpacing(40);

        QHBoxLayout* columns = new QHBoxLayout();
        columns->setSpacing(120);
        columns->addStretch();
        // The label pointers are taken by reference so that the lambda can assign the class
        // members themselves. With plain pointer parameters label_4 and the others would stay
        // unset and retranslateUi would dereference garbage. Names arrive as const char* and
        // therefore go through QLatin1String, since QStringLiteral accepts only literals.
        auto column = [&](QLabel*& picture, QLabel*& caption, const char* pictureName,
                          const char* captionName, const char* placeholder) {
            QVBoxLayout* box = new QVBoxLayout();
            picture = new QLabel(page);
            picture->setObjectName(QLatin1String(pictureName));
            picture->setFixedSize(81, 136);
            picture->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
            picture->setText(QLatin1String(placeholder));
            caption = new QLabel(page);
            caption->setObjectName(QLatin1String(captionName));
            caption->setAlignment(Qt::AlignCenter);
            caption->setStyleSheet(QStringLiteral("color: rgb(97, 108, 114);"));
            // This alignment centres the 81 px wide label within its column, while setAlignment
            // above places the content inside the label.
            box->addWidget(picture, 0, Qt::AlignHCenter);
            box->addWidget(caption);
            columns->addLayout(box);
        };
        column(label_4, label_6, "label_4", "label_6", "data unrecovery imge1");
        column(label_3, label_5, "label_3", "label_5", "data unrecovery imge2");
        columns->addStretch();
        verticalLayout->addLayout(columns);
        verticalLayout->addSpacing(120);

        label_2 = new QLabel(page);
        label_2->setObjectName(QStringLiteral("label_2"));
        label_2->setFixedHeight(1);
        label_2->setStyleSheet(QStringLiteral("background-color: rgb(232, 232, 232);"));
        verticalLayout->addWidget(label_2);
        verticalLayout->addSpacing(30);

        QHBoxLayout* foot = new QHBoxLayout();
        foot->setContentsMargins(50, 0, 0, 0);
        pushButton = new KZCustomNOButton(page);
        pushButton->setObjectName(QStringLiteral("pushButton"));
        pushButton->setFixedSize(110, 30);
        foot->addWidget(pushButton);
        foot->addStretch();
        verticalLayout->addLayout(foot);

        retranslateUi(page);
    }

    void retranslateUi(QWidget*)
    {
        // The two picture labels are left out, so their content survives a repeated call. The
        // leading spaces in the button text are part of the translation key and must match the
        // catalogue exactly.
        label->setText(QCoreApplication::translate("ErasingReturnView", "Stopped by user"));
        label_6->setText(QCoreApplication::translate("ErasingReturnView", "Data Deletion"));
        label_5->setText(QCoreApplication::translate("ErasingReturnView", "Data Erasure"));
        pushButton->setText(QCoreApplication::translate("ErasingReturnView", "      Home"));
    }
};
