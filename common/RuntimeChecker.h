#pragma once

#include <QElapsedTimer>
#include <QString>

// Writes to the debug stream how long the scope of one object took.
class RuntimeChecker {
public:
    explicit RuntimeChecker(const QString& name);
    virtual ~RuntimeChecker();

private:
    QString m_strName;
    QElapsedTimer m_timer;
};
