#pragma once

#include "CTask.h"

// A backup of the first device.
class CBackupDevDataTask : public CTask {
public:
    explicit CBackupDevDataTask(void (*pfnCallback)(int, int));
};
