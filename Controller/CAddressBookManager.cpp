#include "CAddressBookManager.h"

#include <algorithm>
#include <climits>

namespace {

// The shortest stored number that a longer query may hold, and the shortest
// query that a longer stored number may hold.
constexpr int kShortestPart = 6;

constexpr quint64 kHashStart = 14695981039346656037ULL;
constexpr quint64 kHashStep = 1099511628211ULL;

quint64 addToHash(quint64 ullHash, QChar c)
{
    return (ullHash ^ c.unicode()) * kHashStep;
}

quint64 hashOf(const QChar* pChars, int nLength)
{
    quint64 ullHash = kHashStart;
    for (int i = 0; i < nLength; ++i)
        ullHash = addToHash(ullHash, pChars[i]);
    return ullHash;
}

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
    return Index().MatchedName(strNumber);
}

const CAddressBookManager::NumberIndex& CAddressBookManager::Index() const
{
    if (!m_pIndex || !m_obLContactInfo.isSharedWith(m_obLIndexed)) {
        m_obLIndexed = m_obLContactInfo;
        m_pIndex = std::make_shared<const NumberIndex>(m_obLIndexed);
    }
    return *m_pIndex;
}

CAddressBookManager::NumberIndex::NumberIndex(const CAddressBookManager& obBook)
    : NumberIndex(obBook.m_obLContactInfo)
{
}

CAddressBookManager::NumberIndex::NumberIndex(const QList<CONTACT_INFO>& obLContacts)
{
    m_obLNames.reserve(obLContacts.size());
    for (const CONTACT_INFO& stContact : obLContacts) {
        const int nContact = m_obLNames.size();
        m_obLNames << stContact.strName;
        for (const QString& strStored : stContact.listPhone) {
            if (strStored.isEmpty())
                continue;
            const int nNumber = int(m_vNumbers.size());
            m_vNumbers.push_back(strStored);
            m_vContact.push_back(nContact);
            const int nLength = strStored.length();
            m_vWhole.push_back({ hashOf(strStored.constData(), nLength), nNumber });
            if (int(m_vLengths.size()) <= nLength)
                m_vLengths.resize(size_t(nLength) + 1, false);
            m_vLengths[size_t(nLength)] = true;
            for (int i = 0; i + kShortestPart <= nLength; ++i)
                m_vParts.push_back({ hashOf(strStored.constData() + i, kShortestPart), nNumber });
        }
    }
    std::sort(m_vWhole.begin(), m_vWhole.end());
    SortByHash(m_vParts);
    m_vParts.erase(std::unique(m_vParts.begin(), m_vParts.end(),
                       [](const Key& a, const Key& b) {
                           return a.ullHash == b.ullHash && a.nNumber == b.nNumber;
                       }),
        m_vParts.end());
}

void CAddressBookManager::NumberIndex::SortByHash(std::vector<Key>& vKeys)
{
    // The keys are made in number order, so a stable sort by hash gives the
    // order of operator<. A radix sort, byte by byte: a large book has some
    // hundred thousand runs, which std::sort takes several times longer for.
    std::vector<Key> vOther(vKeys.size());
    for (int nShift = 0; nShift < 64; nShift += 8) {
        size_t aCount[257] = {};
        for (const Key& stKey : vKeys)
            ++aCount[((stKey.ullHash >> nShift) & 0xFF) + 1];
        for (int i = 0; i < 256; ++i)
            aCount[i + 1] += aCount[i];
        for (const Key& stKey : vKeys)
            vOther[aCount[(stKey.ullHash >> nShift) & 0xFF]++] = stKey;
        vKeys.swap(vOther);
    }
}

int CAddressBookManager::NumberIndex::FindWhole(
    const QChar* pChars, int nLength, quint64 ullHash, int nBefore) const
{
    auto it = std::lower_bound(m_vWhole.begin(), m_vWhole.end(), Key { ullHash, 0 });
    for (; it != m_vWhole.end() && it->ullHash == ullHash && it->nNumber < nBefore; ++it) {
        const QString& strStored = m_vNumbers[size_t(it->nNumber)];
        if (strStored.length() == nLength
            && std::equal(pChars, pChars + nLength, strStored.constData()))
            return it->nNumber;
    }
    return nBefore;
}

int CAddressBookManager::NumberIndex::FindHolder(const QString& strQuery, int nBefore) const
{
    // Every number holding the query holds each of its runs of six, so the
    // numbers of any one run are the candidates. The last run (a number's
    // end tells numbers apart best) unless many numbers share it; then the
    // run shared by the fewest.
    constexpr ptrdiff_t kFewCandidates = 16;
    const int nLength = strQuery.length();
    auto rangeAt = [&](int i) {
        const quint64 ullHash = hashOf(strQuery.constData() + i, kShortestPart);
        return std::equal_range(m_vParts.begin(), m_vParts.end(), Key { ullHash, 0 },
            [](const Key& a, const Key& b) { return a.ullHash < b.ullHash; });
    };
    auto [first, last] = rangeAt(nLength - kShortestPart);
    for (int i = nLength - kShortestPart - 1; i >= 0 && last - first > kFewCandidates; --i) {
        const auto range = rangeAt(i);
        if (range.second - range.first < last - first) {
            first = range.first;
            last = range.second;
        }
    }
    for (auto it = first; it != last && it->nNumber < nBefore; ++it) {
        const QString& strStored = m_vNumbers[size_t(it->nNumber)];
        if (strStored.length() > nLength && strStored.contains(strQuery))
            return it->nNumber;
    }
    return nBefore;
}

QString CAddressBookManager::NumberIndex::MatchedName(const QString& strNumber) const
{
    const QString strQuery = StripPhoneNumber(strNumber);
    const int nLength = strQuery.length();
    if (nLength == 0 || m_vNumbers.empty())
        return QString();
    // Numbers are ranked in the order of the book, so the lowest match is
    // the first contact's.
    const QChar* pQuery = strQuery.constData();
    int nFirst = FindWhole(pQuery, nLength, hashOf(pQuery, nLength), INT_MAX);
    // Shorter stored numbers of six or more characters inside the query.
    const int nLongest = std::min(nLength - 1, int(m_vLengths.size()) - 1);
    for (int i = 0; i + kShortestPart <= nLength && nLongest >= kShortestPart; ++i) {
        quint64 ullHash = hashOf(pQuery + i, kShortestPart - 1);
        for (int n = kShortestPart; n <= nLongest && i + n <= nLength; ++n) {
            ullHash = addToHash(ullHash, pQuery[i + n - 1]);
            if (m_vLengths[size_t(n)])
                nFirst = FindWhole(pQuery + i, n, ullHash, nFirst);
        }
    }
    // Longer stored numbers holding a query of six or more characters.
    if (nLength >= kShortestPart)
        nFirst = FindHolder(strQuery, nFirst);
    return nFirst == INT_MAX ? QString() : m_obLNames.at(m_vContact[size_t(nFirst)]);
}
