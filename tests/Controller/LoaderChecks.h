#pragma once

// Small checks shared by the load tests.

#include <QDateTime>
#include <QString>

#include <string>

// The date a device time shows with the local zone at UTC: the 2001 epoch
// plus the low 32 bits.
inline QString deviceDateText(quint64 ullTime, const QString& strPattern)
{
    return QDateTime::fromSecsSinceEpoch(978307200LL + static_cast<quint32>(ullTime), Qt::UTC)
        .toString(strPattern);
}

inline QString fromLib(const std::string& str)
{
    return QString::fromUtf8(str.data(), int(str.size()));
}

// True when key() never grows along the list.
template <class List, class Key> bool newestFirst(const List& obList, Key key)
{
    for (int i = 1; i < obList.size(); ++i) {
        if (key(obList.at(i - 1)) < key(obList.at(i)))
            return false;
    }
    return true;
}
