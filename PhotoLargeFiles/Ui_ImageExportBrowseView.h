/*
 * Builds a page for browsing photos and choosing which to export: a summary, a select-all row, a
 * list view under a combo box, and the action buttons. setupUi stacks these bands from top to
 * bottom in verticalLayout_4, which sits directly on the page, then calls retranslateUi for the
 * text. Private helpers set margins and make the summary labels and the buttons. The combo box and
 * the view get no content here and the figures start at 0, so filling them is left to the code
 * that uses the page.
 */
#pragma once

#include "ImageListGraphicsView.h"
#include "KZCustomNOButton.h"
#include "KZStyleComboBox.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QWidget>

// Widget tree of ImageExportBrowseView.
class Ui_ImageExportBrowseView {
public:
    // These are valid only after setupUi, and the page's object tree owns what they point to.
    QVBoxLayout* verticalLayout_4;
    QHBoxLayout* horizontalLayout_9;
    QWidget* widget;
    QHBoxLayout* horizontalLayout_7;
    QHBoxLayout* horizontalLayout_3;
    QLabel* label_image;
    QVBoxLayout* verticalLayout;
    QHBoxLayout* horizontalLayout;
    QLabel* label_2;
    QLabel* label_allExpectSize;
    QHBoxLayout* horizontalLayout_2;
    QLabel* label_checkCount;
    QLabel* label_5;
    QLabel* label_checkSize;
    QHBoxLayout* horizontalLayout_11;
    QLabel* label_separate;
    QHBoxLayout* horizontalLayout_10;
    QVBoxLayout* verticalLayout_3;
    QWidget* widget_2;
    QHBoxLayout* horizontalLayout_4;
    QCheckBox* checkBox_selectAll;
    QLabel* label;
    QWidget* widget_4;
    QVBoxLayout* verticalLayout_2;
    QHBoxLayout* horizontalLayout_8;
    QWidget* widget_3;
    QHBoxLayout* horizontalLayout_5;
    KZStyleComboBox* comboBox;
    ImageListGraphicsView* graphicsView;
    QFrame* line;
    QHBoxLayout* horizontalLayout_6;
    KZCustomNOButton* pushButton_back;
    KZCustomNOButton* pushButton_exportOnly;
    KZCustomNOButton* pushButton_start;

