/*
 * Builds the page for a failed or stopped run from top to bottom: title, link, two pictured steps,
 * three list lines, a rule and a Home button. setupUi creates and places the widgets but gives
 * them no text, so retranslateUi has to run after it and can run again when the language changes.
 * The private helpers hold the look shared by the steps and by the list lines. The widgets are
 * children of the page, which deletes them.
 */
#pragma once

#include "KZCustomNOButton.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>

// Widget tree of EraseAllDataFailureView.
class Ui_EraseAllDataFailureView {
public:
    // These pointers have no value until setupUi has run. Each widget's object name equals its
    // field name, so a rename has to cover both.
    QLabel* label_title;
    QLabel* label_link;
    QLabel* label_image1;
    QLabel* label;
    QLabel* label_image2;
    QLabel* label_2;
    QLabel* label_3;
    QLabel* label_5;
    QLabel* label_warnning3;
    QLabel* label_spe2;
    KZCustomNOButton* pushButton_home;

    void setupUi(QWidget* page)
    {
        page->setObjectName(QStringLiteral("EraseAllDataFailureView"));
        // The inner layouts set their own spacing: left unset they would take
        // the content column's 40 px, and the page would need more height
        // than the window gives it.
        QVBoxLayout* outer = new QVBoxLayout(page);
        // With a spacing of 0, the fixed parts take 83 + 1 + 26 + 30 + 31 = 171 px of the height:
        // the top margin, the rule, the gap, the button and the bottom margin. The content column
        // gets the rest.
        outer->setContentsMargins(0, 83, 0, 31);
        outer->setSpacing(0);
        QVBoxLayout* content = new QVBoxLayout();
        content->setSpacing(40);
        // The left margin of 50 applies to the content only; the rule and the button row are added
        // to the outer layout and keep their own edges.
        content->setContentsMargins(50, 0, 0, 0);

        label_title = new QLabel(page);
        label_title->setObjectName(QStringLiteral("label_title"));
        label_title->setAlignment(Qt::AlignCenter);
        label_title->setFont(avenir(20));
        label_title->setStyleSheet(QStringLiteral("color: rgb(97, 108, 114);"));
        content->addWidget(label_title);

        label_link = new QLabel(page);
        label_link->setObjectName(QStringLiteral("label_link"));
        label_link->setAlignment(Qt::AlignCenter);
        label_link->setMinimumWidth(118);
        label_link->setFont(avenir(12, true));
        // The text is an HTML anchor, and the format is fixed so that it does not depend on Qt's
        // guess about the text.
        label_link->setTextFormat(Qt::RichText);
        // Makes the anchor clickable with the mouse; QLabel then reports a click through
        // linkActivated.
        label_link->setTextInteractionFlags(Qt::LinksAccessibleByMouse);
        content->addWidget(label_link);

        QHBoxLayout* steps = new QHBoxLayout();
        steps->setContentsMargins(30, 0, 30, 0);
        // Three equal stretches, before, between and after the two steps, share the spare width,
        // so the steps stay evenly spread at any page width.
        steps->addStretch();
        steps->addLayout(step(page, label_image1, "label_image1", label, "label"));
        steps->addStretch();
        steps->addLayout(step(page, label_image2, "label_image2", label_2, "label_2"));
        steps->addStretch();
        content->addLayout(steps);

        QGridLayout* list = new QGridLayout();
        list->setContentsMargins(0, 0, 100, 20);
        list->setVerticalSpacing(kListSpacing);
        label_3 = listLine(page, "label_3");
        // The three lines share one grid column, so this minimum holds for all of them.
        label_3->setMinimumWidth(310);
        label_5 = listLine(page, "label_5");
        label_warnning3 = listLine(page, "label_warnning3");
        list->addWidget(label_3, 0, 0);
        list->addWidget(label_5, 1, 0);
        list->addWidget(label_warnning3, 2, 0);
        content->addLayout(list);
        // Takes up the spare height, so the rows above stay together at the top instead of
        // drifting apart.
        content->addStretch();
        outer->addLayout(content);

        label_spe2 = new QLabel(page);
        label_spe2->setObjectName(QStringLiteral("label_spe2"));
        // A label without text, one pixel high and filled with a colour, serves as the dividing
        // line. It spans the full page width, as the outer layout has no side margins.
        label_spe2->setFixedHeight(1);
        label_spe2->setStyleSheet(QStringLiteral("background-color: rgb(232, 232, 232);"));
        outer->addWidget(label_spe2);
        outer->addSpacing(26);
        QHBoxLayout* bottom = new QHBoxLayout();
        bottom->setContentsMargins(60, 0, 0, 0);
        pushButton_home = new KZCustomNOButton(page);
        pushButton_home->setObjectName(QStringLiteral("pushButton_home"));
        pushButton_home->setFixedSize(110, 30);
        bottom->addWidget(pushButton_home);
        // Keeps the button at the left; without the stretch it would be placed within the whole
        // row.
        bottom->addStretch();
        outer->addLayout(bottom);

        retranslateUi(page);
    }

