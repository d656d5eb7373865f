/*
 * Finds files on a device that can be cleaned, exported or compressed, and runs the tasks that do
 * so. A scan collects files through find(), either from fixed folders or from the photo database,
 * reports them one by one and keeps the reported ones in m_found. Cleaning works on a copy of that
 * list; export and apply work on files queued with AddFile and copy them into the folder set by
 * SetBackupPath, so both calls must come before the task is created. m_mutex guards these lists
 * and the folder, while file work runs outside it.
 */
#include "ScanManager.h"

#include "BodyTask.h"
#include "NewestFirst.h"
#include "PreviewIndex.h"
#include "RelativePath.h"
#include "SqliteDb.h"

#include "core/ConfinedFolder.h"

#include <Platform.h>

#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>

#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <iterator>

namespace kz {

namespace {

const long long kUnix2001 = 978307200;

QString q(const std::string& s)
{
    return QString::fromStdString(s);
}

// Converts a modification time to seconds since the start of 2001 and clamps earlier times to 0:
// 978307260 gives 60, and 978307000 gives 0.
long long since2001(const struct stat& st)
{
    return std::max(0ll, (long long)st.st_mtime - kUnix2001);
}

// Judges by the last suffix alone, ignoring case, so "IMG_1.JPG" counts and the content is not
// looked at.
bool isPicture(const QString& name)
{
    const QString ext = QFileInfo(name).suffix().toLower();
    return ext == "jpg" || ext == "jpeg" || ext == "png" || ext == "heic";
}

std::string baseName(const std::string& rel)
{
    const auto slash = rel.rfind('/');
    return slash == std::string::npos ? rel : rel.substr(slash + 1);
}

// The regular files below the listed folders of a device; links are
// skipped and linked folders not entered.
std::vector<ConfinedFolder::File> filesBelow(
    const ConfinedFolder& device, const std::vector<std::string>& dirs)
{
    // Duplicates are not removed, so the listed folders must not lie inside one another.
    std::vector<ConfinedFolder::File> out;
    for (const std::string& dir : dirs) {
        std::vector<ConfinedFolder::File> found = device.files(dir);
        std::move(found.begin(), found.end(), std::back_inserter(out));
    }
    // Sorting by relative path makes the order of the scan, and with it each record's nIndex,
    // independent of the order in which folders are listed.
    std::sort(out.begin(), out.end(),
        [](const ConfinedFolder::File& a, const ConfinedFolder::File& b) { return a.rel < b.rel; });
    return out;
}

// The per-app folders of a kind (apps/<bundle>/data/<sub>).
std::vector<std::string> appFolders(
    const ConfinedFolder& device, const std::vector<std::string>& subs)
{
    std::vector<std::string> out;
    // An app named "x" with the subfolder "tmp" gives "apps/x/data/tmp". The folders are not
    // checked for existence here.
    for (const std::string& app : device.folders("apps")) {
        for (const std::string& sub : subs)
            out.push_back("apps/" + app + "/data/" + sub);
    }
    return out;
}

} // namespace

ScanManager::ScanManager(ScannerKind kind, SessionPtr session)
    : m_kind(kind)
    , m_session(std::move(session))
{
}

// The names become part of the operation strings, such as "scan:temp" or "clean:large", so
// changing one changes the operation a task is created under.
const char* ScanManager::kindName(ScannerKind kind)
{
    switch (kind) {
    case ScannerKind::Cache:
        return "temp";
    case ScannerKind::LargeFile:
        return "large";
    case ScannerKind::UserStorage:
        return "user-storage";
    case ScannerKind::PhotoCaches:
        return "photo-caches";
    case ScannerKind::DownloadedTemp:
        return "downloads";
    case ScannerKind::CrashLogs:
        return "crash-logs";
    case ScannerKind::ITunesCaches:
        return "itunes-caches";
    case ScannerKind::PhotoExport:
        return "photo-export";
    case ScannerKind::PhotoCompress:
        return "photo-compress";
    }
    return "";
}

// Builds the full result before anything is reported. The records live in a store that joins
// m_records at the end and stays there, so pointers from earlier scans remain valid after a new
// one. If the photo database can't be opened the result is empty.
std::vector<ScanManager::Found> ScanManager::find()
{
    const std::string device = m_session->device().folder();
    const ConfinedFolder folder(device);
    std::vector<Found> found;
    // the records of this scan, side by side, kept as long as the manager
    auto made = std::make_unique<StableStore<CScanFileInfo>>();
    // st: the file's lstat, already read by the caller; rel goes into found
    auto record = [&](std::string rel, const struct stat& st, std::string thumbRel) {
        CScanFileInfo* r = made->make();
        r->strName = baseName(rel);
        r->strPath = "/" + rel;
        r->tmDate = since2001(st);
        r->llSize = st.st_size;
        r->bChecked = true;
        // The index is the record's place in the list, taken before the push: the first file gets
        // 0. AddFile relies on it to find the entry again.
        r->nIndex = int(found.size());
        found.push_back({ r, std::move(rel), std::move(thumbRel) });
        return r;
    };
    if (m_kind == ScannerKind::PhotoExport || m_kind == ScannerKind::PhotoCompress) {
        SqliteDb db;
        if (!db.openIn(folder, "data/photos.db", true))
            return {};
        // newest first, as "ORDER BY date DESC, id DESC" puts them, in an
        // order the library makes (NewestFirst)
        struct Row {
            std::string rel;
            std::string thumb;
            long long kind;
            long long date;
        };
        std::vector<Row> rows;
        NewestFirst order;
        auto st = db.prepare("SELECT path, kind, date, thumb_path, id FROM asset WHERE deleted=0");
        while (st.step()) {
            // One key per row pushed, in the same order, so that apply() can rearrange rows to
            // match.
            order.add(st.integer(2), st.integer(4));
            rows.push_back({ st.text(0), st.isNull(3) ? std::string() : st.text(3), st.integer(1),
                st.integer(2) });
        }
        order.apply(rows);
        found.reserve(rows.size());
        PreviewIndex previews(device);
        for (Row& row : rows) {
            struct stat info;
            // The path comes from the database, so it is checked before it is used on disk. Rows
            // whose file is missing or is not a regular file are left out.
            if (!isSafeRelative(row.rel) || !folder.entry(row.rel, &info)
                || !S_ISREG(info.st_mode))
                continue;
            // Compression takes only rows of kind 0 with a picture suffix and at least
            // kCompressBytes in size.
            if (m_kind == ScannerKind::PhotoCompress
                && (row.kind != 0 || !isPicture(q(row.rel)) || info.st_size < kCompressBytes))
                continue;
            const bool ownPreview = row.thumb == row.rel;
            // A photo that is its own preview gets no separate preview path in found; otherwise
            // removeFromDevice would shred the same file twice and report the second attempt as a
            // failure.
            const bool safePreview = !ownPreview && isSafeRelative(row.thumb);
            // a photo that is its own preview was just found to be a file
            const bool shown = ownPreview || (safePreview && previews.exists(row.thumb));
            // Must be built before the record() call below, which moves row.thumb away.
            std::string thumbPath = shown ? device + "/" + row.thumb : std::string();
            CScanFileInfo* r = record(std::move(row.rel), info,
                safePreview ? std::move(row.thumb) : std::string());
            // The date from the database replaces the file's modification time that record() put
            // in.
            r->tmDate = row.date;
            r->nType = int(row.kind);
            r->strThumbPath = std::move(thumbPath);
        }
    } else {
        std::vector<std::string> dirs;
        switch (m_kind) {
        case ScannerKind::Cache:
            dirs = appFolders(folder, { "tmp", "Library/Caches" });
            break;
        case ScannerKind::LargeFile:
            dirs = appFolders(folder, { "Documents" });
            dirs.push_back("files/Documents");
            break;
        case ScannerKind::UserStorage:
            dirs = { "files/UserStorage" };
            break;
        case ScannerKind::PhotoCaches:
            dirs = { "media/PhotoData/Caches" };
            break;
        case ScannerKind::DownloadedTemp:
            dirs = { "files/Downloads" };
            break;
        case ScannerKind::CrashLogs:
            dirs = { "files/CrashReporter" };
            break;
        case ScannerKind::ITunesCaches:
            dirs = { "files/iTunes_Control/Cache" };
            break;
        // The two photo kinds were handled above; an empty folder list simply finds nothing.
        default:
            break;
        }
        for (const ConfinedFolder::File& file : filesBelow(folder, dirs)) {
            if (m_kind == ScannerKind::LargeFile && file.st.st_size < kLargeFileBytes)
                continue;
            CScanFileInfo* r = record(file.rel, file.st, std::string());
            // A large picture serves as its own thumbnail.
            if (m_kind == ScannerKind::LargeFile && isPicture(q(file.rel)))
                r->strThumbPath = device + "/" + file.rel;
        }
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    // The store is handed over before the caller sees the pointers. Without this the records would
    // be destroyed on return.
    m_records.push_back(std::move(made));
    return found;
}

ITask* ScanManager::CreateScanTask(CCallBack* cb)
{
    const std::string op = std::string("scan:") + kindName(m_kind);
    // The body uses this manager when it runs, so the manager must outlive the task. A fault
    // before the scan leaves found empty, which also clears the previous result.
    return makeTask<BodyTask>(m_session, cb, op, [this](BodyTask& task) {
        int code = task.fault(0);
        std::vector<Found> found;
        if (code == 0)
            found = find();
        size_t reported = 0;
        for (; code == 0 && reported < found.size(); ++reported) {
            if ((code = task.itemFault(reported)) != 0)
                break;
            task.stepPause();
            // The break skips the increment, so the file at which the user stopped is not counted.
            // With 10 files found and a stop at the fourth, reported is 3 and indexes 0 to 2 are
            // kept. The code stays 0, so the closing notification is a success with count 3.
            if (task.report(CBT_ITEM_FOUND, 0, 0, found[reported].record) == CBR_CANCEL)
                break;
        }
        // a clean, export or apply works only on what was reported (and
        // answered) before the scan ended
        found.resize(reported);
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_found = found;
        }
        // the closing notification comes also after a stop
        return close(task, code, reported);
    });
}

int ScanManager::SetBackupPath(std::string strFolder)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_backupPath = std::move(strFolder);
    return 0;
}

