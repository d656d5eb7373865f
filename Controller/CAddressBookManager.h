#pragma once

#include <QList>
#include <QString>

#include "MessageRecords.h"

// The address book of the current analysis, with the phone-number matcher.
class CAddressBookManager {
public:
    // Name of the first contact one of whose numbers matches, else empty.
    QString GetMatchedContactName(const QString& strNumber) const;

    // Drops no-break spaces, spaces and hyphens, as stored numbers are kept.
    static QString StripPhoneNumber(const QString& strNumber);

    bool m_bContactLoaded = false;
    QList<CONTACT_INFO> m_obLContactInfo;
};
