#pragma once

// The device library: its two exported functions, object interfaces,
// records and the callback interfaces it calls.

#include "kzdriver/CallBack.h"
#include "kzdriver/DeviceInfo.h"
#include "kzdriver/Exports.h"
#include "kzdriver/IDeviceManager.h"
#include "kzdriver/IOperationManagers.h"
#include "kzdriver/IPhoneScrubCore.h"
#include "kzdriver/ITask.h"
#include "kzdriver/KzTypes.h"
#include "kzdriver/PrivacyItems.h"
#include "kzdriver/PrivacyManagers.h"
#include "kzdriver/ScanRecords.h"
