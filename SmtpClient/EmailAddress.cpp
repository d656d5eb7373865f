/*
 * Keeps the mailbox as given, without a check; isValid goes through the address character by
 * character and stops at the first one it refuses.
 */
#include "EmailAddress.h"

EmailAddress::EmailAddress(const QString& address, const QString& name)
    : m_address(address)
    , m_name(name)
{
}

bool EmailAddress::isValid() const
{
    if (m_address.isEmpty())
        return false;
    for (const QChar c : m_address) {
        if (c.unicode() <= 0x20 || c.unicode() == 0x7f || c == QLatin1Char('<')
            || c == QLatin1Char('>'))
            return false;
    }
    return true;
}
