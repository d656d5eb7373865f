#pragma once

// Codes shared by the device library and its callers.

// Notification codes of CCallBack::OnStateChange.
enum CallBackType {
    CBT_VIEW_RETURN = 2, // a one-click scan gives up
    CBT_SUCCESS = 14, // connect done; fill pass done; normal end of erases, scans, clears
    CBT_FAILED = 15, // generic failure end; p1 = error code
    CBT_STAGE_FAILED = 16, // an Erase All stage failed; p1 = error code
    CBT_ITEM_FOUND = 17, // a scan found one item; pData = CScanFileInfo* or CScanAppInfo*
    CBT_PROGRESS = 18, // fill: p1 written, p2 to write; clears: pData = CScanFileInfo*
    CBT_DEVICE_LOCKED = 20, // question: the device must be unlocked
    CBT_NEED_TRUST = 21, // connect: the user must unlock and trust the computer
    CBT_BACKUP_DONE = 25,
    CBT_RESTORE_DONE = 27, // the device restarts afterwards
    CBT_RESTORE_FAILED = 28, // p1 = error code
    CBT_BACKUP_FAILED = 29, // p1 = error code
    CBT_STAGE2_DONE = 33,
    CBT_STAGE3_DONE = 34,
    CBT_STAGE1_DONE = 35,
    CBT_STAGE4_DONE = 36,
    CBT_ITEM_EXPORTED = 71, // a clear copied one item; pData = CScanFileInfo*
    CBT_BACKUP_PROGRESS = 73, // p1 = percent
    CBT_RESTORE_PROGRESS = 75, // p1 = percent
};

// Answers of CCallBack::OnStateChange.
enum CallBackResult {
    CBR_CONTINUE = 0,
    CBR_CANCEL = -1,
    CBR_LOCK_RETRY = 256,
    CBR_LOCK_GIVE_UP = 512,
};

// First argument of CDeviceConnectCallBack::AppleDevCallback.
enum DeviceConnectType {
    DCT_ARRIVED = 1,
    DCT_REMOVED = 2,
};

// Error codes the library reports in p1 of its failure notifications.
enum KzErrorCode {
    KZE_DEVICE_STORAGE_FULL = -40,
    KZE_DEVICE_NOT_SET_UP = -38,
    KZE_PC_STORAGE_FULL = -36,
    KZE_PASSCODE_LOCKED = -35,
    KZE_TRUST_REQUIRED = -19,
    KZE_DEVICE_ERROR = -10, // device removed mid-operation, encrypted backup not decrypted
    KZE_STOPPED = 1003,
    KZE_INTERNAL = 1022,
};

// Argument of IRestoreManager::CreateRestoreTask.
enum KzRestoreType {
    KZ_RESTORE_AFTER_ERASE_ALL = 0, // identity and settings only: the device ends empty
    KZ_RESTORE_AFTER_SELECTIVE_ERASE = 1, // every data kind from the edited backup
};
