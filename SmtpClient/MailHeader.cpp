/*
 * Turns text and mailboxes into the bytes of a header value. Free text and display names first
 * pass through oneLine, so a line break in them cannot begin another field, and then go out as
 * plain ASCII or as encoded words.
 */
#include "MailHeader.h"

#include "EmailAddress.h"

#include <QDateTime>
#include <QLocale>

namespace {

QString oneLine(const QString& text)
{
    QString line = text;
    for (QChar& c : line) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7f)
            c = QLatin1Char(' ');
    }
    return line;
}

bool isPrintableAscii(const QString& text)
{
    for (const QChar c : text) {
        if (c.unicode() < 0x20 || c.unicode() > 0x7e)
            return false;
    }
    return true;
}

// Encoded words of at most 45 bytes of UTF-8 each, split between characters.
QByteArray encodedWords(const QString& text)
{
    const QByteArray utf8 = text.toUtf8();
    QByteArray result;
    int start = 0;
    while (start < utf8.size()) {
        // 45 bytes become 60 base64 characters, 72 with the markers around them, which stays
        // within the 75 that RFC 2047 allows.
        int end = qMin(start + 45, utf8.size());
        // Steps back from the middle of a character: if one of three bytes starts at offset 44,
        // end goes from 45 to 44 and the next word begins with it.
        while (end < utf8.size() && (uchar(utf8.at(end)) & 0xc0) == 0x80)
            --end;
        if (!result.isEmpty())
            result += ' ';
        result += "=?UTF-8?B?" + utf8.mid(start, end - start).toBase64() + "?=";
        start = end;
    }
    return result;
}

} // namespace

QByteArray MailHeader::encodeText(const QString& text)
{
    const QString line = oneLine(text);
    return isPrintableAscii(line) ? line.toLatin1() : encodedWords(line);
}

QByteArray MailHeader::formatAddress(const EmailAddress& address)
{
    // The address goes in unchanged, so isValid should have accepted it before.
    const QByteArray mailbox = "<" + address.getAddress().toUtf8() + ">";
    const QString name = oneLine(address.getName());
    if (name.isEmpty())
        return mailbox;
    if (!isPrintableAscii(name))
        return encodedWords(name) + " " + mailbox;
    QByteArray quoted = name.toLatin1();
    // Backslashes first, or those added before quotes would be doubled.
    quoted.replace('\\', "\\\\").replace('"', "\\\"");
    return "\"" + quoted + "\" " + mailbox;
}

QByteArray MailHeader::currentDate()
{
    // The C locale keeps day and month names English whatever the user's language.
    return QLocale::c()
               .toString(
                   QDateTime::currentDateTimeUtc(), QStringLiteral("ddd, dd MMM yyyy hh:mm:ss"))
               .toLatin1()
        + " +0000";
}
