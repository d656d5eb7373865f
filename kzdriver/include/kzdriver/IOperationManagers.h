#pragma once

#include "kzdriver/ScanRecords.h"

#include <string>

class CCallBack;
class ITask;

// Operation managers of a device. Every Create... call captures its
// arguments; the returned ITask runs later, on any thread.

class IBackupManager {
public:
    // 73 (percent)* then exactly one of 25 or 29 (error code).
    virtual ITask* CreateBackupTask(CCallBack* cb) = 0;

protected:
    virtual ~IBackupManager() = default;
};

class IRestoreManager {
public:
    // nRestoreType: KzRestoreType. 75 (percent)* then exactly one of 27 or 28.
    virtual ITask* CreateRestoreTask(int nRestoreType, CCallBack* cb) = 0;

protected:
    virtual ~IRestoreManager() = default;
};

class IFillManager {
public:
    // One pass over the free space: 18 (written, total)* then 14 or 15.
    virtual ITask* CreateFillTask(CCallBack* cb) = 0;

protected:
    virtual ~IFillManager() = default;
};

class IEraseAllManager {
public:
    // Each stage ends with its one completion code: 35, 33, 34, 36.
    virtual ITask* CreateStage1Task(CCallBack* cb) = 0;
    virtual ITask* CreateStage2Task(CCallBack* cb) = 0;
    virtual ITask* CreateStage3Task(CCallBack* cb) = 0;
    virtual ITask* CreateStage4Task(CCallBack* cb) = 0;

protected:
    virtual ~IEraseAllManager() = default;
};

class IAppManager {
public:
    // 17 per installed app (CScanAppInfo*), then one closing notification.
    virtual ITask* CreateScanTask(CCallBack* cb) = 0;
    // The record is copied; ends with one notification carrying a CScanAppInfo*.
    virtual ITask* CreateUninstallTask(CCallBack* cb, CScanAppInfo* pApp) = 0;

protected:
    virtual ~IAppManager() = default;
};

// One of the nine one-click file scanners.
class IScanManager {
public:
    // 17 per found file (CScanFileInfo*), then one closing notification.
    virtual ITask* CreateScanTask(CCallBack* cb) = 0;
    // Folder on the computer for the following export or apply (UTF-8).
    virtual int SetBackupPath(std::string strFolder) = 0;
    // Copies the record into the scanner's list of files to work on.
    virtual int AddFile(CScanFileInfo* pFile) = 0;
    // Removes what the last scan found.
    virtual ITask* CreateCleanTask(CCallBack* cb) = 0;
    // Works on the added files (compress, or export then delete).
    virtual ITask* CreateApplyTask(CCallBack* cb) = 0;
    // Copies the added files into the backup path.
    virtual ITask* CreateExportTask(CCallBack* cb) = 0;

protected:
    virtual ~IScanManager() = default;
};
