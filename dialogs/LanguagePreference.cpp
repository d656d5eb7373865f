/*
 * Reads and writes the chosen language through QSettings on a property list, so the rest of the
 * list survives a change.
 */
#include "LanguagePreference.h"

#include "PListSerializer.h"
#include "PListSettings.h"

#include <QFileInfo>
#include <QSettings>

namespace {

const QString kCurrentLanguageKey = QStringLiteral("currentLanguage");

} // namespace

QString LanguagePreference::Stored()
{
    const QString strPath = PListSerializer::languagePListPath();
    if (!QFileInfo::exists(strPath))
        return QString();
    QSettings obPList(strPath, PListSettings::format());
    return obPList.value(kCurrentLanguageKey).toString();
}

bool LanguagePreference::Store(const QString& strKey)
{
    QSettings obPList(PListSerializer::languagePListPath(), PListSettings::format());
    obPList.setValue(kCurrentLanguageKey, strKey);
    // setValue() only changes memory; sync() forces the write, without which status() could not
    // yet tell of a failure.
    obPList.sync();
    return obPList.status() == QSettings::NoError;
}
