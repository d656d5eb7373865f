#pragma once

#include <QEvent>

// A plain event with one integer member.
class CCustomEvent : public QEvent {
public:
    explicit CCustomEvent(QEvent::Type eType)
        : QEvent(eType)
    {
    }

    int m_nValue = 0;
};
