#pragma once

// Values shared by the controller, the tasks, the callbacks and the views.
// The library's codes (CallBackType, CallBackResult CBR_*, DCT_*) come
// from its own header.

#include <kzdriver/KzTypes.h>

// States carried by CTaskCallback::signalConnToDev.
enum DEV_CONNECT_STATE {
    DCS_DISCONNECTED = 0,
    DCS_TRUST_NEEDED = 2,
    DCS_CONNECT_SUCCESS = 3,
    DCS_INVALID_DEVICE = 4,
};

// Which records a chat-app load or an erase handles.
enum ERASE_TYPE {
    ET_DELETED = 0,
    ET_EXISTING = 1,
};

// The running operation that CController::CancelTask stops.
enum ENTaskType {
    TT_BACKUP = 0,
    TT_RESTORE = 1,
    TT_FILL = 2,
};

// Stages of erasing a whole device.
enum ERASE_TASK_FLAG {
    ETF_STAGE1 = 1,
    ETF_STAGE2 = 2,
    ETF_STAGE3 = 4,
    ETF_STAGE4 = 8,
};

// Argument of CController::PostRestoreDevDataTask.
enum RESTORE_TYPE {
    RT_AFTER_ERASE_ALL = 0,
    RT_AFTER_SELECTIVE_ERASE = 1,
};

// One-click kinds as bits.
enum ONE_KEY_TASK_FLAG {
    OKT_JUNK_GROUP = 0x1,
    OKT_CACHE = 0x2,
    OKT_PHOTO_GROUP = 0x4,
    OKT_LARGE_FILE = 0x8,
    OKT_APP = 0x10,
    OKT_USER_STORAGE_FILES = 0x20,
    OKT_PHOTO_CACHES = 0x40,
    OKT_DOWNLOADED_TEMP_FILES = 0x80,
    OKT_CRASH_LOGS = 0x100,
    OKT_ITUNES_CACHES = 0x200,
    OKT_PHOTO_EXPORT = 0x400,
    OKT_PHOTO_COMPRESS = 0x800,
    OKT_EXPORT_ONLY = 0x1000,
    OKT_EXPORT_DELETE = 0x2000,
};

// Answer cell of the device-lock question (CTaskCallback::SetMakeSure).
enum MAKE_SURE_STATE {
    MAKE_SURE_CANCEL = -1,
    MAKE_SURE_NONE = 0,
    MAKE_SURE_OK = 1,
};

// Status of CTaskCallback::signalOneKeyClearRespond at the end of a clear
// (an app uninstall ends with the library's own code instead).
enum { ONE_KEY_CLEAR_FINISHED = 3599 };

// What a task does, as bits; CController::GetActiveTaskKinds answers with them.
enum TASK_KIND {
    TK_OTHER = 0x0,
    TK_CONNECT = 0x1,
    TK_BACKUP = 0x2,
    TK_RESTORE = 0x4,
    TK_FILL = 0x8,
    TK_ERASE_ALL = 0x10,
    TK_ERASE = 0x20,
    TK_LOAD = 0x40,
    TK_ONE_KEY_SCAN = 0x80,
    TK_ONE_KEY_CLEAR = 0x100,
    TK_APP_SIZE = 0x200,
    TK_STORE_RESET = 0x400,
};
