#pragma once

#include "CCtrlOperationCallback.h"

// Reports each restore notification (code, p1).
class CCtrlRestoreDevDataCallback final : public CCtrlOperationCallback {
public:
    explicit CCtrlRestoreDevDataCallback(ReportFn pfnCallback)
        : CCtrlOperationCallback(pfnCallback, TT_RESTORE, CBT_RESTORE_PROGRESS)
    {
    }
};
