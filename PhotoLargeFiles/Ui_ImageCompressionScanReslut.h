/*
 * Builds a page that sets two offers side by side, compression on the left and export on the
 * right, above a footer with the back and start buttons. setupUi makes the widgets and layouts on
 * the page it is given and ends by calling retranslateUi, which fills in the visible text. Private
 * factories give the large labels and the offer buttons their common look. No signal is connected
 * here, so code that uses the page reaches the widgets through the public pointers once setupUi
 * has run.
 */
#pragma once

#include "KZCustomNOButton.h"
#include "KZStyleButton.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>

// Widget tree of ImageCompressionScanReslut.
class Ui_ImageCompressionScanReslut {
public:
    // The pointers have no initial value, so none may be read before setupUi has run. They do not
    // own what they point to: the objects end up under the page in Qt's parent tree and die with
    // it.
    QHBoxLayout* horizontalLayout;
    QVBoxLayout* verticalLayout_5;
    QVBoxLayout* verticalLayout_7;
    QHBoxLayout* horizontalLayout_6;
    QVBoxLayout* verticalLayout_3;
    QLabel* label_compress_size;
    QWidget* widget;
    QLabel* label_image1;
    QLabel* label_7;
    QLabel* label_8;
    QLabel* label_3;
    QLabel* label_separate;
    QVBoxLayout* verticalLayout_4;
    QVBoxLayout* verticalLayout;
    QLabel* label_export_size;
    QVBoxLayout* verticalLayout_6;
    QWidget* widget_2;
    QHBoxLayout* horizontalLayout_5;
    QLabel* label_image2;
    QHBoxLayout* horizontalLayout_2;
    QLabel* label_5;
    QHBoxLayout* horizontalLayout_3;
    KZCustomNOButton* pushButton_compress;
    KZCustomNOButton* pushButton_export;
    QVBoxLayout* verticalLayout_2;
    QLabel* label_10;
    QHBoxLayout* horizontalLayout_4;
    KZCustomNOButton* pushButton_back;
    KZStyleButton* pushButton_start;