    void setupUi(QWidget* page)
    {
        page->setObjectName(QStringLiteral("ImageExportBrowseView"));
        page->resize(906, 696);
        verticalLayout_4 = new QVBoxLayout(page);
        verticalLayout_4->setSpacing(0);
        // This layout belongs to the page, so the -1 at the top picks up the style's margin. The
        // zeros let the bands run to the side edges and set their own insets.
        margins(verticalLayout_4, 0, -1, 0, 20);
        horizontalLayout_9 = new QHBoxLayout();
        horizontalLayout_9->setSpacing(6);
        // This layout has no parent yet, and a nested layout has no margin by default, so here
        // each -1 comes out as 0 and only the left inset of 40 remains.
        margins(horizontalLayout_9, 40, -1, -1, -1);
        widget = new QWidget(page);
        widget->setObjectName(QStringLiteral("widget"));
        widget->setFixedHeight(50);
        widget->setMinimumWidth(600);
        // A sheet without a selector reaches the children too, so the labels inside get the white
        // background. Their own sheets set just the text color.
        widget->setStyleSheet(QStringLiteral("background-color: rgb(255, 255, 255);"));
        horizontalLayout_7 = new QHBoxLayout(widget);
        horizontalLayout_7->setSpacing(6);
        horizontalLayout_7->setContentsMargins(0, 0, 0, 0);
        horizontalLayout_3 = new QHBoxLayout();
        horizontalLayout_3->setSpacing(15);
        margins(horizontalLayout_3, 0, -1, -1, -1);
        label_image = new QLabel(widget);
        label_image->setObjectName(QStringLiteral("label_image"));
        label_image->setFixedSize(21, 42);
        label_image->setFont(QFont(QStringLiteral("Segoe UI"), 10));
        horizontalLayout_3->addWidget(label_image);
        verticalLayout = new QVBoxLayout();
        verticalLayout->setSpacing(0);
        horizontalLayout = new QHBoxLayout();
        horizontalLayout->setSpacing(6);
        // Each sentence is split over several labels, so that a figure can change and keep its own
        // color without touching the words around it. The order of the addWidget calls gives the
        // reading order: count, words, size on the second line.
        label_2 = text(widget, QStringLiteral("label_2"), false);
        label_allExpectSize = text(widget, QStringLiteral("label_allExpectSize"), true);
        horizontalLayout->addWidget(label_2);
        horizontalLayout->addWidget(label_allExpectSize);
        // Takes up the spare width. Without it the labels would spread over the row and gaps would
        // open in the sentence.
        horizontalLayout->addStretch();
        verticalLayout->addLayout(horizontalLayout);
        horizontalLayout_2 = new QHBoxLayout();
        horizontalLayout_2->setSpacing(6);
        label_checkCount = text(widget, QStringLiteral("label_checkCount"), true);
        label_5 = text(widget, QStringLiteral("label_5"), false);
        label_checkSize = text(widget, QStringLiteral("label_checkSize"), true);
        horizontalLayout_2->addWidget(label_checkCount);
        horizontalLayout_2->addWidget(label_5);
        horizontalLayout_2->addWidget(label_checkSize);
        horizontalLayout_2->addStretch();
        verticalLayout->addLayout(horizontalLayout_2);
        horizontalLayout_3->addLayout(verticalLayout);
        horizontalLayout_7->addLayout(horizontalLayout_3);
        horizontalLayout_9->addWidget(widget);
        horizontalLayout_9->addSpacing(18);
        verticalLayout_4->addLayout(horizontalLayout_9);

        horizontalLayout_11 = new QHBoxLayout();
        horizontalLayout_11->setSpacing(0);
        margins(horizontalLayout_11, 40, -1, 40, 10);
        label_separate = new QLabel(page);
        label_separate->setObjectName(QStringLiteral("label_separate"));
        label_separate->setFixedHeight(1);
        label_separate->setStyleSheet(QStringLiteral("background-color: rgb(238, 238, 238);"));
        horizontalLayout_11->addWidget(label_separate);
        verticalLayout_4->addLayout(horizontalLayout_11);

        horizontalLayout_10 = new QHBoxLayout();
        horizontalLayout_10->setSpacing(6);
        margins(horizontalLayout_10, 40, -1, 40, -1);
        verticalLayout_3 = new QVBoxLayout();
        verticalLayout_3->setSpacing(0);
        widget_2 = new QWidget(page);
        widget_2->setObjectName(QStringLiteral("widget_2"));
        widget_2->setFixedHeight(30);
        // Children inherit this direction, so the check box stays to the left of its caption even
        // when the application runs right to left.
        widget_2->setLayoutDirection(Qt::LeftToRight);
        horizontalLayout_4 = new QHBoxLayout(widget_2);
        horizontalLayout_4->setSpacing(20);
        horizontalLayout_4->setContentsMargins(10, 0, 0, 0);
        checkBox_selectAll = new QCheckBox(widget_2);
        checkBox_selectAll->setObjectName(QStringLiteral("checkBox_selectAll"));
        checkBox_selectAll->setFont(QFont(QStringLiteral("Segoe UI"), 10, 75));
        checkBox_selectAll->setStyleSheet(QStringLiteral("color: #787878;"));
        horizontalLayout_4->addWidget(checkBox_selectAll);
        // The caption is a label beside the box and not the box's own text, so a click on it does
        // not toggle the box by itself.
        label = new QLabel(widget_2);
        label->setObjectName(QStringLiteral("label"));
        label->setStyleSheet(QStringLiteral("color: rgb(76, 76, 76);"));
        horizontalLayout_4->addWidget(label);
        horizontalLayout_4->addStretch();
        verticalLayout_3->addWidget(widget_2);
        widget_4 = new QWidget(page);
        widget_4->setObjectName(QStringLiteral("widget_4"));
        verticalLayout_2 = new QVBoxLayout(widget_4);
        verticalLayout_2->setSpacing(0);
        // These margins count in the view's minimum width: a page 862 wide loses 40 and 40 to
        // horizontalLayout_10 and 1 and 1 here, which leaves 780.
        verticalLayout_2->setContentsMargins(1, 1, 1, 1);
        horizontalLayout_8 = new QHBoxLayout();
        horizontalLayout_8->setSpacing(0);
        margins(horizontalLayout_8, 5, 6, -1, -1);
        widget_3 = new QWidget(widget_4);
        widget_3->setObjectName(QStringLiteral("widget_3"));
        widget_3->setFixedHeight(30);
        widget_3->setStyleSheet(QStringLiteral("background-color: #e9f3fe;"));
        horizontalLayout_5 = new QHBoxLayout(widget_3);
        horizontalLayout_5->setSpacing(10);
        horizontalLayout_5->setContentsMargins(10, 0, 0, 0);
        comboBox = new KZStyleComboBox(widget_3);
        comboBox->setObjectName(QStringLiteral("comboBox"));
        comboBox->setFixedSize(120, 25);
        comboBox->setFont(QFont(QStringLiteral("Segoe UI"), 10));
        horizontalLayout_5->addWidget(comboBox);
        horizontalLayout_5->addStretch();
        horizontalLayout_8->addWidget(widget_3);
        verticalLayout_2->addLayout(horizontalLayout_8);
        graphicsView = new ImageListGraphicsView(widget_4);
        graphicsView->setObjectName(QStringLiteral("graphicsView"));
        // As wide as the page leaves it (862 less the margins), so the
        // scroll bar at its right edge shows whole.
        graphicsView->setMinimumSize(780, 393);
        // The selector keeps this rule to the view. Without one it would pass down to the view's
        // children as well.
        graphicsView->setStyleSheet(QStringLiteral("QGraphicsView{border:0px;}"));
        // The bar's rules go on the bar itself. The view is made inside
        // pages that already carry style sheets, and a sheet given to a
        // widget that inherits one, before it is first shown, does not reach
        // the children it has already made: the bar would keep the rules it
        // got when the view made it and be drawn in the plain style.
        graphicsView->verticalScrollBar()->setStyleSheet(QStringLiteral(
            "QScrollBar:vertical{background:transparent; width: 10px;}\n"
            "QScrollBar::handle:vertical{background:lightgray; border:2px solid transparent; "
            "border-radius:5px; min-height:16px;}\n"
            "QScrollBar::handle:vertical:hover{background:gray;}\n"
            "QScrollBar::sub-line:vertical,QScrollBar::add-line:vertical{"
            "background:transparent;}"));
        // The view is the part that grows: the other bands need only their own height, so extra
        // page height ends up here.
        verticalLayout_2->addWidget(graphicsView);
        verticalLayout_3->addWidget(widget_4);
        horizontalLayout_10->addLayout(verticalLayout_3);
        verticalLayout_4->addLayout(horizontalLayout_10);

        line = new QFrame(page);
        line->setObjectName(QStringLiteral("line"));
        // A plain horizontal line is drawn in the frame's text color, hence a color rule here,
        // where label_separate, a filled label, needs a background color.
        line->setFrameShape(QFrame::HLine);
        line->setFrameShadow(QFrame::Plain);
        line->setStyleSheet(QStringLiteral("color: rgb(238, 238, 238);"));
        verticalLayout_4->addWidget(line);

        horizontalLayout_6 = new QHBoxLayout();
        horizontalLayout_6->setSpacing(30);
        // At 906 wide the row has 846 pixels between its margins. The buttons take 360 and the gap
        // between the right-hand pair 30, so the stretch after pushButton_back gets 456.
        margins(horizontalLayout_6, 30, 20, 30, -1);
        pushButton_back = button(page, QStringLiteral("pushButton_back"), 110, 30,
            QStringLiteral("color: rgb(85, 179, 104);"));
        horizontalLayout_6->addWidget(pushButton_back);
        horizontalLayout_6->addStretch();
        pushButton_exportOnly = button(page, QStringLiteral("pushButton_exportOnly"), 110, 30,
            QStringLiteral("color: rgb(255, 255, 255);"));
        horizontalLayout_6->addWidget(pushButton_exportOnly);
        pushButton_start = button(page, QStringLiteral("pushButton_start"), 140, 31,
            QStringLiteral("color: rgb(255, 255, 255);"));
        horizontalLayout_6->addWidget(pushButton_start);
        verticalLayout_4->addLayout(horizontalLayout_6);
        retranslateUi(page);
    }

