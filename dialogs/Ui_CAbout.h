/*
 * Builds the widgets of a fixed-size about dialog: a rounded white frame holding a title strip and
 * a body with picture, name and description, version, a longer text, two link rows and a footer
 * line. setupUi() works from the outside in, creating each container before its contents, and
 * leaves repeated pieces to three static helpers. Apart from the window title it sets no visible
 * text, so the caller must fill in the labels, links and picture afterwards.
 */
#pragma once

#include "KZDrawLabel.h"
#include "KZStyleLink.h"
#include "KZStyleWidgetTitle.h"

#include <QDialog>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpacerItem>
#include <QVBoxLayout>

// Widget tree of CAbout.
class Ui_CAbout {
public:
    // Valid only after setupUi(). Qt parent ownership frees the widgets together with the dialog.
    QVBoxLayout* verticalLayout_7;
    QFrame* frame;
    QVBoxLayout* verticalLayout_5;
    KZStyleWidgetTitle* widget;
    QWidget* widget_2;
    QVBoxLayout* verticalLayout_6;
    QWidget* widget1;
    KZDrawLabel* labelGif;
    QLabel* labelName;
    QLabel* labelDesc;
    QLabel* labelLine;
    QHBoxLayout* horizontalLayout;
    QLabel* labelVersion;
    QVBoxLayout* verticalLayout_2;
    QLabel* labelDesc2;
    QHBoxLayout* horizontalLayout_5;
    QLabel* labelSupport;
    KZStyleLink* labelSupportLink;
    QHBoxLayout* horizontalLayout_6;
    QLabel* labelHome;
    KZStyleLink* labelHomeLink;
    QHBoxLayout* horizontalLayout_2;
    QLabel* labelLine2;
    QLabel* labelCom;
    QLabel* labelLine3;