    void retranslateUi(QWidget*)
    {
        label_title->setText(tr("Operation error"));
        // Only the words go through tr(); the markup stays out of the translations. The "#" target
        // leads nowhere and just makes the words a link.
        label_link->setText(QStringLiteral("<a href=\"#\" style=\"color:#0000ff;"
                                           "text-decoration:underline;\">%1</a>")
                                .arg(tr("Why failed?")));
        label->setText(tr("Data Deletion"));
        label_2->setText(tr("Data Erasure"));
        // The leading spaces belong to the source text by which the translation is looked up.
        // Changing their number here loses the translation until the language files follow.
        label_3->setText(tr("        Failed to erase some of the data: "));
        label_5->setText(tr("             Erase private data and system settings"));
        label_warnning3->setText(tr("             Fill the empty space on the device"));
        pushButton_home->setText(tr("   Home"));
    }

private:
    static constexpr int kCaptionSpacing = 10; // a step's picture to its caption
    static constexpr int kListSpacing = 20;    // between the list lines

    // The lookup uses the view's name as context, not the name of this class, so the texts share
    // the translations of EraseAllDataFailureView.
    static QString tr(const char* pszText)
    {
        return QCoreApplication::translate("EraseAllDataFailureView", pszText);
    }

    // Sizes are in points, not pixels. Qt picks a substitute where the Avenir family is not
    // installed.
    static QFont avenir(int nPoints, bool bBold = false)
    {
        QFont obFont(QStringLiteral("Avenir"));
        obFont.setPointSize(nPoints);
        obFont.setBold(bBold);
        return obFont;
    }

    // Builds a picture with its caption below and hands both labels back through the reference
    // parameters. The returned column has no parent yet; the caller's addLayout takes it over.
    static QVBoxLayout* step(QWidget* page, QLabel*& image, const char* pszImage, QLabel*& caption,
        const char* pszCaption)
    {
        QVBoxLayout* column = new QVBoxLayout();
        column->setSpacing(kCaptionSpacing);
        image = new QLabel(page);
        image->setObjectName(QLatin1String(pszImage));
        image->setFixedSize(81, 136);
        // Any picture is stretched to exactly 81 x 136, so one with other proportions would look
        // distorted.
        image->setScaledContents(true);
        caption = new QLabel(page);
        caption->setObjectName(QLatin1String(pszCaption));
        caption->setAlignment(Qt::AlignCenter);
        caption->setFont(avenir(14));
        caption->setStyleSheet(QStringLiteral("color: rgb(97, 108, 114);"));
        column->addWidget(image, 0, Qt::AlignHCenter);
        column->addWidget(caption);
        return column;
    }

    // Returns a line that belongs to the page but to no layout; the caller places it in the grid.
    static QLabel* listLine(QWidget* page, const char* pszName)
    {
        QLabel* line = new QLabel(page);
        line->setObjectName(QLatin1String(pszName));
        line->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        line->setFont(avenir(12));
        line->setStyleSheet(QStringLiteral("color: rgb(76, 76, 76);"));
        return line;
    }
};
