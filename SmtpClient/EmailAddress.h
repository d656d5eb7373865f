#pragma once

#include <QString>

// A mailbox: the address and an optional display name.
class EmailAddress {
public:
    EmailAddress(const QString& address = QString(), const QString& name = QString());

    const QString& getAddress() const { return m_address; }
    const QString& getName() const { return m_name; }
    void setAddress(const QString& address) { m_address = address; }
    void setName(const QString& name) { m_name = name; }

    // True when the address can go into the envelope and a header as it is:
    // not empty, no blanks, control characters or angle brackets.
    bool isValid() const;

private:
    QString m_address;
    QString m_name;
};
