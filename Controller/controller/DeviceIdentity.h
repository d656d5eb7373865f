/*
 * Pairs a device with its operation interface; both null means no device.
 */
#pragma once

class IBaseDevice;
class IPhoneScrubCore;

// One connected device.
struct DEVICE_IDENTITY {
    IBaseDevice* pDevice = nullptr;
    IPhoneScrubCore* pScrubCore = nullptr;
};
