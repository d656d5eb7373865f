#pragma once

#include <QStringList>

#include <kzdriver/kzdriver.h>

#include "CCtrlCallback.h"

// Keeps the data size of the named apps in CGlobalData::m_mapAppSize while
// the app scan runs. A device-lock question is given up at once (nobody
// can answer it on this road); the closing notification reports the end
// once and frees the object.
class CCtrlLoadAppSizeCallback final : public CCtrlCallback, public CCallBack {
public:
    using EndFn = void (*)();

    CCtrlLoadAppSizeCallback(const QStringList& obLAppName, EndFn pfnCallback);

    int OnStateChange(CallBackType nType, unsigned long long ullParam1,
        unsigned long long ullParam2, void* pData) override;

private:
    void OnAppFound(const CScanAppInfo& stApp);

    EndFn m_pfnCallback;
    QStringList m_obLAppName;
};