// Queues a file for the next export or apply. Returns -1 for null or a file that matches nothing
// in the last scan, and 0 otherwise.
int ScanManager::AddFile(CScanFileInfo* pFile)
{
    if (!pFile)
        return -1;
    std::lock_guard<std::mutex> lock(m_mutex);
    // only files of the last scan are worked on: by index, else by path
    const Found* match = nullptr;
    if (pFile->nIndex >= 0 && size_t(pFile->nIndex) < m_found.size())
        match = &m_found[size_t(pFile->nIndex)];
    for (size_t i = 0; !match && i < m_found.size(); ++i) {
        if (m_found[i].record->strPath == pFile->strPath)
            match = &m_found[i];
    }
    if (!match)
        return -1;
    // Adding the same file again succeeds without queuing it twice, so it is not exported or
    // removed a second time.
    for (const Found& f : m_added) {
        if (f.record == match->record)
            return 0;
    }
    m_added.push_back(*match);
    return 0;
}

// Empties the queue in the same step as reading it, so each queued file goes to one task and the
// next batch starts from nothing. It locks m_mutex itself and must not be called with the lock
// held.
std::vector<ScanManager::Found> ScanManager::takeAdded()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    std::vector<Found> added;
    added.swap(m_added);
    return added;
}

// Copies a file out under its own name and returns the path of the copy, or an empty string on
// failure.
std::string ScanManager::exportCopy(const Found& f, const std::string& folder) const
{
    const QFileInfo name(q(f.record->strName));
    QString target = q(folder) + "/" + name.fileName();
    // Existing files are never overwritten: "a.jpg" becomes "a (1).jpg", then "a (2).jpg". The
    // link test is needed because exists() follows links and says false for one whose target is
    // gone.
    for (int n = 1; QFileInfo::exists(target) || QFileInfo(target).isSymLink(); ++n) {
        const QString suffix = name.suffix().isEmpty() ? QString() : "." + name.suffix();
        target = q(folder) + "/" + name.completeBaseName() + QString(" (%1)").arg(n) + suffix;
    }
    const ConfinedFolder device(m_session->device().folder());
    return device.copyOut(f.rel, target.toStdString()) ? target.toStdString() : std::string();
}

