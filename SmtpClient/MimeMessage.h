#pragma once

#include "EmailAddress.h"

#include <QByteArrayList>
#include <QList>
#include <QString>

class MimePart;

// A mail: sender, recipients, subject and its parts (multipart/mixed).
class MimeMessage {
public:
    enum RecipientType { To, Cc, Bcc };

    // The boundary is always made automatically; the flag is kept for callers.
    explicit MimeMessage(bool createAutoMimeContent = true);
    ~MimeMessage();
    MimeMessage(const MimeMessage&) = delete;
    MimeMessage& operator=(const MimeMessage&) = delete;

    // Addresses are copied.
    void setSender(const EmailAddress* sender);
    void setSender(const EmailAddress& sender);
    void addRecipient(const EmailAddress* recipient, RecipientType type = To);
    void addRecipient(const EmailAddress& recipient, RecipientType type = To);
    void addTo(const EmailAddress& recipient) { addRecipient(recipient, To); }
    void addCc(const EmailAddress& recipient) { addRecipient(recipient, Cc); }
    void addBcc(const EmailAddress& recipient) { addRecipient(recipient, Bcc); }
    void setSubject(const QString& subject) { m_subject = subject; }
    // The part stays the caller's unless takeOwnership is set; it must live
    // until the mail is sent.
    void addPart(MimePart* part, bool takeOwnership = false);

    const EmailAddress& getSender() const { return m_sender; }
    const QList<EmailAddress>& getRecipients(RecipientType type = To) const;
    const QString& getSubject() const { return m_subject; }
    const QList<MimePart*>& getParts() const { return m_parts; }

    // Every envelope recipient: To, Cc and Bcc.
    QList<EmailAddress> envelopeRecipients() const;
    // The header lines of the mail (no Bcc), without line ends.
    QByteArrayList headerLines() const;

private:
    EmailAddress m_sender;
    QList<EmailAddress> m_recipients[3];
    QString m_subject;
    QList<MimePart*> m_parts;
    QList<MimePart*> m_ownedParts;
};
