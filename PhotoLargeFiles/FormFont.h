#pragma once

#include <QFont>
#include <QString>

// A font of the page forms: their sizes are those of the system the forms
// were drawn on, one pixel per point.
inline QFont formFont(const char* pszFamily, int nSize, int nWeight = -1)
{
    QFont obFont(QString::fromLatin1(pszFamily));
    obFont.setPixelSize(nSize);
    if (nWeight >= 0)
        obFont.setWeight(nWeight);
    return obFont;
}
