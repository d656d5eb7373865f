#pragma once

class QObject;

namespace Utils {

class DebugConsole {
public:
    DebugConsole() { }
    ~DebugConsole() { }
};

// Blocks the signals of an object for the guard's scope; unblocks them at its end.
class QtSignalLocker {
public:
    explicit QtSignalLocker(QObject* object);
    ~QtSignalLocker();
    QtSignalLocker(const QtSignalLocker&) = delete;
    QtSignalLocker& operator=(const QtSignalLocker&) = delete;

private:
    QObject* m_pObject;
};

} // namespace Utils
