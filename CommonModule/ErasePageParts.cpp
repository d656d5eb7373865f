/*
 * Builds the widget groups that the erase progress pages have in common, and styles their buttons.
 * The builders make children of the given page, so Qt deletes them with it, and hand the pieces
 * back through reference parameters, overwriting what those held. BuildProgressBand,
 * BuildPictureRow and AddRuledFoot also add their piece to the layout, so the order of calls is
 * the order down the page. BuildRule and BuildNextStepFoot leave the placing to the caller, as
 * AddRuledFoot does for both.
 */
#include "ErasePageParts.h"

#include "KZCustomNOButton.h"
#include "KZProgressBarGif.h"

#include <QBoxLayout>
#include <QLabel>
#include <QWidget>

namespace eraseparts {

// Picture and Stop have fixed sizes and the middle column takes the remaining width. With the
// default sides, margins (40 + 48) and two gaps of 10 use 108 px: a band 800 wide with a 60 px
// picture and a 90 px Stop leaves 542 px for the status line and bar.
void BuildProgressBand(QWidget* page, QBoxLayout* layout, int nHeight, QSize miniSize,
    QSize stopSize, QLabel*& mini, QLabel*& info, KZProgressBarGif*& bar, KZCustomNOButton*& stop,
    QMargins sides)
{
    QWidget* band = new QWidget(page);
    band->setObjectName(QStringLiteral("widget"));
    band->setFixedHeight(nHeight);
    QHBoxLayout* row = new QHBoxLayout(band);
    row->setContentsMargins(sides);
    row->setSpacing(10);
    mini = new QLabel(band);
    mini->setObjectName(QStringLiteral("labelImageMini_2"));
    mini->setFixedSize(miniSize);
    mini->setAlignment(Qt::AlignCenter);
    row->addWidget(mini);
    QVBoxLayout* column = new QVBoxLayout();
    column->setSpacing(4);
    info = new QLabel(band);
    info->setObjectName(QStringLiteral("labelInfo_2"));
    info->setStyleSheet(QStringLiteral("color: rgb(72, 72, 72);"));
    info->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
    bar = new KZProgressBarGif(band);
    bar->setObjectName(QStringLiteral("widget_3"));
    bar->setFixedHeight(22);
    // The stretches above and below hold the status line and the bar together in the vertical
    // middle of the band.
    column->addStretch();
    column->addWidget(info);
    column->addWidget(bar);
    column->addStretch();
    row->addLayout(column, 1);
    stop = new KZCustomNOButton(band);
    stop->setObjectName(QStringLiteral("pushButton_2"));
    stop->setFixedSize(stopSize);
    row->addWidget(stop);
    layout->addWidget(band);
}

// pszColour goes into the style sheet as it is, so it must be in a form style sheets accept, such
// as "rgb(230, 230, 230)".
QLabel* BuildRule(QWidget* page, const char* pszName, const char* pszColour)
{
    QLabel* rule = new QLabel(page);
    rule->setObjectName(QLatin1String(pszName));
    rule->setFixedHeight(1);
    rule->setStyleSheet(QStringLiteral("background-color: %1;").arg(QLatin1String(pszColour)));
    return rule;
}

QWidget* BuildNextStepFoot(QWidget* page, QLabel*& png, QLabel*& text)
{
    QWidget* foot = new QWidget(page);
    foot->setObjectName(QStringLiteral("widgetFoot"));
    foot->setFixedHeight(77);
    QHBoxLayout* row = new QHBoxLayout(foot);
    row->addStretch();
    png = new QLabel(foot);
    png->setObjectName(QStringLiteral("labelNotePng"));
    png->setFixedSize(20, 20);
    text = new QLabel(foot);
    text->setObjectName(QStringLiteral("labelNoteText"));
    text->setAlignment(Qt::AlignCenter);
    text->setStyleSheet(QStringLiteral("color: rgb(120, 120, 120);"));
    // Arrow and line stay centred on one line whatever size the line takes.
    row->addWidget(png, 0, Qt::AlignVCenter);
    row->addWidget(text, 0, Qt::AlignVCenter);
    row->addStretch();
    return foot;
}

// The returned row belongs to middle: widgets the caller adds to it become children of middle and
// follow the picture in eDirection.
QBoxLayout* BuildPictureRow(QWidget* page, QBoxLayout* layout, QBoxLayout::Direction eDirection,
    QMargins margins, QWidget*& middle, QLabel*& picture)
{
    middle = new QWidget(page);
    middle->setObjectName(QStringLiteral("widget_2"));
    QBoxLayout* row = new QBoxLayout(eDirection, middle);
    row->setContentsMargins(margins);
    picture = new QLabel(middle);
    picture->setObjectName(QStringLiteral("labelImageMax_2"));
    picture->setAlignment(Qt::AlignCenter);
    row->addWidget(picture, 1);
    layout->addWidget(middle, 1);
    return row;
}

QWidget* AddRuledFoot(QWidget* page, QBoxLayout* layout, const char* pszRule, QLabel*& rule,
    QLabel*& png, QLabel*& text)
{
    rule = BuildRule(page, pszRule, "rgb(230, 230, 230)");
    layout->addWidget(rule);
    QWidget* foot = BuildNextStepFoot(page, png, text);
    layout->addWidget(foot);
    return foot;
}

void StyleImageButton(
    KZCustomNOButton* button, const char* pszNormal, const char* pszHover, const char* pszPressed)
{
    button->SetCustomButtonBkFileName(QLatin1String(pszNormal), QLatin1String(pszHover),
        QLatin1String(pszPressed), QString(), QString());
    const QColor white(255, 255, 255);
    button->SetCustomButtonTextColor(white, white, white, white, white);
}

// The text rectangle is computed once from size and does not follow the button, so a button
// resized later needs a new rectangle for its text to stay centred.
void StyleStopButton(KZCustomNOButton* button, const QFont& font, QSize size)
{
    button->SetBtnTextFont(font);
    StyleImageButton(
        button, "stop_button_normal.png", "stop_button_hover.png", "stop_button_pressing.png");
    button->SetCustomButtonTextAlignmentStyle(Qt::AlignHCenter | Qt::AlignVCenter);
    button->SetCustomButtonTextPos(QRect(QPoint(0, 0), size));
}

} // namespace eraseparts