    void setupUi(QDialog* dialog)
    {
        dialog->setObjectName(QStringLiteral("CAbout"));
        dialog->setFixedSize(550, 370);
        dialog->setWindowTitle(QStringLiteral("CAbout"));
        verticalLayout_7 = new QVBoxLayout(dialog);
        verticalLayout_7->setSpacing(0);
        // The margins leave the frame 540 by 360 pixels of the 550 by 370 dialog. The title strip
        // takes 38 of that height, so 322 remain for the body. Changing the dialog size means
        // changing the fixed widths below as well.
        verticalLayout_7->setContentsMargins(5, 5, 5, 5);

        frame = new QFrame(dialog);
        frame->setObjectName(QStringLiteral("frame"));
        frame->setFrameShape(QFrame::StyledPanel);
        frame->setFrameShadow(QFrame::Raised);
        // The #frame selector matches the object name set above and keeps the background and
        // rounded corners off the child widgets. Renaming the object would silently drop the
        // style.
        frame->setStyleSheet(QStringLiteral(
            "QFrame#frame{background-color: rgb(255, 255, 255);border-top-left-radius:4px;"
            "border-top-right-radius:4px;border-bottom-left-radius:4px;"
            "border-bottom-right-radius:4px;}"));
        verticalLayout_5 = new QVBoxLayout(frame);
        verticalLayout_5->setSpacing(0);
        verticalLayout_5->setContentsMargins(0, 0, 0, 0);
        verticalLayout_7->addWidget(frame);

        widget = new KZStyleWidgetTitle(frame);
        widget->setObjectName(QStringLiteral("widget"));
        widget->setFixedHeight(38);
        widget->setMaximumWidth(540);
        verticalLayout_5->addWidget(widget);

        widget_2 = new QWidget(frame);
        widget_2->setObjectName(QStringLiteral("widget_2"));
        widget_2->setMaximumSize(540, 375);
        verticalLayout_6 = new QVBoxLayout(widget_2);
        verticalLayout_6->setSpacing(0);
        // Side margins of 40 leave 540 - 80 = 460 pixels, the width given to labelLine and
        // labelDesc2.
        verticalLayout_6->setContentsMargins(40, 0, 40, 0);
        verticalLayout_5->addWidget(widget_2);

        widget1 = new QWidget(widget_2);
        widget1->setObjectName(QStringLiteral("widget1"));
        widget1->setFixedSize(470, 83);
        // The head's layouts are not kept as members; widget1 owns them once they are attached, so
        // they live as long as it does.
        QVBoxLayout* headLayout = new QVBoxLayout(widget1);
        headLayout->setContentsMargins(0, 0, 0, 0);
        headLayout->setSpacing(0);
        QHBoxLayout* headRow = new QHBoxLayout();
        labelGif = new KZDrawLabel(widget1);
        labelGif->setObjectName(QStringLiteral("labelGif"));
        labelGif->setFixedSize(50, 50);
        headRow->addWidget(labelGif, 0, Qt::AlignLeft | Qt::AlignVCenter);
        // A fixed gap between picture and text. With headRow taking its spacing of 0 from
        // headLayout, 50 + 40 + 380 = 470 pixels, exactly the width of widget1; a wider picture or
        // description needs a wider head.
        headRow->addItem(new QSpacerItem(40, 20, QSizePolicy::Fixed, QSizePolicy::Minimum));
        QVBoxLayout* nameColumn = new QVBoxLayout();
        nameColumn->setContentsMargins(0, 18, 0, 5);
        labelName = new QLabel(widget1);
        labelName->setObjectName(QStringLiteral("labelName"));
        labelName->setStyleSheet(QStringLiteral("color: rgb(30, 30, 30);"));
        nameColumn->addWidget(labelName);
        labelDesc = new QLabel(widget1);
        labelDesc->setObjectName(QStringLiteral("labelDesc"));
        labelDesc->setFixedWidth(380);
        labelDesc->setWordWrap(true);
        labelDesc->setStyleSheet(QStringLiteral("color: rgb(100, 100, 100);"));
        nameColumn->addWidget(labelDesc);
        // The stretch of 1 gives the name column the width left over by the picture and the gap.
        headRow->addLayout(nameColumn, 1);
        headLayout->addLayout(headRow);
        labelLine = new QLabel(widget1);
        labelLine->setObjectName(QStringLiteral("labelLine"));
        labelLine->setFixedSize(460, 1);
        labelLine->setStyleSheet(QStringLiteral("background-color: rgb(230, 230, 230);"));
        headLayout->addWidget(labelLine);
        verticalLayout_6->addWidget(widget1);

        horizontalLayout = new QHBoxLayout();
        horizontalLayout->setSpacing(6);
        labelVersion = addTextLabel(widget_2, QStringLiteral("labelVersion"), 50);
        horizontalLayout->addWidget(labelVersion);
        // Takes the free width, so the version text stays at the left.
        horizontalLayout->addItem(
            new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
        verticalLayout_6->addLayout(horizontalLayout);

        verticalLayout_2 = new QVBoxLayout();
        verticalLayout_2->setSpacing(6);
        verticalLayout_2->setContentsMargins(0, 0, 0, 20);
        labelDesc2 = addTextLabel(widget_2, QStringLiteral("labelDesc2"), 50);
        labelDesc2->setFixedWidth(460);
        // Together with the fixed width, wrapping lets a long text grow downwards instead of
        // widening the dialog.
        labelDesc2->setWordWrap(true);
        verticalLayout_2->addWidget(labelDesc2);
        verticalLayout_6->addLayout(verticalLayout_2);

        horizontalLayout_5 = new QHBoxLayout();
        horizontalLayout_5->setSpacing(6);
        labelSupport = addTextLabel(widget_2, QStringLiteral("labelSupport"), 50);
        // addLink() puts the caption into the row itself, so labelSupport must be created first
        // and not be added here as well.
        labelSupportLink = addLink(
            widget_2, QStringLiteral("labelSupportLink"), horizontalLayout_5, labelSupport);
        verticalLayout_6->addLayout(horizontalLayout_5);

        horizontalLayout_6 = new QHBoxLayout();
        horizontalLayout_6->setSpacing(6);
        horizontalLayout_6->setContentsMargins(0, 0, 0, 36);
        labelHome = addTextLabel(widget_2, QStringLiteral("labelHome"), 50);
        labelHomeLink
            = addLink(widget_2, QStringLiteral("labelHomeLink"), horizontalLayout_6, labelHome);
        verticalLayout_6->addLayout(horizontalLayout_6);

        // The footer is one row with a thin line on either side of labelCom. The two lines come
        // from the same helper, so they have the same limits and share the space beside the text.
        horizontalLayout_2 = new QHBoxLayout();
        horizontalLayout_2->setSpacing(0);
        horizontalLayout_2->setContentsMargins(0, 0, 0, 20);
        labelLine2 = addRule(widget_2, QStringLiteral("labelLine2"));
        horizontalLayout_2->addWidget(labelLine2);
        labelCom = addTextLabel(widget_2, QStringLiteral("labelCom"), 102);
        horizontalLayout_2->addWidget(labelCom);
        labelLine3 = addRule(widget_2, QStringLiteral("labelLine3"));
        horizontalLayout_2->addWidget(labelLine3);
        verticalLayout_6->addLayout(horizontalLayout_2);
    }

private:
    // Creates a label in an equal mix of red, green and blue but does not place it; the caller
    // must add it to a layout.
    static QLabel* addTextLabel(QWidget* parent, const QString& name, int grey)
    {
        QLabel* label = new QLabel(parent);
        label->setObjectName(name);
        // One arg() call replaces each occurrence of the lowest-numbered marker, so a grey of 50
        // gives "color: rgb(50, 50, 50);".
        label->setStyleSheet(QStringLiteral("color: rgb(%1, %1, %1);").arg(grey));
        return label;
    }

    // Fills a whole row in reading order: caption, link, then a spacer that keeps both at the
    // left. The row must already exist, and the caller still has to attach it to its parent
    // layout.
    static KZStyleLink* addLink(
        QWidget* parent, const QString& name, QHBoxLayout* row, QLabel* caption)
    {
        row->addWidget(caption);
        KZStyleLink* link = new KZStyleLink(parent);
        link->setObjectName(name);
        // Makes the text be read as markup even where automatic detection would take it for plain
        // text, so literal special characters in it must be escaped.
        link->setTextFormat(Qt::RichText);
        row->addWidget(link);
        row->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
        return link;
    }

    // An empty label one pixel high whose background colour shows as a line. Its width may vary
    // from 50 to 510 pixels, so the row's layout decides the length.
    static QLabel* addRule(QWidget* parent, const QString& name)
    {
        QLabel* rule = new QLabel(parent);
        rule->setObjectName(name);
        rule->setMinimumWidth(50);
        rule->setMaximumWidth(510);
        rule->setFixedHeight(1);
        rule->setStyleSheet(QStringLiteral("background-color: rgb(230, 230, 230);"));
        return rule;
    }
};
