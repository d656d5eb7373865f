#pragma once

#include <QByteArray>
#include <QString>

class EmailAddress;

// Header field values that cannot break out of their line.
namespace MailHeader {

// Printable ASCII text as it is, anything else as RFC 2047 encoded words;
// line breaks and other control characters become blanks.
QByteArray encodeText(const QString& text);
// "Name" <address>, or the bare address without a name.
QByteArray formatAddress(const EmailAddress& address);
// RFC 5322 date of now, in UTC.
QByteArray currentDate();

} // namespace MailHeader
