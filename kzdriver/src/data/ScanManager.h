#pragma once

#include "data/DataFactory.h"
#include "data/StableStore.h"

#include <kzdriver/IOperationManagers.h>

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace kz {

class BodyTask;
class SqliteDb;

// One of the nine one-click scanners of a device. It works on the device
// itself: scans find the kind's files, cleans remove them, exports copy
// them to the computer, apply compresses photos or exports and deletes.
// Every record it reports stays valid until the process ends.
class ScanManager : public IScanManager {
public:
    ScanManager(ScannerKind kind, SessionPtr session);

    ITask* CreateScanTask(CCallBack* cb) override;
    int SetBackupPath(std::string strFolder) override;
    int AddFile(CScanFileInfo* pFile) override;
    ITask* CreateCleanTask(CCallBack* cb) override;
    ITask* CreateApplyTask(CCallBack* cb) override;
    ITask* CreateExportTask(CCallBack* cb) override;

    // Fault-control name of a scanner kind ("temp", "large", ...).
    static const char* kindName(ScannerKind kind);
    // Files of at least this size are large files.
    static constexpr long long kLargeFileBytes = 5ll << 20;
    // Photos of at least this size can be compressed.
    static constexpr long long kCompressBytes = 300ll << 10;

private:
    // A found file: its record and its path relative to the device folder.
    struct Found {
        CScanFileInfo* record;
        std::string rel;
        std::string thumbRel; // camera roll: the preview beside the photo
    };

    using FilesWork = std::function<int(
        BodyTask& task, const std::vector<Found>& files, const std::string& folder)>;
    // Sent nothing more: the caller answered -1.
    static constexpr int kStopped = -1;

    std::vector<Found> find();
    // A clear over the added files into the backup path: work returns 0, an
    // error code or kStopped; then the closing notification.
    BodyTask* addedFilesTask(CCallBack* cb, const char* verb, const FilesWork& work);
    static int close(BodyTask& task, int code, size_t count);
    // The end of a task that changes the device and was refused its claim.
    static int refused(BodyTask& task, int code);
    std::vector<Found> takeAdded();
    std::string exportCopy(const Found& f, const std::string& folder) const;
    // The camera roll's database opened for removing the rows of the photos
    // about to go (refused when it keeps copies elsewhere); true without
    // opening it for the other kinds and when nothing is to go.
    bool openCameraRoll(SqliteDb& photos, const std::vector<Found>& files) const;
    // photos: the camera roll's database (openCameraRoll).
    bool removeFromDevice(const Found& f, SqliteDb& photos) const;
    bool compress(const Found& f) const;

    ScannerKind m_kind;
    SessionPtr m_session;
    mutable std::mutex m_mutex;
    std::vector<Found> m_found; // the last scan
    std::vector<Found> m_added;
    std::string m_backupPath;
    // every record ever reported, a store per scan
    std::vector<std::unique_ptr<StableStore<CScanFileInfo>>> m_records;
};

} // namespace kz