// Opens the photo database only when removeFromDevice will need it. For other kinds, or with no
// files, it returns true and leaves photos closed.
bool ScanManager::openCameraRoll(SqliteDb& photos, const std::vector<Found>& files) const
{
    if (m_kind != ScannerKind::PhotoExport || files.empty())
        return true;
    return photos.openForErase(ConfinedFolder(m_session->device().folder()), "data/photos.db");
}

bool ScanManager::removeFromDevice(const Found& f, SqliteDb& photos) const
{
    const ConfinedFolder device(m_session->device().folder());
    bool ok = device.shred(f.rel);
    if (m_kind == ScannerKind::PhotoExport) {
        // The call stands before && ok so that it runs even when an earlier step has failed; the
        // result is true only if all steps succeeded.
        if (!f.thumbRel.empty())
            ok = device.shred(f.thumbRel) && ok;
        auto st = photos.prepare("DELETE FROM asset WHERE path=?");
        ok = st.bind(1, f.rel).exec() && ok;
    }
    return ok;
}

// Re-encodes a photo as a smaller JPEG and swaps it in under the same path. Returns true also when
// the photo is left as it was because the new version is not smaller.
bool ScanManager::compress(const Found& f) const
{
    const ConfinedFolder device(m_session->device().folder());
    QImage image;
    struct stat before;
    {
        // O_NONBLOCK keeps the open from hanging on a pipe; the fstat that follows then rejects
        // whatever is not a regular file. The size read here is what the result is compared with.
        const ConfinedFolder::Fd in = device.openFile(f.rel, O_RDONLY | O_NONBLOCK);
        if (!in.valid() || ::fstat(in.get(), &before) != 0 || !S_ISREG(before.st_mode))
            return false;
        QFile file;
        // The Fd object owns the descriptor, so QFile is told not to close it; otherwise it would
        // be closed twice.
        if (!file.open(in.get(), QIODevice::ReadOnly, QFileDevice::DontCloseHandle))
            return false;
        QImageReader reader(&file);
        image = reader.read();
    }
    if (image.isNull())
        return false;
    // written into a file of our own, never through an entry already there
    const std::string tmp = f.rel + ".compress";
    bool written = false;
    struct stat after;
    {
        const ConfinedFolder::Fd out = device.createNew(tmp, 0644);
        QFile file;
        if (out.valid()
            && file.open(out.get(), QIODevice::WriteOnly, QFileDevice::DontCloseHandle)) {
            QImageWriter writer(&file, "jpeg");
            writer.setQuality(60);
            // The flush has to come before fstat, or bytes still in QFile's buffer would be
            // missing from the size.
            written = writer.write(image) && file.flush() && ::fstat(out.get(), &after) == 0;
        }
    }
    if (!written) {
        device.remove(tmp);
        return false;
    }
    // A photo of 900000 bytes that would become 950000 keeps its original, and the temporary file
    // is dropped.
    if (after.st_size >= before.st_size) {
        device.remove(tmp); // already small
        return true;
    }
    // replaces the original in one step: it is never lost
    if (!device.rename(tmp, f.rel)) {
        device.remove(tmp);
        return false;
    }
    SqliteDb db;
    if (!db.openIn(device, "data/photos.db", false))
        return false;
    // the record reports the photo as it is now
    f.record->llSize = (long long)after.st_size;
    // Only the size changes in the row, because the rename keeps the photo's path.
    auto st = db.prepare("UPDATE asset SET size=? WHERE path=?");
    return st.bindAll((long long)after.st_size, f.rel).exec();
}

