#pragma once

#include "CProcessTask.h"

// Runs one operation object of the device library.
class CProcessUniversalTask : public CProcessTask {
public:
    void ProcessTask() override;
};
