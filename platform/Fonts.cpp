#include "Platform.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QFont>
#include <QGuiApplication>
#include <QStringList>
#include <QtGlobal>

namespace platform {

const char* avenirSubstitute()
{
    return "Lato";
}

void installFontSubstitutions()
{
    const QString sub = QString::fromLatin1(avenirSubstitute());
    const QStringList names = { "Avenir", "Avenir Next", "Avenir Book", "Avenir Medium",
        "Avenir Heavy", "Avenir Black", "Avenir Light", "Avenir Roman" };
    for (const QString& n : names)
        QFont::insertSubstitution(n, sub);
    // The Windows and older macOS faces some forms name.
    for (const char* n : { "Segoe UI", "Tahoma", "Lucida Grande" })
        QFont::insertSubstitution(QString::fromLatin1(n), sub);
}

void setDesktopFont()
{
    // Widgets the look gives no font take the desktop's: on the system the
    // look was drawn on, its interface face at 13 points.
    QGuiApplication::setFont(QFont(QStringLiteral("Lucida Grande"), 13));
}

int pointsPerInch()
{
    return 72;
}

void drawPointsAsPixels()
{
    // The forms give their fonts in points for a system that draws 72 points
    // per inch, so that a point is a pixel; the look's widths, heights and
    // elisions are measured for that. Qt reads this when it sets up the
    // screens, the same on every platform plugin (xcb and offscreen alike).
    qputenv("QT_FONT_DPI", QByteArray::number(pointsPerInch()));
    // Pictures and fonts not given to a widget take the screens' resolution
    // too, never a fixed 96 dpi (which a test harness asks for).
    if (QCoreApplication::instance())
        QCoreApplication::setAttribute(Qt::AA_Use96Dpi, false);
}

void drawWindowsWithoutOpenGL()
{
    // A widget window can take OpenGL content by default, for which making
    // the first one loads and links the OpenGL stack (tens of milliseconds
    // before the first frame).
    if (!QCoreApplication::instance())
        QCoreApplication::setAttribute(Qt::AA_ForceRasterWidgets);
}

} // namespace platform
