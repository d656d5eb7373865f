#pragma once

#include "CCtrlOperationCallback.h"

// Reports each backup notification (code, p1).
class CCtrlBackupDevDataCallback final : public CCtrlOperationCallback {
public:
    explicit CCtrlBackupDevDataCallback(ReportFn pfnCallback)
        : CCtrlOperationCallback(pfnCallback, TT_BACKUP, CBT_BACKUP_PROGRESS)
    {
    }
};
