/*
 * Maps style numbers to fonts and colours and formats byte counts as text. The font name is the
 * only stored setting that these lookups use, so SetFontName() must come before GetFontStyle() for
 * it to take effect; fonts already handed out do not change. Unknown style numbers get a default
 * and no error.
 */
#include "KZStyleSkin.h"

QString KZStyleSkin::GetImagePath() const
{
    return QStringLiteral(":/KZRSC/Resources");
}

QFont KZStyleSkin::GetFontStyle(KZStyleSkin::FontStyle style) const
{
    QFont font(m_strFontName);
    font.setItalic(false);
    font.setWeight(QFont::Normal);
    if (style == 0 || style == 1) {
        font.setPointSize(9);
    } else if (style == 2) {
        font.setPointSize(11);
        font.setWeight(62);
    } else if (style == 3) {
        font.setPointSize(10);
        font.setWeight(QFont::Bold);
    } else if (style == 4) {
        font.setPixelSize(8);
    } else if (style >= 5 && style <= 42) {
        // Styles come in pairs of one pixel size, normal then bold: 5 is 9 px, 6 is 9 px bold, 7
        // is 10 px, and so on up to 42 with 27 px bold.
        font.setPixelSize(9 + (style - 5) / 2);
        if ((style - 5) % 2 == 1)
            font.setWeight(QFont::Bold);
    } else if (style >= 43 && style <= 46) {
        // The same pairing with larger sizes: 43 and 44 are 30 px, 45 and 46 are 32 px.
        font.setPixelSize(style <= 44 ? 30 : 32);
        if (style == 44 || style == 46)
            font.setWeight(QFont::Bold);
    } else {
        font.setPointSize(11);
    }
    return font;
}

QColor KZStyleSkin::GetColor(KZStyleSkin::ColorStyle style) const
{
    switch (style) {
    case 1:
        return QColor(97, 108, 114);
    case 2:
        return QColor(120, 120, 120);
    case 3:
        return QColor(250, 250, 250);
    case 5:
        return QColor(21, 160, 245);
    case 6:
        return QColor(88, 88, 88);
    case 7:
        return QColor(85, 179, 104);
    case 8:
        return QColor(169, 169, 169);
    case 9:
        return QColor(55, 125, 255);
    case 11:
        return QColor(198, 198, 198);
    case 12:
        return QColor(187, 187, 187);
    case 13:
        return QColor(72, 72, 72);
    case 14:
        return QColor(230, 230, 230);
    case 15:
        return QColor(240, 240, 240);
    case 16:
        return QColor(153, 153, 153);
    case 17:
        return QColor(57, 172, 253);
    case 18:
        return QColor(50, 65, 91);
    case 19:
        return QColor(224, 224, 224);
    case 20:
        return QColor(102, 102, 102);
    case 21:
        return QColor(0, 136, 255);
    case 22:
        return QColor(70, 168, 254);
    case 23:
        return QColor(250, 98, 75);
    // White also covers the gaps in the numbering: 0, 4 and 10.
    default:
        return QColor(255, 255, 255);
    }
}

QString KZStyleSkin::GetColorStyle(KZStyleSkin::ColorStyle style) const
{
    const QColor c = GetColor(style);
    return QStringLiteral("color:rgb(%1, %2, %3);").arg(c.red()).arg(c.green()).arg(c.blue());
}

int KZStyleSkin::GetDoubleMultiple(double value, double divisor, double& result)
{
    int count = 0;
    // A divisor of 1 or less would never bring the value down, so it ends the loop at once.
    while (value > 1024 && divisor > 1) {
        value /= divisor;
        ++count;
    }
    result = value;
    return count;
}

QString KZStyleSkin::GetTextPostfix(int index)
{
    switch (index) {
    case 0:
        return QStringLiteral("Byte");
    case 1:
        return QStringLiteral("KB");
    case 2:
        return QStringLiteral("MB");
    // Anything outside 0 to 2 lands here, negative numbers included.
    default:
        return QStringLiteral("GB");
    }
}

QString KZStyleSkin::GetFileSizeString(qint64 bytes)
{
    if (bytes < 0)
        return QStringLiteral("0B");
    if (bytes < 1024)
        return QStringLiteral("%1B").arg(bytes);
    // One is added to the whole KB, so 1536 bytes give "2KB", whereas the MB branch cuts the
    // fraction off: 1572864 bytes give "1MB".
    if (bytes < 1048576)
        return QStringLiteral("%1KB").arg(bytes / 1024 + 1);
    if (bytes < 1073741824)
        return QStringLiteral("%1MB").arg(bytes / 1048576);
    // Only this size carries decimals: 1610612736 bytes give "1.50GB".
    return QString::number(double(bytes) / 1073741824.0, 'f', 2) + QStringLiteral("GB");
}

// Returns just the pattern, anchored at both ends. Each domain label has 1 to 63 characters and
// neither starts nor ends with a hyphen; a dot in the domain is not required, so "a@b" matches.
QString KZStyleSkin::GetCheckEmailFormat()
{
    return QStringLiteral(
        "^[a-zA-Z0-9.!#$%&'*+/=?^_`{|}~-]+@[a-zA-Z0-9](?:[a-zA-Z0-9-]{0,61}[a-zA-Z0-9])?"
        "(?:\\.[a-zA-Z0-9](?:[a-zA-Z0-9-]{0,61}[a-zA-Z0-9])?)*$");
}
