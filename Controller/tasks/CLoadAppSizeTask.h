#pragma once

#include <QStringList>

#include "CTask.h"

// Reads the data sizes of the named apps of the first device into
// CGlobalData::m_mapAppSize (emptied at post time).
class CLoadAppSizeTask : public CTask {
public:
    CLoadAppSizeTask(const QStringList& obLAppName, void (*pfnCallback)());
};
