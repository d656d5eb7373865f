#pragma once

// Pieces the forms and pages of the erase progress pages share: the top
// band (device picture, status line over the progress row, Stop), the
// footer with the next step, and the look of their buttons.

#include <QBoxLayout>
#include <QMargins>
#include <QSize>
#include <QString>

class KZCustomNOButton;
class KZProgressBarGif;
class QFont;
class QLabel;
class QWidget;

namespace eraseparts {

// Builds the band of height nHeight into layout: picture of miniSize, the
// status line over the progress row, and a Stop button of stopSize, within
// the band's side margins.
void BuildProgressBand(QWidget* page, QBoxLayout* layout, int nHeight, QSize miniSize,
    QSize stopSize, QLabel*& mini, QLabel*& info, KZProgressBarGif*& bar, KZCustomNOButton*& stop,
    QMargins sides = QMargins(40, 0, 48, 0));
// A 1 px rule of that colour.
QLabel* BuildRule(QWidget* page, const char* pszName, const char* pszColour);
// The footer of height 77: the next-step icon beside its text, centred.
QWidget* BuildNextStepFoot(QWidget* page, QLabel*& png, QLabel*& text);
// The page's middle, "widget_2", stretched in layout: a row of that direction
// and margins holding the big device picture ("labelImageMax_2", centred,
// stretched). Returns the row, for what stands beside the picture.
QBoxLayout* BuildPictureRow(QWidget* page, QBoxLayout* layout, QBoxLayout::Direction eDirection,
    QMargins margins, QWidget*& middle, QLabel*& picture);
// The foot of the page, added to layout: a light rule of that name over the
// next-step footer.
QWidget* AddRuledFoot(QWidget* page, QBoxLayout* layout, const char* pszRule, QLabel*& rule,
    QLabel*& png, QLabel*& text);

// The three stop images, white text in every state, text drawn in the
// rectangle of the button's size.
void StyleStopButton(KZCustomNOButton* button, const QFont& font, QSize size);
// Three state images, white text in every state.
void StyleImageButton(
    KZCustomNOButton* button, const char* pszNormal, const char* pszHover, const char* pszPressed);

} // namespace eraseparts
