/*
 * Applies the shared button looks, message boxes, movies and time text of the 1-Click pages. Main
 * and second buttons go through one file-local helper and differ only in normal image and text
 * colour, while the stop and back buttons bring their own image sets. The class keeps no state:
 * each call works on the widget it is handed, so a page can style a button again at any time.
 */
#include "OneKeyStyle.h"

#include "CSkin.h"
#include "KZCustomNOButton.h"
#include "KZMessageBox.h"
#include "KZMovieGate.h"
#include "KZPicture.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QLabel>
#include <QLocale>
#include <QMovie>

namespace {

const QColor kWhite(255, 255, 255);
const QColor kBlue(41, 144, 255);

// The hover and pressing images are the same for both kinds of button, which is why only the
// normal text colour is a parameter: the other four states are white on either one. The font goes
// both to the custom text drawing and to the widget itself.
void setupButton(KZCustomNOButton* pButton, const QString& strNormal, const QString& strDisabled,
    const QColor& obNormalText, const QRect& obTextRect, int nFontStyle)
{
    pButton->SetCustomButtonBkFileName(strNormal, QStringLiteral("common_button_hover.png"),
        QStringLiteral("common_button_pressing.png"), QString(), strDisabled);
    pButton->SetCustomButtonTextColor(obNormalText, kWhite, kWhite, kWhite, kWhite);
    pButton->SetCustomButtonTextPos(obTextRect);
    pButton->SetBtnTextFont(gSkin.GetFontStyle(CSkin::FontStyle(nFontStyle)));
    pButton->setFont(gSkin.GetFontStyle(CSkin::FontStyle(nFontStyle)));
}

// OneKeyStyle is not a QObject and has no tr of its own, so this stands in for it. The context
// string must match the one in the translation files, or the text stays untranslated.
QString tr(const char* pszText)
{
    return QCoreApplication::translate("OneKeyStyle", pszText);
}

} // namespace

void OneKeyStyle::SetupStopButton(KZCustomNOButton* pButton)
{
    pButton->setFixedSize(60, 24);
    pButton->SetCustomButtonBkFileName(QStringLiteral("stop_button_normal.png"),
        QStringLiteral("stop_button_hover.png"), QStringLiteral("stop_button_pressing.png"),
        QString(), QString());
    pButton->SetCustomButtonTextColor(kWhite, kWhite, kWhite, kWhite, kWhite);
    // QRect built from two points includes both corners, so (0,0) to (59,23) covers exactly the 60
    // x 24 button.
    pButton->SetCustomButtonTextPos(QRect(QPoint(0, 0), QPoint(59, 23)));
    pButton->SetBtnTextFont(gSkin.GetFontStyle(CSkin::FS_14PX));
    pButton->setFont(gSkin.GetFontStyle(CSkin::FS_14PX));
}

void OneKeyStyle::SetupMainButton(
    KZCustomNOButton* pButton, int nWidth, int nHeight, int nFontStyle, bool bDisabledImage)
{
    pButton->setFixedSize(nWidth, nHeight);
    setupButton(pButton, QStringLiteral("common1_button_normal.png"),
        bDisabledImage ? QStringLiteral("common_button_disable.png") : QString(), kWhite,
        QRect(0, 0, nWidth, nHeight), nFontStyle);
}

void OneKeyStyle::SetupSecondButton(
    KZCustomNOButton* pButton, int nWidth, int nHeight, int nFontStyle, bool bDisabledImage)
{
    pButton->setFixedSize(nWidth, nHeight);
    setupButton(pButton, QStringLiteral("common2_button_normal.png"),
        bDisabledImage ? QStringLiteral("common_button_disable.png") : QString(), kBlue,
        QRect(0, 0, nWidth, nHeight), nFontStyle);
}

// Sets no size, unlike the other three setups: the caller must size the button and pass a text
// rectangle that fits it.
void OneKeyStyle::SetupBackButton(
    KZCustomNOButton* pButton, const QRect& obTextRect, int nFontStyle, bool bDisabledImage)
{
    pButton->SetCustomButtonBkFileName(QStringLiteral("back_button_normal.png"),
        QStringLiteral("back_button_hover.png"), QStringLiteral("back_button_pressing.png"),
        QString(), bDisabledImage ? QStringLiteral("back_button_disable.png") : QString());
    pButton->SetCustomButtonTextColor(kBlue, kWhite, kWhite, kWhite, kWhite);
    pButton->SetCustomButtonTextPos(obTextRect);
    pButton->SetBtnTextFont(gSkin.GetFontStyle(CSkin::FontStyle(nFontStyle)));
    pButton->setFont(gSkin.GetFontStyle(CSkin::FontStyle(nFontStyle)));
}

// Only a result equal to MBB_YES counts as consent; whatever else Ask returns gives false.
bool OneKeyStyle::AskYesNo(QWidget* pParent, const QString& strText, const QString& strTitle,
    const QString& strIcon, const QString& strYes, const QString& strNo)
{
    return KZMessageBox::Ask(pParent, strText, strTitle, MBB_YES | MBB_NO, strIcon,
               [&](KZMessageBox& obBox) {
                   obBox.setButtonText(strYes, strNo, tr("OK"), tr("Cancel"));
               })
        == MBB_YES;
}

// Blocks in exec until the box is closed, so code after the call runs only once the user has
// answered.
void OneKeyStyle::Tell(QWidget* pParent, const QString& strText, const QString& strIcon)
{
    KZMessageBox obBox(strText, QString(), MBB_OK, pParent);
    if (!strIcon.isEmpty())
        obBox.setIcon(strIcon);
    obBox.exec();
}

void OneKeyStyle::PlayMovie(QLabel* pLabel, const QString& strName)
{
    // The label is the parent because setMovie takes no ownership; the movie is deleted with the
    // label. The empty format lets Qt detect the type from the file's content.
    QMovie* pMovie
        = new QMovie(KZPicture::File(gSkin.GetImagePath() + strName), QByteArray(), pLabel);
    pLabel->setMovie(pMovie);
    KZMovieGate::Watch(pLabel);
    pMovie->start();
}

QString OneKeyStyle::NowText()
{
    // The C locale keeps the day name English whatever the system language, so stored or compared
    // text does not vary with it. Without an AM/PM mark, hh counts 24 hours.
    return QLocale::c().toString(
        QDateTime::currentDateTime(), QStringLiteral("MM-dd-yyyy hh:mm:ss ddd"));
}
