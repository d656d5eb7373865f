/*
 * Turns the XML of a property list into nested QVariants. parsePList() loads the document and
 * passes the first child of the root to parseElement(), which chooses by tag name and calls itself
 * through the dict and array readers for nested values. Problems below the XML level are logged or
 * replaced by a default; they do not stop the parse.
 */
#include "PListParser.h"

#include <QDateTime>
#include <QDebug>
#include <QDomDocument>

namespace {

QVariant parseInteger(const QString& text)
{
    bool ok = false;
    const qlonglong number = text.trimmed().toLongLong(&ok);
    if (ok)
        return number;
    // Second try for numbers above the signed range: 18446744073709551615 fails as qlonglong but
    // fits here. Text that is no integer ends up as 0, with nothing to tell the caller.
    const qulonglong large = text.trimmed().toULongLong(&ok);
    if (ok)
        return large;
    return qlonglong(0);
}

QVariant parseReal(const QString& text)
{
    bool ok = false;
    const double number = text.trimmed().toDouble(&ok);
    return ok ? number : 0.0;
}

} // namespace

QVariant PListParser::parsePList(QIODevice* device, bool* ok)
{
    // Preset to false so that the failure return need not touch it.
    if (ok)
        *ok = false;
    QDomDocument doc;
    QString message;
    int line = 0;
    int column = 0;
    if (!device || !doc.setContent(device, false, &message, &line, &column)) {
        qDebug() << "PListParser Warning: Could not parse PList file!";
        qDebug() << "Error message: " << message;
        qDebug() << "Error line: " << line;
        qDebug() << "Error column: " << column;
        return QVariant(QMap<QString, QVariant>());
    }
    // From here on `ok` vouches only for well-formed XML. A root without a child element, or with
    // an unknown tag in it, still gives true together with an invalid value.
    if (ok)
        *ok = true;
    const QDomElement root = doc.documentElement();
    // A missing version counts as 1.0; any other only leaves a log line.
    const QString version = root.attribute(QStringLiteral("version"), QStringLiteral("1.0"));
    if (version != QLatin1String("1.0"))
        qDebug() << "PListParser Warning: plist is using an unknown format version, parsing "
                    "might fail unexpectedly";
    return parseElement(root.firstChildElement());
}

QVariant PListParser::parseElement(const QDomElement& element)
{
    const QString tag = element.tagName();
    if (tag == QLatin1String("dict"))
        return parseDictElement(element);
    if (tag == QLatin1String("array"))
        return parseArrayElement(element);
    if (tag == QLatin1String("true"))
        return true;
    if (tag == QLatin1String("false"))
        return false;
    if (tag == QLatin1String("date"))
        return QDateTime::fromString(element.text(), Qt::ISODate);
    // fromBase64() skips characters outside its alphabet, so line breaks and indentation in the
    // text do no harm.
    if (tag == QLatin1String("data"))
        return QByteArray::fromBase64(element.text().toLatin1());
    if (tag == QLatin1String("string"))
        return element.text();
    if (tag == QLatin1String("integer"))
        return parseInteger(element.text());
    if (tag == QLatin1String("real"))
        return parseReal(element.text());
    qDebug() << "PListParser Warning: Invalid tag found:" << tag << element.text();
    return QVariant();
}

QMap<QString, QVariant> PListParser::parseDictElement(const QDomElement& element)
{
    QMap<QString, QVariant> map;
    // Holds the latest key while its value follows. Values before the first key are dropped, and
    // if a key occurs twice the later value replaces the earlier one.
    QString key;
    for (QDomElement child = element.firstChildElement(); !child.isNull();
         child = child.nextSiblingElement()) {
        if (child.tagName() == QLatin1String("key"))
            key = child.text();
        else if (!key.isEmpty())
            map.insert(key, parseElement(child));
    }
    return map;
}

QList<QVariant> PListParser::parseArrayElement(const QDomElement& element)
{
    QList<QVariant> list;
    for (QDomElement child = element.firstChildElement(); !child.isNull();
         child = child.nextSiblingElement())
        list.append(parseElement(child));
    return list;
}
