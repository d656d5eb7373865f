#pragma once

#include <QDomElement>
#include <QIODevice>
#include <QList>
#include <QMap>
#include <QString>
#include <QVariant>

// Reads an XML property list back into a QVariant tree.
class PListParser {
public:
    // The root value. A document that cannot be parsed gives an empty map
    // and, when `ok` is given, false in it.
    static QVariant parsePList(QIODevice* device, bool* ok = nullptr);

    // One element by its tag name; an unknown tag gives an invalid value.
    static QVariant parseElement(const QDomElement& element);
    static QMap<QString, QVariant> parseDictElement(const QDomElement& element);
    static QList<QVariant> parseArrayElement(const QDomElement& element);
};
