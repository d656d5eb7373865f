#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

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
        explicit NumberIndex(const QList<CONTACT_INFO>& obLContacts);
        // Name of the first contact one of whose numbers matches, else empty.
        QString MatchedName(const QString& strNumber) const;

    private:
        // A hash of a run of characters, the stored number it was taken from
        // and that number's length (read without reaching for the number);
        // sorted by hash, then number.
        struct Key {
            quint64 ullHash;
            int nNumber;
            int nLength;
            bool operator<(const Key& o) const
            {
                return ullHash != o.ullHash ? ullHash < o.ullHash : nNumber < o.nNumber;
            }
        };
        // Sorts keys made in number order by hash, then number.
        static void SortByHash(std::vector<Key>& vKeys);
        // Where each hash's keys stand in a vector sorted by hash: an open
        // table, one look-up per hash instead of a binary search.
        class Runs {
        public:
            void Build(const std::vector<Key>& vKeys);
            // [first, last) of the keys with this hash; empty when none.
            std::pair<int, int> Find(quint64 ullHash) const;

        private:
            struct Slot {
                quint64 ullHash = 0;
                int nFirst = 0;
                int nLast = 0; // 0: a free slot (a run has at least one key)
            };
            size_t SlotOf(quint64 ullHash) const;
            size_t BitOf(quint64 ullHash) const;
            std::vector<Slot> m_vSlots;
            size_t m_nMask = 0;
            // One bit per hash value range, set where some run's hash falls.
            std::vector<quint64> m_vBits;
            int m_nBitShift = 58;
        };
        // The first stored number, from nBefore on, equal to the characters.
        int FindWhole(const QChar* pChars, int nLength, quint64 ullHash, int nBefore) const;
        // The first stored number, from nBefore on, longer than the query and
        // holding it.
        int FindHolder(const QChar* pQuery, int nLength, int nBefore) const;

        QStringList m_obLNames;
        // Stored numbers in the order the book lists them, and their contacts.
        std::vector<QString> m_vNumbers;
        std::vector<int> m_vContact;
        // Whole numbers, and every run of six characters of the long ones.
        std::vector<Key> m_vWhole;
        std::vector<Key> m_vParts;
        Runs m_obWholeRuns;
        Runs m_obPartRuns;
        // Lengths that some stored number has.
        std::vector<bool> m_vLengths;
    };

    // Name of the first contact one of whose numbers matches, else empty:
    // the shorter of the two, when longer than five characters, is part of
    // the other, or they are equal.
    QString GetMatchedContactName(const QString& strNumber) const;
    // The index of the contact list as it is: built once per load of the
    // list and again only after the list has changed. Not for two threads.
    const NumberIndex& Index() const;

    // Drops no-break spaces, spaces and hyphens, as stored numbers are kept.
    static QString StripPhoneNumber(const QString& strNumber);

    bool m_bContactLoaded = false;
    QList<CONTACT_INFO> m_obLContactInfo;

private:
    // The list the index was made of: shares its data with m_obLContactInfo
    // until that list changes.
    mutable QList<CONTACT_INFO> m_obLIndexed;
    mutable std::shared_ptr<const NumberIndex> m_pIndex;
};
