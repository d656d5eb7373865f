#include "CSkin.h"

#include "Platform.h"

#include <QCoreApplication>

CSkin gSkin;
QString g_sAppLanguage = QStringLiteral("Chinese");

namespace {

struct FontSpec {
    int pixelSize;
    int weight;
};

// Indexed by CSkin::FontStyle.
const FontSpec kFontTable[] = {
    { 12, 50 },
    { 11, 50 },
    { 15, 62 },
    { 14, 75 },
    { 11, 50 },
    { 11, 75 },
    { 13, 50 },
    { 13, 75 },
    { 14, 50 },
    { 14, 75 },
    { 15, 50 },
    { 15, 75 },
    { 16, 50 },
    { 16, 75 },
    { 17, 50 },
    { 17, 75 },
    { 18, 50 },
    { 18, 75 },
    { 19, 50 },
    { 19, 75 },
    { 20, 50 },
    { 20, 75 },
    { 21, 50 },
    { 21, 75 },
    { 22, 50 },
    { 22, 75 },
    { 24, 50 },
    { 24, 75 },
    { 27, 75 },
    { 28, 50 },
};
const int kFontCount = int(sizeof(kFontTable) / sizeof(kFontTable[0]));

} // namespace

CSkin::CSkin()
{
    platform::drawPointsAsPixels();
    // Every picture of the image set also comes drawn at twice its size
    // ("name@2x.png"); on a screen at ratio 2 icons and the pictures of
    // style sheets take that form instead of the 1x one enlarged. Set here,
    // before any application object exists, for every program of the look.
    QCoreApplication::setAttribute(Qt::AA_UseHighDpiPixmaps);
    platform::drawWindowsWithoutOpenGL();
}

QFont CSkin::GetFontStyle(CSkin::FontStyle style) const
{
    const int n = int(style);
    const FontSpec spec = (n >= 0 && n < kFontCount) ? kFontTable[n] : FontSpec { 14, 50 };
    QFont font(m_strFontName, -1, spec.weight, false);
    font.setPixelSize(spec.pixelSize);
    if (style == FS_27PX_BOLD)
        font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

QColor CSkin::GetColorStyle(CSkin::ColorStyle style) const
{
    switch (style) {
    case CS_SLATE:
        return QColor(97, 108, 114);
    case CS_PALE_MINT:
        return QColor(204, 255, 238);
    case CS_DARK_GREY:
        return QColor(88, 88, 88);
    case CS_GREEN:
        return QColor(85, 179, 104);
    case CS_GREY:
        return QColor(169, 169, 169);
    default:
        return QColor(255, 255, 255);
    }
}

void CSkin::SetFontName(const QString& name)
{
    platform::installFontSubstitutions();
    platform::drawPointsAsPixels();
    platform::setDesktopFont();
    m_strFontName = name;
}

QString CSkin::GetCheckEmailFormat()
{
    return QStringLiteral("[a-zA-Z0-9_-]+@[a-zA-Z0-9_-]+(\\.[a-zA-Z0-9_-]+)+$");
}
