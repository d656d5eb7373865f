#pragma once

#include <QColor>
#include <QFont>
#include <QString>

// The richer variant of the skin, with style-sheet colour texts and size texts.
class KZStyleSkin {
public:
    typedef int FontStyle;
    typedef int ColorStyle;

    QString GetFontName() const { return m_strFontName; }
    void SetFontName(const QString& name) { m_strFontName = name; }
    // Always the packaged resource root, whatever was stored.
    QString GetImagePath() const;
    void SetImagePath(const QString& path) { m_strImagePath = path; }
    QString GetQssPath() const { return m_strQssPath; }
    void SetQssPath(const QString& path) { m_strQssPath = path; }
    QString GetBackupPath() const { return m_strBackupPath; }
    void SetBackupPath(const QString& path) { m_strBackupPath = path; }
    QString GetTempFilePath() const { return m_strTempFilePath; }
    void SetTempFilePath(const QString& path) { m_strTempFilePath = path; }
    QString GetTitleText() const { return m_strTitleText; }
    void SetTitleText(const QString& text) { m_strTitleText = text; }
    QString GetCurrentLanguage() const { return m_strCurrentLanguage; }
    void SetCurrentLanguage(const QString& language) { m_strCurrentLanguage = language; }

    QFont GetFontStyle(KZStyleSkin::FontStyle style) const;
    QColor GetColor(KZStyleSkin::ColorStyle style) const;
    // The colour as style-sheet text: "color:rgb(r, g, b);".
    QString GetColorStyle(KZStyleSkin::ColorStyle style) const;

    // Divides value by divisor while it is above 1024; returns the number of divisions.
    static int GetDoubleMultiple(double value, double divisor, double& result);
    static QString GetTextPostfix(int index);
    static QString GetFileSizeString(qint64 bytes);
    static QString GetCheckEmailFormat();

private:
    QString m_strFontName;
    QString m_strImagePath;
    QString m_strQssPath;
    QString m_strBackupPath;
    QString m_strTempFilePath;
    QString m_strTitleText;
    QString m_strCurrentLanguage;
};