ITask* ScanManager::CreateCleanTask(CCallBack* cb)
{
    std::vector<Found> files;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // Copied when the task is created, so a later scan does not change what this task removes.
        files = m_found;
    }
    const std::string op = std::string("clean:") + kindName(m_kind);
    BodyTask* clean = makeTask<BodyTask>(m_session, cb, op, [this, files](BodyTask& task) {
        int code = task.fault(0);
        SqliteDb photos;
        // Opened once for all files and before the first removal, so a database that can't be
        // opened stops the task while nothing has been touched.
        if (code == 0 && !openCameraRoll(photos, files))
            code = KZE_INTERNAL;
        for (size_t i = 0; code == 0 && i < files.size(); ++i) {
            if ((code = task.itemFault(i)) != 0)
                break;
            if (!removeFromDevice(files[i], photos))
                continue; // already gone
            task.stepPause();
            if (task.report(CBT_PROGRESS, 0, 0, files[i].record) == CBR_CANCEL)
                return kStopped; // nothing after a stop
        }
        return close(task, code, files.size());
    });
    clean->setRefusal(&ScanManager::refused);
    return clean;
}

// Shared frame of export and apply: takes the queued files and the folder at creation, prepares
// the folder, then runs work. Work returns 0, an error code, or kStopped when the user stopped it.
BodyTask* ScanManager::addedFilesTask(CCallBack* cb, const char* verb, const FilesWork& work)
{
    const std::vector<Found> files = takeAdded();
    std::string folder;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        folder = m_backupPath;
    }
    const std::string op = std::string(verb) + ":" + kindName(m_kind);
    return makeTask<BodyTask>(m_session, cb, op, [files, folder, work](BodyTask& task) {
        int code = task.fault(0);
        // The folder matters only when there is something to copy: an empty queue skips work's
        // loops and ends as a success with count 0. With files queued, an unset folder or one that
        // can't be made ends the task.
        if (code == 0 && !files.empty() && (folder.empty() || !platform::makePath(folder)))
            code = KZE_PC_STORAGE_FULL;
        if (code == 0)
            code = work(task, files, folder);
        if (code == kStopped)
            return code; // nothing after a stop
        return close(task, code, files.size());
    });
}

