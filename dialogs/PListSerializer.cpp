/*
 * Turns a QVariant tree into an XML property list and writes it to disk. toPList() sets up the
 * document and its root, then serializeElement() picks a tag by the value's type, recursing
 * through maps and lists. A null element is its sign for a value with no property list form.
 * writePList() puts the resulting bytes into a file as a whole.
 */
#include "PListSerializer.h"

#include "Platform.h"

#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QDomImplementation>
#include <QDomText>
#include <QFileInfo>
#include <QLocale>
#include <QSaveFile>

namespace {

QDomElement textElement(QDomDocument& doc, const QString& tag, const QString& text)
{
    QDomElement element = doc.createElement(tag);
    // As a text node the content is escaped on output, so "&" or angle brackets in a string cannot
    // break the XML.
    element.appendChild(doc.createTextNode(text));
    return element;
}

bool isSignedInteger(int type)
{
    switch (type) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::Long:
    case QMetaType::Short:
    case QMetaType::Char:
    case QMetaType::SChar:
        return true;
    default:
        return false;
    }
}

// Kept apart from the signed types because 18446744073709551615 would not survive a conversion to
// qlonglong.
bool isUnsignedInteger(int type)
{
    switch (type) {
    case QMetaType::UInt:
    case QMetaType::ULongLong:
    case QMetaType::ULong:
    case QMetaType::UShort:
    case QMetaType::UChar:
        return true;
    default:
        return false;
    }
}

// The date form of property lists: UTC to the second, "Z" suffix.
QString plistDate(const QDateTime& dateTime)
{
    // A local time of 14:30 at UTC+2 is written as 12:30:00Z; milliseconds are lost.
    return dateTime.toUTC().toString(Qt::ISODate);
}

} // namespace

// Replaces the whole list with the given value, unlike LanguagePreference::Store(), which changes
// one entry.
bool PListSerializer::WriteLanguageToPList(const QVariant& value)
{
    return writePList(languagePListPath(), value);
}

bool PListSerializer::writePList(const QString& path, const QVariant& value)
{
    // The folder must exist before open(), as QSaveFile does not create it.
    platform::makePath(QFileInfo(path).absolutePath().toStdString());
    // QSaveFile writes to a temporary file and puts it in place only in commit(), so after a
    // failure or a short write the previous list is still there in full.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const QByteArray bytes = toPList(value);
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

QByteArray PListSerializer::toPList(const QVariant& value)
{
    QDomImplementation implementation;
    QDomDocument doc(implementation.createDocumentType(QStringLiteral("plist"),
        QStringLiteral("-//Apple//DTD PLIST 1.0//EN"),
        QStringLiteral("http://www.apple.com/DTDs/PropertyList-1.0.dtd")));
    doc.appendChild(doc.createProcessingInstruction(
        QStringLiteral("xml"), QStringLiteral("version=\"1.0\" encoding=\"UTF-8\"")));
    QDomElement root = doc.createElement(QStringLiteral("plist"));
    root.setAttribute(QStringLiteral("version"), QStringLiteral("1.0"));
    doc.appendChild(root);
    const QDomElement element = serializeElement(doc, value);
    // A value with no property list form leaves the root empty; PListParser reads that back as an
    // invalid value.
    if (!element.isNull())
        root.appendChild(element);
    return doc.toString(1).toUtf8() + '\n';
}

QString PListSerializer::languagePListPath()
{
    return QString::fromStdString(
        platform::libraryPath("Preferences/com.Vestrel.Kadro.language.plist"));
}

QDomElement PListSerializer::serializeElement(QDomDocument& doc, const QVariant& value)
{
    const int type = value.userType();
    // The order of the tests matters. Bool, string and byte array can also convert to double, so
    // they must be caught before the last test, or true would be written as a real number and the
    // string "12" would lose its type.
    if (type == QMetaType::QVariantMap)
        return serializeMap(doc, value.toMap());
    if (type == QMetaType::QVariantList)
        return serializeList(doc, value.toList());
    if (type == QMetaType::Bool)
        return doc.createElement(value.toBool() ? QStringLiteral("true") : QStringLiteral("false"));
    // Midnight is taken in UTC so that the calendar day stays put; local midnight of the 5th at
    // UTC+2 would come out as 22:00 on the 4th.
    if (type == QMetaType::QDate)
        return textElement(doc, QStringLiteral("date"),
            plistDate(QDateTime(value.toDate(), QTime(0, 0), Qt::UTC)));
    if (type == QMetaType::QDateTime)
        return textElement(doc, QStringLiteral("date"), plistDate(value.toDateTime()));
    if (type == QMetaType::QByteArray)
        return textElement(
            doc, QStringLiteral("data"), QString::fromLatin1(value.toByteArray().toBase64()));
    if (type == QMetaType::QString)
        return textElement(doc, QStringLiteral("string"), value.toString());
    if (isSignedInteger(type))
        return textElement(doc, QStringLiteral("integer"), QString::number(value.toLongLong()));
    if (isUnsignedInteger(type))
        return textElement(doc, QStringLiteral("integer"), QString::number(value.toULongLong()));
    // Floating-point values arrive here, as does any other type that converts to double. The
    // shortest form that reads back to the same double is used, so 0.1 is written as "0.1".
    if (value.isValid() && value.canConvert<double>()) {
        bool ok = false;
        const double number = value.toDouble(&ok);
        if (ok)
            return textElement(doc, QStringLiteral("real"),
                QString::number(number, 'g', QLocale::FloatingPointShortest));
    }
    return QDomElement();
}

QDomElement PListSerializer::serializeMap(QDomDocument& doc, const QMap<QString, QVariant>& map)
{
    QDomElement dict = doc.createElement(QStringLiteral("dict"));
    // QMap iterates in key order, so equal maps give equal output.
    for (auto it = map.constBegin(); it != map.constEnd(); ++it) {
        dict.appendChild(textElement(doc, QStringLiteral("key"), it.key()));
        const QDomElement element = serializeElement(doc, it.value());
        if (!element.isNull())
            dict.appendChild(element);
    }
    return dict;
}

QDomElement PListSerializer::serializeList(QDomDocument& doc, const QList<QVariant>& list)
{
    QDomElement array = doc.createElement(QStringLiteral("array"));
    for (const QVariant& item : list) {
        const QDomElement element = serializeElement(doc, item);
        // Items without a property list form are left out and later ones move up: 1, an invalid
        // value and 3 are written as 1 and 3.
        if (!element.isNull())
            array.appendChild(element);
    }
    return array;
}
