#include "Platform.h"

#include <cerrno>
#include <climits>
#include <csignal>
#include <dirent.h>
#include <fcntl.h>
#include <fstream>
#include <mutex>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace platform {

namespace {

std::string readFirstLine(const std::string& path)
{
    std::ifstream in(path);
    std::string line;
    std::getline(in, line);
    return line;
}

std::string baseName(const std::string& path)
{
    size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

bool readProcess(int pid, ProcessInfo& info)
{
    const std::string dir = "/proc/" + std::to_string(pid);
    struct stat st {};
    if (stat(dir.c_str(), &st) != 0)
        return false;
    info.pid = pid;
    info.uid = st.st_uid;
    info.name = readFirstLine(dir + "/comm");
    char buf[PATH_MAX + 1];
    ssize_t n = readlink((dir + "/exe").c_str(), buf, PATH_MAX);
    info.exePath = n > 0 ? std::string(buf, static_cast<size_t>(n)) : std::string();
    const std::string deleted = " (deleted)";
    if (info.exePath.size() > deleted.size()
        && info.exePath.compare(info.exePath.size() - deleted.size(), deleted.size(), deleted) == 0)
        info.exePath.resize(info.exePath.size() - deleted.size());
    return true;
}

bool nameMatches(const ProcessInfo& p, const std::string& name)
{
    if (p.name == name)
        return true;
    // The kernel keeps 15 characters of the name.
    return name.size() > 15 && p.name == name.substr(0, 15) && baseName(p.exePath) == name;
}

std::mutex g_itunesMutex;
std::string g_itunesPath = "/Applications/iTunes.app/Contents/MacOS/iTunes";

}  // namespace

std::vector<ProcessInfo> listProcesses()
{
    std::vector<ProcessInfo> out;
    DIR* d = opendir("/proc");
    if (!d)
        return out;
    while (dirent* e = readdir(d)) {
        char* end = nullptr;
        long pid = std::strtol(e->d_name, &end, 10);
        if (!end || *end != '\0' || pid <= 0)
            continue;
        ProcessInfo info;
        if (readProcess(static_cast<int>(pid), info))
            out.push_back(info);
    }
    closedir(d);
    return out;
}

std::vector<int> findProcessesByExecutable(const std::string& exePath)
{
    std::vector<int> pids;
    if (exePath.empty())
        return pids;
    DIR* d = opendir("/proc");
    if (!d)
        return pids;
    const int procFd = dirfd(d);
    const uid_t me = getuid();
    const long self = getpid();
    const std::string deleted = exePath + " (deleted)";
    char link[PATH_MAX + 1];
    while (dirent* e = readdir(d)) {
        char* end = nullptr;
        const long pid = std::strtol(e->d_name, &end, 10);
        if (!end || *end != '\0' || pid <= 0 || pid == self)
            continue;
        struct stat st {};
        if (fstatat(procFd, e->d_name, &st, 0) != 0 || st.st_uid != me)
            continue;
        const std::string exe = std::string(e->d_name) + "/exe";
        const ssize_t n = readlinkat(procFd, exe.c_str(), link, PATH_MAX);
        if (n <= 0)
            continue;
        const std::string target(link, static_cast<size_t>(n));
        if (target == exePath || target == deleted)
            pids.push_back(static_cast<int>(pid));
    }
    closedir(d);
    return pids;
}

bool processExists(const std::string& name)
{
    if (name.empty())
        return false;
    for (const ProcessInfo& p : listProcesses()) {
        if (p.name == name)
            return true;
    }
    return false;
}

std::vector<int> findProcessesByName(const std::string& name, bool currentUserOnly)
{
    std::vector<int> pids;
    if (name.empty())
        return pids;
    const unsigned me = getuid();
    const int self = getpid();
    for (const ProcessInfo& p : listProcesses()) {
        if (p.pid == self || (currentUserOnly && p.uid != me))
            continue;
        if (nameMatches(p, name))
            pids.push_back(p.pid);
    }
    return pids;
}

bool killProcess(int pid, int signal)
{
    return pid > 0 && ::kill(pid, signal) == 0;
}

int killProcessesByName(const std::string& name, int signal)
{
    int count = 0;
    for (int pid : findProcessesByName(name, true)) {
        if (killProcess(pid, signal))
            ++count;
    }
    return count;
}

int spawnProcess(const std::string& program, const std::vector<std::string>& args, int* pid,
                 bool wait, int* status)
{
    if (program.empty())
        return -1;
    std::vector<std::string> argvStore;
    argvStore.reserve(args.size() + 1);
    argvStore.push_back(program);
    argvStore.insert(argvStore.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& a : argvStore)
        argv.push_back(a.data());
    argv.push_back(nullptr);

    pid_t child = 0;
    int rc = posix_spawnp(&child, program.c_str(), nullptr, nullptr, argv.data(), environ);
    if (rc != 0)
        return -2;
    if (pid)
        *pid = child;
    int st = 0;
    if (wait) {
        while (waitpid(child, &st, 0) < 0 && errno == EINTR) {
        }
    }
    if (status)
        *status = st;
    return 0;
}

int runProcess(const std::string& program, const std::vector<std::string>& args)
{
    int status = 0;
    if (spawnProcess(program, args, nullptr, true, &status) != 0)
        return -1;
    if (WIFEXITED(status))
        return WEXITSTATUS(status);
    return -1;
}

bool startDetached(const std::string& program, const std::vector<std::string>& args)
{
    if (program.empty())
        return false;
    // A double fork leaves the program to init, so it outlives us and never
    // becomes a zombie of ours.
    int pipefd[2];
    if (pipe2(pipefd, O_CLOEXEC) != 0)
        return false;
    pid_t first = fork();
    if (first < 0) {
        close(pipefd[0]);
        close(pipefd[1]);
        return false;
    }
    if (first == 0) {
        close(pipefd[0]);
        setsid();
        int spawned = spawnProcess(program, args, nullptr, false, nullptr);
        char ok = spawned == 0 ? 1 : 0;
        ssize_t ignored = write(pipefd[1], &ok, 1);
        (void)ignored;
        _exit(0);
    }
    close(pipefd[1]);
    char ok = 0;
    ssize_t n = read(pipefd[0], &ok, 1);
    close(pipefd[0]);
    while (waitpid(first, nullptr, 0) < 0 && errno == EINTR) {
    }
    return n == 1 && ok == 1;
}

bool openApplication(const std::string& name, const std::vector<std::string>& args)
{
    std::string dir = applicationDir();
    if (dir.empty() || name.empty() || name.find('/') != std::string::npos)
        return false;
    std::string path = dir + "/" + name;
    if (access(path.c_str(), X_OK) != 0)
        return false;
    return startDetached(path, args);
}

std::string itunesExecutablePath()
{
    std::lock_guard<std::mutex> lock(g_itunesMutex);
    return g_itunesPath;
}

void setItunesExecutablePath(const std::string& path)
{
    std::lock_guard<std::mutex> lock(g_itunesMutex);
    g_itunesPath = path;
}

}  // namespace platform
