#pragma once

#include <QRect>
#include <QString>

class KZCustomNOButton;
class QLabel;
class QWidget;

// Looks and questions the 1-Click pages share.
class OneKeyStyle {
public:
    // The white "Stop" button with the stop images (60 x 24).
    static void SetupStopButton(KZCustomNOButton* pButton);
    // A blue button ("common1" images, white text) of that size; disabled
    // draws "common_button_disable.png" when bDisabledImage.
    static void SetupMainButton(
        KZCustomNOButton* pButton, int nWidth, int nHeight, int nFontStyle, bool bDisabledImage);
    // A white button ("common2" images, blue text) of that size.
    static void SetupSecondButton(
        KZCustomNOButton* pButton, int nWidth, int nHeight, int nFontStyle, bool bDisabledImage);
    // The "Back" button with the back images; bDisabledImage adds
    // "back_button_disable.png".
    static void SetupBackButton(
        KZCustomNOButton* pButton, const QRect& obTextRect, int nFontStyle, bool bDisabledImage);
    // The modal Yes/No question; true for Yes. Empty title: the default one;
    // empty icon: the box's own.
    static bool AskYesNo(QWidget* pParent, const QString& strText, const QString& strTitle,
        const QString& strIcon, const QString& strYes, const QString& strNo);
    // A modal box with OK only.
    static void Tell(QWidget* pParent, const QString& strText, const QString& strIcon);
    // Plays a GIF of the image root in the label (the movie's parent).
    static void PlayMovie(QLabel* pLabel, const QString& strName);
    // "MM-dd-yyyy hh:mm:ss ddd" of the local time now.
    static QString NowText();
};
