/*
 * Mutes an object's signals for a scope; null is skipped, and the object must outlive the guard.
 */
#include "Utils.h"

#include <QObject>

namespace Utils {

QtSignalLocker::QtSignalLocker(QObject* object)
    : m_pObject(object)
{
    if (m_pObject)
        m_pObject->blockSignals(true);
}

QtSignalLocker::~QtSignalLocker()
{
    if (m_pObject)
        m_pObject->blockSignals(false);
}

} // namespace Utils