    // Puts the three figures back to 0 each time, so after a later call the totals have to be
    // written again.
    void retranslateUi(QWidget* page)
    {
        auto tr = [](const char* text) {
            return QCoreApplication::translate("ImageExportBrowseView", text);
        };
        page->setWindowTitle(tr("ImageExportBrowseView"));
        // Text and pixmap replace each other in a QLabel: a picture set on it removes this word,
        // and a further call here removes the picture.
        label_image->setText(tr("image"));
        label_2->setText(tr("Export and deletion of all the photos will save you up to"));
        label_allExpectSize->setText(tr("0"));
        label_checkCount->setText(tr("0"));
        label_5->setText(tr("photos selected to save"));
        label_checkSize->setText(tr("0"));
        label->setText(tr("Select All"));
        // The leading spaces belong to the lookup key, so a translation entry has to carry them
        // too.
        pushButton_back->setText(tr("    Back"));
        pushButton_exportOnly->setText(tr("Export Only"));
        pushButton_start->setText(tr("Backup & Delete"));
    }

private:
    // -1 keeps the style's default for that side.
    static void margins(QLayout* layout, int l, int t, int r, int b)
    {
        // Reads the margins as they stand at the call, so what -1 yields depends on whether the
        // layout already sits on a widget. The result is written back as fixed numbers that no
        // longer follow the style. With style margins of 11, the arguments 0, -1, 0, 20 give 0,
        // 11, 0, 20.
        const QMargins m = layout->contentsMargins();
        layout->setContentsMargins(l < 0 ? m.left() : l, t < 0 ? m.top() : t, r < 0 ? m.right() : r,
            b < 0 ? m.bottom() : b);
    }
    // figure picks orange for a number and gray for fixed wording. No size is set, so the label
    // can grow with its text.
    static QLabel* text(QWidget* parent, const QString& name, bool figure)
    {
        QLabel* l = new QLabel(parent);
        l->setObjectName(name);
        l->setFont(QFont(QStringLiteral("Avenir"), 14));
        l->setStyleSheet(figure ? QStringLiteral("color: rgb(247, 150, 31);")
                                : QStringLiteral("color: rgb(76, 76, 76);"));
        return l;
    }
    // The caller fixes the size, so a longer translation does not widen the button and w has to be
    // raised with it.
    static KZCustomNOButton* button(
        QWidget* parent, const QString& name, int w, int h, const QString& style)
    {
        KZCustomNOButton* b = new KZCustomNOButton(parent);
        b->setObjectName(name);
        b->setFixedSize(w, h);
        b->setFont(QFont(QStringLiteral("Avenir"), 14, 50));
        b->setStyleSheet(style);
        return b;
    }
};
