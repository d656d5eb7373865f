#pragma once

// Linux forms of the desktop services the application relies on: user
// folders, the application path, processes by name, detached program
// starts and file copies. Plain C++ so that every program can link it;
// only the font functions need Qt (library kzplatform_qt).

#include <functional>
#include <string>
#include <vector>

namespace platform {

// ---- user folders -------------------------------------------------------

// HOME when set and not empty, else the home directory of the account record.
std::string homeDir();
// Counterpart of "~/Library/Application Support": XDG_DATA_HOME, else ~/.local/share.
std::string userDataDir();
// Counterpart of "~/Library/Preferences": XDG_CONFIG_HOME, else ~/.config.
std::string userConfigDir();
// Maps a path below the user's Library folder ("Application Support/...",
// "Preferences/...", "Logs/...") to its Linux place. A leading "/" or
// "Library/" is accepted. Unknown first components go below userDataDir().
std::string libraryPath(const std::string& relative);
// The device library's backup cache: the home folder + "/Vestrel_backup_cache".
std::string backupCacheDir();
// Creates a folder and its parents; true when it exists afterwards. On
// failure, error (when given) says why, as the system's text of errno.
bool makePath(const std::string& path, std::string* error = nullptr);
// Creates the Linux counterparts of the user's Library folders the
// application writes into: the data folder with "vestrel/backup" and
// "vestrel/temp", and the configuration folder. True when all exist.
bool makeLibraryFolders();
// A folder for this user's sockets, where no other user can put or take a
// name: XDG_RUNTIME_DIR when it is such a folder, else "vestrel-<uid>" in
// the temporary folder (TMPDIR, else /tmp), made with mode 0700 when
// missing. Such a folder is a real folder (not a link) owned by this
// process's effective user, with no group or other bits; one that is not is
// refused, never changed or followed. Empty when neither will do; refused
// (when given) says which were refused and why.
std::string privateRuntimeDir(std::string* refused = nullptr);

// ---- the running program --------------------------------------------------

// Absolute path of the running executable (/proc/self/exe), empty on failure.
std::string applicationPath();
// Folder of applicationPath(), without a trailing "/".
std::string applicationDir();
// Operating-system version ("6.1.0-18-amd64") and name ("Linux").
std::string osVersion();
std::string osName();

// ---- processes ------------------------------------------------------------

struct ProcessInfo {
    int pid = 0;
    unsigned uid = 0;
    std::string name;     // short command name (/proc/<pid>/comm)
    std::string exePath;  // resolved executable, empty when unreadable
};

// Every process visible in /proc.
std::vector<ProcessInfo> listProcesses();
// True when a process (of any user) has exactly this short name.
bool processExists(const std::string& name);
// Ids of the processes whose short name is exactly `name`; by default only
// the current user's. Names longer than the kernel's 15 characters are also
// matched against the executable's file name.
std::vector<int> findProcessesByName(const std::string& name, bool currentUserOnly = true);
// Ids of the current user's processes, other than this one, that run the
// program at exePath (also when that file was deleted since). Reads no more
// of /proc than that needs: for a check made every second.
std::vector<int> findProcessesByExecutable(const std::string& exePath);
// Signals those processes directly; returns how many were signalled.
int killProcessesByName(const std::string& name, int signal = 15);
bool killProcess(int pid, int signal = 15);

// Starts `program` with an argument list (argv[0] is set to the program).
// Returns 0 when started, -1 for an empty program, -2 when no child could be
// created. With wait the raw wait status is stored in *status.
int spawnProcess(const std::string& program, const std::vector<std::string>& args,
                 int* pid, bool wait, int* status);
// Runs a program to its end; its exit code, or -1 when it could not run or
// was killed by a signal.
int runProcess(const std::string& program, const std::vector<std::string>& args);
// Starts a program detached from this process (it outlives us).
bool startDetached(const std::string& program, const std::vector<std::string>& args);
// "open" of an application bundle: starts the program of that name beside
// the executable, detached. A missing program is skipped (false).
bool openApplication(const std::string& name, const std::vector<std::string>& args = {});

// Runs `work` once on a background thread of its own and returns at once;
// its end is not reported.
void runInBackground(std::function<void()> work);

// Executable path the iTunes watcher looks for; settable for tests.
std::string itunesExecutablePath();
void setItunesExecutablePath(const std::string& path);

// ---- files ------------------------------------------------------------------

bool pathExists(const std::string& path);   // without following a final link
bool isDirectory(const std::string& path);  // following links
// Copies a file, link or folder tree to `to` (which must not exist) with
// plain reads and writes; links are copied as links.
bool copyPath(const std::string& from, const std::string& to);
// Removes a file, a link (not its target) or a whole folder tree.
bool removePath(const std::string& path);
// The one write and read loops of every program but the helpers kept
// apart. Each goes on after interruptions and short transfers and works
// at the descriptor's position, or at offset `at` (pwrite, pread) when it
// is 0 or more.
// Writes all of data; false (errno set) when a write fails.
bool writeAll(int fd, const void* data, size_t size, long long at = -1);
// Reads until size bytes are in data or the file ends: the count read
// (less than size only at the end), or -1 (errno set) when a read fails.
long long readUpTo(int fd, void* data, size_t size, long long at = -1);
// Reads fd from where it stands to its end into content (replacing it);
// false (errno set) when a read fails.
bool readAll(int fd, std::string* content);

// ---- locks -------------------------------------------------------------------

// A lock that lasts exactly as long as its holder keeps it: flock() on a
// descriptor of its own that no started program inherits, so the system
// gives it up when the holding process ends, however it ends (a crash, a
// kill, the power), and no lock is ever left behind. Two holders in one
// process exclude each other as two processes do. The holder's process id
// is written into the file for messages; the file is removed on release.
class FileLock {
public:
    enum Result {
        Taken,   // this object holds the lock now
        Held,    // another holder has it
        Failed,  // the lock file could not be made or locked (see error)
    };

    FileLock() = default;
    ~FileLock();
    FileLock(FileLock&& other) noexcept;
    FileLock& operator=(FileLock&& other) noexcept;
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    // Takes the lock at path without waiting. A final link is never
    // followed and anything but a regular file of one name at path fails.
    // On Failed, error (when given) says why, as the system's text of
    // errno, and errno holds the reason.
    Result tryLock(const std::string& path, std::string* error = nullptr);
    // The same below an open folder: name is one entry of dirFd.
    Result tryLockAt(int dirFd, const std::string& name, std::string* error = nullptr);
    bool locked() const { return m_fd >= 0; }
    // Gives the lock up and removes its file.
    void release();

    // The process id written into a lock file by its holder, 0 when none.
    static int holderOf(const std::string& path);

private:
    int m_fd = -1;
    int m_dirFd = -1;
    std::string m_name;
};

// ---- fonts (kzplatform_qt) -------------------------------------------------

// Maps the fonts the look names (Avenir and its styles) to installed ones.
void installFontSubstitutions();
// The installed family used in place of Avenir.
const char* avenirSubstitute();
// Makes a font given in points draw one pixel per point (a font resolution
// of pointsPerInch()) on the screens, on pictures and in fonts not given to a
// widget. The screens take it only when it runs before the application
// object is built; fonts given in pixels are not touched.
void drawPointsAsPixels();
// The application's default font: that of the desktop the look was drawn
// on, in the installed stand-in (call once the application object exists).
void setDesktopFont();
int pointsPerInch();
// Windows drawn by the processor alone: their making loads no OpenGL
// library, which none of the program's widgets uses. Runs before the
// application object is built (later it changes nothing).
void drawWindowsWithoutOpenGL();

}  // namespace platform
