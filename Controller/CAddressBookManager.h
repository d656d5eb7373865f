#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include "MessageRecords.h"

// The address book of the current analysis, with the phone-number matcher.
class CAddressBookManager {
public:
    // The book's numbers indexed once, for matching many numbers; a copy,
    // so the book may change afterwards.
    class NumberIndex {
    public:
        // Implicit: where one lookup is enough, the book itself will do.
        NumberIndex(const CAddressBookManager& obBook);
        // Name of the first contact one of whose numbers matches, else empty.
        QString MatchedName(const QString& strNumber) const;

    private:
        QStringList m_obLNames;
        // Each stored number, and each part of six or more characters of one,
        // to the first contact holding it.
        QHash<QString, int> m_hashWhole;
        QHash<QString, int> m_hashPart;
    };

    // Name of the first contact one of whose numbers matches, else empty:
    // the shorter of the two, when longer than five characters, is part of
    // the other, or they are equal.
    QString GetMatchedContactName(const QString& strNumber) const;

    // Drops no-break spaces, spaces and hyphens, as stored numbers are kept.
    static QString StripPhoneNumber(const QString& strNumber);

    bool m_bContactLoaded = false;
    QList<CONTACT_INFO> m_obLContactInfo;
};
