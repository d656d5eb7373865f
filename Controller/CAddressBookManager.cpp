#include "CAddressBookManager.h"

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
    const QString strQuery = StripPhoneNumber(strNumber);
    const int nQueryLen = strQuery.length();
    for (const CONTACT_INFO& stContact : m_obLContactInfo) {
        for (const QString& strStored : stContact.listPhone) {
            const int nStoredLen = strStored.length();
            if (nStoredLen == 0)
                continue;
            bool bMatch = false;
            if (nStoredLen < nQueryLen)
                bMatch = nStoredLen > 5 && strQuery.contains(strStored);
            else
                bMatch = (nQueryLen > 5 && strStored.contains(strQuery)) || strStored == strQuery;
            if (bMatch)
                return stContact.strName;
        }
    }
    return QString();
}
