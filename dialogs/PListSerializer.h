#pragma once

#include <QByteArray>
#include <QDomDocument>
#include <QDomElement>
#include <QList>
#include <QMap>
#include <QString>
#include <QVariant>

// Writes a QVariant tree as an XML property list (version 1.0, UTF-8).
class PListSerializer {
public:
    // Replaces the language property list with the document of `value`.
    static bool WriteLanguageToPList(const QVariant& value);
    // Writes the document of `value` to `path`, creating its folder. The old
    // file stays as it was unless the new one was written completely.
    static bool writePList(const QString& path, const QVariant& value);
    // The whole document, ending with an empty line.
    static QByteArray toPList(const QVariant& value);
    // "com.Vestrel.Kadro.language.plist" in the user's preferences folder.
    static QString languagePListPath();

    // The element of one value, not yet attached; null when the value has no
    // property-list form.
    static QDomElement serializeElement(QDomDocument& doc, const QVariant& value);
    static QDomElement serializeMap(QDomDocument& doc, const QMap<QString, QVariant>& map);
    static QDomElement serializeList(QDomDocument& doc, const QList<QVariant>& list);
};
