#include "Platform.h"

#include <QFont>
#include <QStringList>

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

} // namespace platform
