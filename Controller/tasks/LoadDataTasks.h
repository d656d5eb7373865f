/*
 * Declares one task class for each kind of data that can be loaded. A caller constructs the class
 * it wants with a function to report to, and the constructor picks the matching loader through the
 * shared base CLoadDataTask. The report function takes no arguments, so by itself it carries no
 * status or progress.
 */
#pragma once

#include "CTask.h"
#include "CtrlDefines.h"

// The load tasks: each runs one data loader (CProcessLoad...Task), built at
// post time when a device is present; without one the task does nothing.
class CLoadDataTask : public CTask {
public:
    using ReportFn = void (*)();

protected:
    // Protected, so that a load task is created through one of the classes below, which supply the
    // loader.
    CLoadDataTask();
    // Defined in LoadDataTasks.cpp, where the loader headers are included. A new load task needs
    // its constructor there as well, or the template can't be instantiated for it.
    template <class Loader, class... Args> void BuildLoader(Args... args);
};

class CLoadSMSDataTask final : public CLoadDataTask {
public:
    explicit CLoadSMSDataTask(ReportFn pfnCallback);
};

class CLoadAddressBookDataTask final : public CLoadDataTask {
public:
    explicit CLoadAddressBookDataTask(ReportFn pfnCallback);
};

class CLoadCallLogDataTask final : public CLoadDataTask {
public:
    explicit CLoadCallLogDataTask(ReportFn pfnCallback);
};

class CLoadNoteDataTask final : public CLoadDataTask {
public:
    explicit CLoadNoteDataTask(ReportFn pfnCallback);
};

class CLoadSafariHistoryDataTask final : public CLoadDataTask {
public:
    explicit CLoadSafariHistoryDataTask(ReportFn pfnCallback);
};

class CLoadSafariCookieDataTask final : public CLoadDataTask {
public:
    explicit CLoadSafariCookieDataTask(ReportFn pfnCallback);
};

class CLoadSafariCacheDataTask final : public CLoadDataTask {
public:
    explicit CLoadSafariCacheDataTask(ReportFn pfnCallback);
};

class CLoadPhotoAndVideoDataTask final : public CLoadDataTask {
public:
    explicit CLoadPhotoAndVideoDataTask(ReportFn pfnCallback);
};

class CLoadCallendarDataTask final : public CLoadDataTask {
public:
    explicit CLoadCallendarDataTask(ReportFn pfnCallback);
};

class CLoadBookMarkDataTask final : public CLoadDataTask {
public:
    explicit CLoadBookMarkDataTask(ReportFn pfnCallback);
};

class CLoadVoiceMemosDataTask final : public CLoadDataTask {
public:
    explicit CLoadVoiceMemosDataTask(ReportFn pfnCallback);
};

// From here on the constructors also take an ERASE_TYPE, placed after the report function; the
// erase tasks take it first.
class CLoadWhatsAppDataTask final : public CLoadDataTask {
public:
    CLoadWhatsAppDataTask(ReportFn pfnCallback, ERASE_TYPE eType);
};

class CLoadWeChatDataTask final : public CLoadDataTask {
public:
    CLoadWeChatDataTask(ReportFn pfnCallback, ERASE_TYPE eType);
};

class CLoadViberDataTask final : public CLoadDataTask {
public:
    CLoadViberDataTask(ReportFn pfnCallback, ERASE_TYPE eType);
};

class CLoadLineDataTask final : public CLoadDataTask {
public:
    CLoadLineDataTask(ReportFn pfnCallback, ERASE_TYPE eType);
};

class CLoadKikDataTask final : public CLoadDataTask {
public:
    CLoadKikDataTask(ReportFn pfnCallback, ERASE_TYPE eType);
};
