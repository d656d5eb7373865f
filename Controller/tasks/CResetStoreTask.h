#pragma once

#include "CTask.h"

// Empties the store's device data lists on the worker, in posting order,
// so no loader still queued or running writes a list being emptied.
class CResetStoreTask : public CTask {
public:
    CResetStoreTask();
};
