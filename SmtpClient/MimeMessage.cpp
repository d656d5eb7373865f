/*
 * Collects a mail's sender, recipients by type, subject and parts, and turns them into envelope
 * addresses and header lines. Bcc recipients appear in envelopeRecipients() but not in
 * headerLines(). Parts are held by pointer in adding order, and those handed over with
 * takeOwnership also go into a second list, whose entries the destructor deletes.
 */
#include "MimeMessage.h"

#include "MailHeader.h"
#include "MimePart.h"

#include <QUuid>

MimeMessage::MimeMessage(bool) { }

MimeMessage::~MimeMessage()
{
    qDeleteAll(m_ownedParts);
}

void MimeMessage::setSender(const EmailAddress* sender)
{
    if (sender)
        setSender(*sender);
}

void MimeMessage::setSender(const EmailAddress& sender)
{
    m_sender = sender;
}

void MimeMessage::addRecipient(const EmailAddress* recipient, RecipientType type)
{
    if (recipient)
        addRecipient(*recipient, type);
}

void MimeMessage::addRecipient(const EmailAddress& recipient, RecipientType type)
{
    m_recipients[type].append(recipient);
}

void MimeMessage::addPart(MimePart* part, bool takeOwnership)
{
    // A null part is ignored and leaves both lists unchanged.
    if (!part)
        return;
    m_parts.append(part);
    if (takeOwnership)
        m_ownedParts.append(part);
}

const QList<EmailAddress>& MimeMessage::getRecipients(RecipientType type) const
{
    return m_recipients[type];
}

QList<EmailAddress> MimeMessage::envelopeRecipients() const
{
    return m_recipients[To] + m_recipients[Cc] + m_recipients[Bcc];
}

QByteArrayList MimeMessage::headerLines() const
{
    auto addressList = [](const QList<EmailAddress>& addresses) {
        QByteArrayList formatted;
        for (const EmailAddress& address : addresses)
            formatted.append(MailHeader::formatAddress(address));
        return formatted.join(", ");
    };
    QByteArrayList lines;
    lines.append("From: " + MailHeader::formatAddress(m_sender));
    if (!m_recipients[To].isEmpty())
        lines.append("To: " + addressList(m_recipients[To]));
    if (!m_recipients[Cc].isEmpty())
        lines.append("Cc: " + addressList(m_recipients[Cc]));
    lines.append("Subject: " + MailHeader::encodeText(m_subject));
    lines.append("Date: " + MailHeader::currentDate());
    const QString domain = m_sender.getAddress().section(QLatin1Char('@'), -1);
    // The UUID is new on each call, so calling headerLines() twice gives one mail two different
    // Message-IDs.
    lines.append("Message-ID: <" + QUuid::createUuid().toByteArray(QUuid::WithoutBraces) + "@"
        + (domain.isEmpty() ? QByteArray("localhost") : domain.toUtf8()) + ">");
    return lines;
}
