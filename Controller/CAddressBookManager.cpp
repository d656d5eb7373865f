#include "CAddressBookManager.h"

#include <algorithm>
#include <climits>

namespace {

constexpr int kShortestPart = 6;

} // namespace

QString CAddressBookManager::StripPhoneNumber(const QString& strNumber)
{
    QString strStripped = strNumber;
    strStripped.remove(QChar(0x00A0));
    strStripped.remove(QChar(' '));
    strStripped.remove(QChar('-'));
    return strStripped;
}

QString CAddressBookManager::GetMatchedContactName(const QString& strNumber) const
{
    return NumberIndex(*this).MatchedName(strNumber);
}

CAddressBookManager::NumberIndex::NumberIndex(const CAddressBookManager& obBook)
{
    m_obLNames.reserve(obBook.m_obLContactInfo.size());
    for (const CONTACT_INFO& stContact : obBook.m_obLContactInfo) {
        const int nContact = m_obLNames.size();
        m_obLNames << stContact.strName;
        for (const QString& strStored : stContact.listPhone) {
            if (strStored.isEmpty())
                continue;
            // The first contact wins: later ones never replace a key.
            m_hashWhole.insert(strStored, m_hashWhole.value(strStored, nContact));
            const int nLength = strStored.length();
            for (int nPart = kShortestPart; nPart <= nLength; ++nPart) {
                for (int i = 0; i + nPart <= nLength; ++i) {
                    const QString strPart = strStored.mid(i, nPart);
                    if (!m_hashPart.contains(strPart))
                        m_hashPart.insert(strPart, nContact);
                }
            }
        }
    }
}

QString CAddressBookManager::NumberIndex::MatchedName(const QString& strNumber) const
{
    const QString strQuery = StripPhoneNumber(strNumber);
    const int nLength = strQuery.length();
    int nFirst = INT_MAX;
    auto take = [&nFirst](const QHash<QString, int>& hash, const QString& strKey) {
        const auto it = hash.constFind(strKey);
        if (it != hash.constEnd())
            nFirst = std::min(nFirst, it.value());
    };
    // Equal numbers, a stored number holding the query, the query holding a
    // shorter stored number.
    if (nLength > 0)
        take(m_hashWhole, strQuery);
    if (nLength >= kShortestPart)
        take(m_hashPart, strQuery);
    for (int nPart = kShortestPart; nPart < nLength; ++nPart) {
        for (int i = 0; i + nPart <= nLength; ++i)
            take(m_hashWhole, strQuery.mid(i, nPart));
    }
    return nFirst == INT_MAX ? QString() : m_obLNames.at(nFirst);
}
