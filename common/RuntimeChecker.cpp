/*
 * Logs on construction and destruction, so it needs a named local variable; an unnamed temporary
 * would end at once.
 */
#include "RuntimeChecker.h"

#include <QDebug>

RuntimeChecker::RuntimeChecker(const QString& name)
    : m_strName(name)
{
    m_timer.start();
    qDebug().noquote() << m_strName << "===== Run Started ...";
}

RuntimeChecker::~RuntimeChecker()
{
    qDebug().noquote() << m_strName << "===== Run Finished, " << m_timer.elapsed()
                       << " ms elapsed.";
}
