#include "CAddressBookManager.h"

#include <QStringView>
#include <QVarLengthArray>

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

// The characters stored numbers are kept without: no-break spaces, spaces
// and hyphens.
bool isDropped(QChar c)
{
    return c == QChar(0x00A0) || c == QLatin1Char(' ') || c == QLatin1Char('-');
}

} // namespace

QString CAddressBookManager::StripPhoneNumber(const QString& strNumber)
{
    const QChar* pBegin = strNumber.constData();
    const QChar* pEnd = pBegin + strNumber.size();
    if (std::none_of(pBegin, pEnd, isDropped))
        return strNumber;
    // One pass, one new string: this runs for every number of every load.
    QString strStripped(strNumber.size(), Qt::Uninitialized);
    QChar* pOut = strStripped.data();
    for (const QChar* p = pBegin; p != pEnd; ++p) {
        if (!isDropped(*p))
            *pOut++ = *p;
    }
    strStripped.truncate(int(pOut - strStripped.constData()));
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
            m_vWhole.push_back({ hashOf(strStored.constData(), nLength), nNumber, nLength });
            if (int(m_vLengths.size()) <= nLength)
                m_vLengths.resize(size_t(nLength) + 1, false);
            m_vLengths[size_t(nLength)] = true;
            for (int i = 0; i + kShortestPart <= nLength; ++i)
                m_vParts.push_back(
                    { hashOf(strStored.constData() + i, kShortestPart), nNumber, nLength });
        }
    }
    std::sort(m_vWhole.begin(), m_vWhole.end());
    SortByHash(m_vParts);
    m_vParts.erase(std::unique(m_vParts.begin(), m_vParts.end(),
                       [](const Key& a, const Key& b) {
                           return a.ullHash == b.ullHash && a.nNumber == b.nNumber;
                       }),
        m_vParts.end());
    m_obWholeRuns.Build(m_vWhole);
    m_obPartRuns.Build(m_vParts);
}

void CAddressBookManager::NumberIndex::Runs::Build(const std::vector<Key>& vKeys)
{
    size_t nRuns = 0;
    for (size_t i = 0; i < vKeys.size(); ++i)
        nRuns += i == 0 || vKeys[i].ullHash != vKeys[i - 1].ullHash ? 1 : 0;
    size_t nSize = 16;
    while (nSize < nRuns * 2)
        nSize *= 2;
    m_vSlots.assign(nSize, Slot());
    m_nMask = nSize - 1;
    // Eight bits per run: most hashes asked for belong to no stored number,
    // and a bit in a small table answers them without touching the slots.
    m_nBitShift = 64 - 6;
    while ((size_t(1) << (64 - m_nBitShift)) < nRuns * 8)
        --m_nBitShift;
    m_vBits.assign((size_t(1) << (64 - m_nBitShift)) / 64, 0);
    for (const Key& stKey : vKeys) {
        const size_t nBit = BitOf(stKey.ullHash);
        m_vBits[nBit / 64] |= quint64(1) << (nBit % 64);
    }
    for (size_t i = 0; i < vKeys.size();) {
        size_t j = i + 1;
        while (j < vKeys.size() && vKeys[j].ullHash == vKeys[i].ullHash)
            ++j;
        size_t nSlot = SlotOf(vKeys[i].ullHash);
        while (m_vSlots[nSlot].nLast != 0)
            nSlot = (nSlot + 1) & m_nMask;
        m_vSlots[nSlot] = { vKeys[i].ullHash, int(i), int(j) };
        i = j;
    }
}

size_t CAddressBookManager::NumberIndex::Runs::SlotOf(quint64 ullHash) const
{
    return size_t((ullHash * 0x9E3779B97F4A7C15ULL) >> 32) & m_nMask;
}

size_t CAddressBookManager::NumberIndex::Runs::BitOf(quint64 ullHash) const
{
    return size_t((ullHash * 0xC2B2AE3D27D4EB4FULL) >> m_nBitShift);
}

std::pair<int, int> CAddressBookManager::NumberIndex::Runs::Find(quint64 ullHash) const
{
    if (m_vSlots.empty())
        return { 0, 0 };
    const size_t nBit = BitOf(ullHash);
    if (!(m_vBits[nBit / 64] & (quint64(1) << (nBit % 64))))
        return { 0, 0 };
    for (size_t nSlot = SlotOf(ullHash); m_vSlots[nSlot].nLast != 0;
         nSlot = (nSlot + 1) & m_nMask) {
        if (m_vSlots[nSlot].ullHash == ullHash)
            return { m_vSlots[nSlot].nFirst, m_vSlots[nSlot].nLast };
    }
    return { 0, 0 };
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
    const auto [nFirst, nLast] = m_obWholeRuns.Find(ullHash);
    const auto end = m_vWhole.begin() + nLast;
    for (auto it = m_vWhole.begin() + nFirst; it != end && it->nNumber < nBefore; ++it) {
        if (it->nLength == nLength
            && std::equal(pChars, pChars + nLength, m_vNumbers[size_t(it->nNumber)].constData()))
            return it->nNumber;
    }
    return nBefore;
}

int CAddressBookManager::NumberIndex::FindHolder(const QChar* pQuery, int nLength, int nBefore) const
{
    // Every number holding the query holds each of its runs of six, so the
    // numbers of any one run are the candidates. The last run (a number's
    // end tells numbers apart best) unless many numbers share it; then the
    // run shared by the fewest.
    constexpr ptrdiff_t kFewCandidates = 16;
    // Only a longer number can hold it, and only one before nBefore counts.
    if (nLength + 1 >= int(m_vLengths.size()) || nBefore == 0)
        return nBefore;
    auto rangeAt = [&](int i) {
        const auto [nFirst, nLast]
            = m_obPartRuns.Find(hashOf(pQuery + i, kShortestPart));
        return std::make_pair(m_vParts.begin() + nFirst, m_vParts.begin() + nLast);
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
        if (it->nLength > nLength
            && QStringView(m_vNumbers[size_t(it->nNumber)]).contains(QStringView(pQuery, nLength)))
            return it->nNumber;
    }
    return nBefore;
}

QString CAddressBookManager::NumberIndex::MatchedName(const QString& strNumber) const
{
    if (m_vNumbers.empty())
        return QString();
    // Stripped as StripPhoneNumber does, into a buffer on the stack: this
    // runs for every number of every load.
    QVarLengthArray<QChar, 64> obQuery;
    for (const QChar c : strNumber) {
        if (!isDropped(c))
            obQuery.append(c);
    }
    const int nLength = obQuery.size();
    if (nLength == 0)
        return QString();
    // Numbers are ranked in the order of the book, so the lowest match is
    // the first contact's.
    const QChar* pQuery = obQuery.constData();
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
        nFirst = FindHolder(pQuery, nLength, nFirst);
    return nFirst == INT_MAX ? QString() : m_obLNames.at(m_vContact[size_t(nFirst)]);
}
