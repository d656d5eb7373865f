#pragma once

#include "CTask.h"

// A restore of the backup to the first device; the device restarts after it.
class CRestoreDevDataTask : public CTask {
public:
    CRestoreDevDataTask(int nRestoreType, void (*pfnCallback)(int, int));
};
