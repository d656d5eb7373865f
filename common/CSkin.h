#pragma once

#include <QColor>
#include <QFont>
#include <QString>

// The look of the user interface: the font family, the numbered font and
// colour styles, the image root and the two working folders.
class CSkin {
public:
    enum FontStyle {
        FS_12PX = 0,
        FS_11PX,
        FS_15PX_W62,
        FS_14PX_BOLD_ALT,
        FS_11PX_ALT,
        FS_11PX_BOLD,
        FS_13PX,
        FS_13PX_BOLD,
        FS_14PX,
        FS_14PX_BOLD,
        FS_15PX,
        FS_15PX_BOLD,
        FS_16PX,
        FS_16PX_BOLD,
        FS_17PX,
        FS_17PX_BOLD,
        FS_18PX,
        FS_18PX_BOLD,
        FS_19PX,
        FS_19PX_BOLD,
        FS_20PX,
        FS_20PX_BOLD,
        FS_21PX,
        FS_21PX_BOLD,
        FS_22PX,
        FS_22PX_BOLD,
        FS_24PX,
        FS_24PX_BOLD,
        FS_27PX_BOLD,
        FS_28PX
    };

    enum ColorStyle {
        CS_WHITE = 0,
        CS_SLATE,
        CS_WHITE_2,
        CS_WHITE_3,
        CS_PALE_MINT,
        CS_DARK_GREY,
        CS_GREEN,
        CS_GREY
    };

    // The skin is built before main runs; it makes the fonts given in points
    // draw one pixel per point, as the forms were drawn, and the pictures
    // come in their finer form on screens at ratio 2.
    CSkin();

    QFont GetFontStyle(CSkin::FontStyle style) const;
    QColor GetColorStyle(CSkin::ColorStyle style) const;

    QString GetImagePath() const { return m_strImagePath; }
    QString GetBackupPath() const { return m_strBackupPath; }
    QString GetTempFilePath() const { return m_strTempFilePath; }
    QString GetTitleExText() { return m_strTitleExText; }

    // Also maps "Avenir" to the installed font that stands in for it and
    // sets the application's default font to the desktop's.
    void SetFontName(const QString& name);
    void SetImagePath(const QString& path) { m_strImagePath = path; }
    void SetBackupPath(const QString& path) { m_strBackupPath = path; }
    void SetTempFilePath(const QString& path) { m_strTempFilePath = path; }
    void SetTitleExText(const QString& text) { m_strTitleExText = text; }

    QString GetCheckEmailFormat();

private:
    QString m_strFontName;
    QString m_strImagePath;
    QString m_strBackupPath;
    QString m_strTempFilePath;
    QString m_strTitleExText;
};

// The one skin of the process, filled by main before any window exists.
extern CSkin gSkin;
// The UI language name ("Chinese" in this edition).
extern QString g_sAppLanguage;
