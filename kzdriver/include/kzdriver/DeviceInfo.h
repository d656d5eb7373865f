/*
 * Defines a fixed-layout record of 25 text fields of 260 bytes each, followed by two 64-bit sizes,
 * and checks that layout at compile time. The number beside a text field is its index, and index
 * times 260 is its byte offset. Inserting, removing or resizing a field shifts those after it.
 */
#pragma once

#include <cstddef>

// Identity and storage of a device; NUL-terminated strings. One record per
// IPhoneScrubCore, refreshed at every query.
struct IOS_DEVICE_INFO {
    // Each array holds at most 259 bytes of text plus the terminating NUL.
    char szDeviceName[260]; // 0
    char szProductType[260]; // 1, e.g. "iPhone10,6"
    char szProductVersion[260]; // 2, iOS version
    char szSerialNumber[260]; // 3
    char szDeviceId[260]; // 4, UDID
    char szPhoneNumber[260]; // 5
    char szBuildVersion[260]; // 6
    char szHardwareModel[260]; // 7
    char szModelNumber[260]; // 8
    char szRegionInfo[260]; // 9
    char szWiFiAddress[260]; // 10
    char szBluetoothAddress[260]; // 11
    char szIMEI[260]; // 12
    char szICCID[260]; // 13
    char szCPUArchitecture[260]; // 14
    char szActivationState[260]; // 15, "Activated" or "Unactivated"
    char szDeviceClass[260]; // 16
    char szDeviceColor[260]; // 17
    char szTimeZone[260]; // 18
    char szBasebandVersion[260]; // 19
    char szFirmwareVersion[260]; // 20
    char szUniqueChipID[260]; // 21
    char szMEID[260]; // 22
    char szProductName[260]; // 23
    char szReserved[260]; // 24
    unsigned long long ullFreeSpace; // bytes
    unsigned long long ullTotalSpace; // bytes
};

static_assert(offsetof(IOS_DEVICE_INFO, szDeviceName) == 0, "layout");
static_assert(offsetof(IOS_DEVICE_INFO, szProductType) == 0x0104, "layout");
// Index 4: 4 * 260 = 1040 = 0x0410.
static_assert(offsetof(IOS_DEVICE_INFO, szDeviceId) == 0x0410, "layout");
static_assert(offsetof(IOS_DEVICE_INFO, szActivationState) == 0x0F3C, "layout");
// The texts end at 25 * 260 = 6500 = 0x1964; four padding bytes then align the 64-bit field to 8.
static_assert(offsetof(IOS_DEVICE_INFO, ullFreeSpace) == 0x1968, "layout");
static_assert(offsetof(IOS_DEVICE_INFO, ullTotalSpace) == 0x1970, "layout");
