#pragma once

#include "CTask.h"

// One pass that fills the first device's free space.
class CFillDataTask : public CTask {
public:
    explicit CFillDataTask(void (*pfnCallback)(int, int));
};