    // Run it once for a page, since a widget holds one layout at a time and a second
    // horizontalLayout would not be installed. Nested layouts are made without a parent, filled,
    // and then handed to the layout above them, which is when Qt gives them a parent.
    void setupUi(QWidget* page)
    {
        page->setObjectName(QStringLiteral("ImageCompressionScanReslut"));
        page->resize(934, 625);
        horizontalLayout = new QHBoxLayout(page);
        horizontalLayout->setSpacing(0);
        horizontalLayout->setContentsMargins(11, 11, 11, 11);
        verticalLayout_5 = new QVBoxLayout();
        verticalLayout_5->setSpacing(24);
        // The form was drawn for a page 625 high; the main window gives it
        // 607, so the top margin gives up the difference and the
        // illustration keeps its full height.
        verticalLayout_5->setContentsMargins(0, 33, 0, 0);
        verticalLayout_7 = new QVBoxLayout();
        verticalLayout_7->setSpacing(45);
        verticalLayout_7->setContentsMargins(0, 0, 0, 40);
        horizontalLayout_6 = new QHBoxLayout();
        horizontalLayout_6->setSpacing(16);
        // At the design width the row needs 11 + 70 + 345 + 16 + 1 + 16 + 345 + 76 + 11 = 891 of
        // the 934 pixels, so the columns can gain 43 in all before the page has to widen.
        horizontalLayout_6->setContentsMargins(70, 0, 76, 0);

        verticalLayout_3 = new QVBoxLayout();
        verticalLayout_3->setSpacing(0);
        label_compress_size = sizeLabel(page, QStringLiteral("label_compress_size"));
        verticalLayout_3->addWidget(label_compress_size);
        widget = new QWidget(page);
        widget->setObjectName(QStringLiteral("widget"));
        // This widget has no layout, as the captions lie on top of the picture. A change of its
        // size must be repeated in the geometry of label_image1.
        widget->setFixedSize(345, 234);
        label_image1 = new QLabel(widget);
        label_image1->setObjectName(QStringLiteral("label_image1"));
        label_image1->setGeometry(0, 0, 345, 234);
        label_7 = new QLabel(widget);
        label_7->setObjectName(QStringLiteral("label_7"));
        // The two captions share the strip from y 190 to 230. Their boxes overlap from x 160 to
        // 180, and the opposite alignments keep short texts apart. Being made after label_image1,
        // they are stacked above it.
        label_7->setGeometry(10, 190, 170, 40);
        label_7->setStyleSheet(QStringLiteral("color: rgb(255, 255, 255);"));
        label_7->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        label_8 = new QLabel(widget);
        label_8->setObjectName(QStringLiteral("label_8"));
        label_8->setGeometry(160, 190, 170, 40);
        label_8->setFont(QFont(QStringLiteral("Segoe UI"), 10, QFont::Bold));
        label_8->setStyleSheet(QStringLiteral("color: rgb(247, 150, 31);"));
        label_8->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        verticalLayout_3->addWidget(widget);
        // The column is 48 + 234 + 50 = 332 high against 335 for the export column, so the two
        // notes end at nearly the same level.
        label_3 = noteLabel(page, QStringLiteral("label_3"), 345, 50);
        verticalLayout_3->addWidget(label_3);
        horizontalLayout_6->addLayout(verticalLayout_3);

        label_separate = new QLabel(page);
        label_separate->setObjectName(QStringLiteral("label_separate"));
        // An empty label serves as the rule. Only its width is fixed, so the row stretches it to
        // the height of the columns.
        label_separate->setFixedWidth(1);
        label_separate->setStyleSheet(QStringLiteral("background-color: rgb(230, 230, 230);"));
        horizontalLayout_6->addWidget(label_separate);

        verticalLayout_4 = new QVBoxLayout();
        verticalLayout_4->setSpacing(0);
        verticalLayout = new QVBoxLayout();
        verticalLayout->setSpacing(0);
        label_export_size = sizeLabel(page, QStringLiteral("label_export_size"));
        verticalLayout->addWidget(label_export_size);
        verticalLayout_6 = new QVBoxLayout();
        verticalLayout_6->setSpacing(6);
        // This picture is 45 pixels shorter than the one on the left (189 against 234). The 30
        // above it and the 15 above label_5 make up the difference.
        verticalLayout_6->setContentsMargins(0, 30, 0, 0);
        widget_2 = new QWidget(page);
        widget_2->setObjectName(QStringLiteral("widget_2"));
        widget_2->setFixedSize(325, 189);
        horizontalLayout_5 = new QHBoxLayout(widget_2);
        horizontalLayout_5->setContentsMargins(11, 11, 11, 11);
        label_image2 = new QLabel(widget_2);
        label_image2->setObjectName(QStringLiteral("label_image2"));
        label_image2->setFixedSize(325, 189);
        horizontalLayout_5->addWidget(label_image2);
        verticalLayout_6->addWidget(widget_2);
        verticalLayout->addLayout(verticalLayout_6);
        horizontalLayout_2 = new QHBoxLayout();
        horizontalLayout_2->setContentsMargins(0, 15, 0, 5);
        label_5 = noteLabel(page, QStringLiteral("label_5"), 345, 48);
        horizontalLayout_2->addWidget(label_5);
        verticalLayout->addLayout(horizontalLayout_2);
        verticalLayout_4->addLayout(verticalLayout);
        horizontalLayout_6->addLayout(verticalLayout_4);
        verticalLayout_7->addLayout(horizontalLayout_6);

        horizontalLayout_3 = new QHBoxLayout();
        horizontalLayout_3->setSpacing(6);
        // At 934 wide the row has 934 - 22 - 165 - 167 = 580 pixels. The buttons take 320 and the
        // stretch between them absorbs 260, which leaves each button under its own column.
        horizontalLayout_3->setContentsMargins(165, 0, 167, 0);
        pushButton_compress = offerButton(page, QStringLiteral("pushButton_compress"));
        horizontalLayout_3->addWidget(pushButton_compress);
        horizontalLayout_3->addStretch();
        pushButton_export = offerButton(page, QStringLiteral("pushButton_export"));
        horizontalLayout_3->addWidget(pushButton_export);
        verticalLayout_7->addLayout(horizontalLayout_3);
        verticalLayout_5->addLayout(verticalLayout_7);

        verticalLayout_2 = new QVBoxLayout();
        verticalLayout_2->setSpacing(0);
        label_10 = new QLabel(page);
        label_10->setObjectName(QStringLiteral("label_10"));
        label_10->setFixedHeight(1);
        label_10->setStyleSheet(QStringLiteral("background-color: rgb(230, 230, 230);"));
        verticalLayout_2->addWidget(label_10);
        horizontalLayout_4 = new QHBoxLayout();
        horizontalLayout_4->setSpacing(6);
        horizontalLayout_4->setContentsMargins(32, 24, 32, 24);
        pushButton_back = new KZCustomNOButton(page);
        pushButton_back->setObjectName(QStringLiteral("pushButton_back"));
        pushButton_back->setFixedSize(110, 30);
        pushButton_back->setFont(QFont(QStringLiteral("Avenir"), 14));
        pushButton_back->setStyleSheet(QStringLiteral("color: rgb(85, 179, 104);"));
        horizontalLayout_4->addWidget(pushButton_back);
        horizontalLayout_4->addStretch();
        pushButton_start = new KZStyleButton(page);
        pushButton_start->setObjectName(QStringLiteral("pushButton_start"));
        pushButton_start->setFixedSize(120, 31);
        pushButton_start->setFont(QFont(QStringLiteral("Avenir"), 14, QFont::Bold));
        pushButton_start->setStyleSheet(QStringLiteral("color: rgb(255, 255, 255);"));
        horizontalLayout_4->addWidget(pushButton_start);
        verticalLayout_2->addLayout(horizontalLayout_4);
        verticalLayout_5->addLayout(verticalLayout_2);
        // The finished tree joins the page's own layout here. Without this call the widgets would
        // be children of the page with no layout placing them.
        horizontalLayout->addLayout(verticalLayout_5);
        retranslateUi(page);
    }

