#pragma once

#include <QString>

#include "CTask.h"

// Scans the first device for one one-click kind (a single ONE_KEY_TASK_FLAG
// bit; group values create no operation).
class COneKeyScanTask : public CTask {
public:
    COneKeyScanTask(void (*pfnCallback)(int, int), int nTaskFlag,
        void (*pfnProcess)(QString, long long, void*), void* pUserData);
};