// Sends the single closing notification, failed or successful, and hands back the code unchanged
// so that callers can return it directly.
int ScanManager::close(BodyTask& task, int code, size_t count)
{
    if (code != 0)
        task.report(CBT_FAILED, BodyTask::code(code));
    else
        task.report(CBT_SUCCESS, count);
    return code;
}

int ScanManager::refused(BodyTask& task, int code)
{
    return close(task, code, 0);
}

ITask* ScanManager::CreateExportTask(CCallBack* cb)
{
    return addedFilesTask(cb, "export",
        [this](BodyTask& task, const std::vector<Found>& files, const std::string& folder) {
            for (size_t i = 0; i < files.size(); ++i) {
                // Every return in this lambda has to be an int for its type to be deduced, hence
                // the casts on the error constants.
                if (const int code = task.itemFault(i))
                    return code;
                if (exportCopy(files[i], folder).empty())
                    return int(KZE_PC_STORAGE_FULL);
                task.stepPause();
                // Reported only once the copy is complete, so a stop here leaves this file and the
                // earlier ones in the folder.
                if (task.report(CBT_ITEM_EXPORTED, 0, 0, files[i].record) == CBR_CANCEL)
                    return kStopped;
            }
            return 0;
        });
}

ITask* ScanManager::CreateApplyTask(CCallBack* cb)
{
    const bool compressing = m_kind == ScannerKind::PhotoCompress;
    BodyTask* apply = addedFilesTask(cb, "apply",
        [this, compressing](
            BodyTask& task, const std::vector<Found>& files, const std::string& folder) {
            // compress: the originals are copied first (71 each), then compressed
            // (18 each); otherwise each file is exported and deleted (18 each)
            SqliteDb photos;
            if (!compressing && !openCameraRoll(photos, files))
                return int(KZE_INTERNAL);
            for (size_t i = 0; i < files.size(); ++i) {
                if (const int code = task.itemFault(i))
                    return code;
                // The copy always comes before the removal, so a failed copy ends the task with
                // this original still on the device.
                if (exportCopy(files[i], folder).empty())
                    return int(KZE_PC_STORAGE_FULL);
                task.stepPause();
                if (!compressing && !removeFromDevice(files[i], photos))
                    return int(KZE_INTERNAL);
                const CallBackType type = compressing ? CBT_ITEM_EXPORTED : CBT_PROGRESS;
                if (task.report(type, 0, 0, files[i].record) == CBR_CANCEL)
                    return kStopped;
            }
            // A second pass on purpose: no photo is changed until all of them have been copied, so
            // a stop or failure during copying leaves the device as it was.
            for (size_t i = 0; compressing && i < files.size(); ++i) {
                if (!compress(files[i]))
                    return int(KZE_INTERNAL);
                task.stepPause();
                if (task.report(CBT_PROGRESS, 0, 0, files[i].record) == CBR_CANCEL)
                    return kStopped;
            }
            return 0;
        });
    // compresses or removes the originals
    apply->setRefusal(&ScanManager::refused);
    return apply;
}

} // namespace kz