    // Needs the widgets that setupUi makes. The size figures are sample values: a further call,
    // say after a language change, writes them back over whatever has been shown since, so the
    // real figures must then be set again.
    void retranslateUi(QWidget* page)
    {
        // The context string is part of the lookup key and must match the one in the translation
        // files. A text with no translation comes back as it is.
        auto tr = [](const char* text) {
            return QCoreApplication::translate("ImageCompressionScanReslut", text);
        };
        page->setWindowTitle(tr("ImageCompressionScanReslut"));
        label_compress_size->setText(tr("600MB"));
        label_7->setText(tr("Before (26MB)"));
        label_8->setText(tr("After (1.2MB)"));
        label_3->setText(
            tr("Lossless compression to free up about 75% of your camera's photo space."));
        label_export_size->setText(tr("0KB"));
        label_5->setText(tr("Export selected photos to PC and delete them from iOS device to save "
                            "more space."));
        pushButton_compress->setText(tr("Backup & Compress"));
        pushButton_export->setText(tr("Export & Delete"));
        pushButton_back->setText(tr("       Back"));
        pushButton_start->setText(tr("Start"));
    }

private:
    // The box stays 48 high however far the text wraps, and the top alignment keeps the first line
    // in place.
    static QLabel* sizeLabel(QWidget* parent, const QString& name)
    {
        QLabel* l = new QLabel(parent);
        l->setObjectName(name);
        l->setFixedSize(345, 48);
        l->setFont(QFont(QStringLiteral("Avenir"), 14));
        l->setStyleSheet(QStringLiteral("color: rgb(72, 72, 72);"));
        l->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        l->setWordWrap(true);
        return l;
    }
    // Starts from sizeLabel and replaces its size and its style sheet. setStyleSheet swaps the
    // whole sheet and does not add to it, while the font, wrapping and alignment stay.
    static QLabel* noteLabel(QWidget* parent, const QString& name, int w, int h)
    {
        QLabel* l = sizeLabel(parent, name);
        l->setFixedSize(w, h);
        l->setStyleSheet(QStringLiteral("color: rgb(120, 120, 120);"));
        return l;
    }
    static KZCustomNOButton* offerButton(QWidget* parent, const QString& name)
    {
        KZCustomNOButton* b = new KZCustomNOButton(parent);
        b->setObjectName(name);
        b->setFixedSize(160, 30);
        b->setFont(QFont(QStringLiteral("Avenir"), 14));
        b->setStyleSheet(QStringLiteral("color: rgb(255, 255, 255);"));
        return b;
    }
};
