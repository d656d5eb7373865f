#pragma once

#include "CTask.h"

// One stage of erasing the whole first device (flag 1, 2, 4 or 8).
class CEraseAllTask : public CTask {
public:
    CEraseAllTask(void (*pfnCallback)(int, int), int nEraseFlag);
};
