#pragma once

// One operation. Run performs it synchronously on the calling thread and
// returns after its last notification. Owned by the library.
class ITask {
public:
    virtual int Run() = 0;

protected:
    virtual ~ITask() = default;
};
