/*
 * Runs the copy helper as a child process and reads its standard output line by line through a
 * pipe. start has to succeed first; readLine then hands out the lines, and wait collects the exit
 * result once and remembers it. The object owns both the child and the read end of the pipe, and
 * its destructor ends whatever is still running.
 */
#include "HelperProcess.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

// POSIX leaves this declaration to the program; the child gets the same environment.
extern char** environ;

namespace kz {

namespace {

const char kHelperName[] = "Teskavon";

std::string folderOf(const std::string& path)
{
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? std::string(".") : path.substr(0, slash);
}

} // namespace

HelperProcess::~HelperProcess()
{
    // Stops a child nobody waited for and reaps it, so no zombie is left. This blocks until the
    // child has ended.
    if (m_pid > 0 && !m_reaped) {
        kill();
        wait();
    }
    if (m_fd >= 0)
        ::close(m_fd);
}

std::string HelperProcess::helperPath()
{
    const char* env = std::getenv("KZDRIVER_HELPER_DIR");
    // A variable that is set but empty counts as not set.
    if (env && *env)
        return std::string(env) + "/" + kHelperName;
    // beside the library (or the program it is linked into), never the
    // build's copy: a copied or installed program folder uses its own
    Dl_info info;
    if (::dladdr(reinterpret_cast<void*>(&HelperProcess::helperPath), &info) && info.dli_fname)
        return folderOf(info.dli_fname) + "/" + kHelperName;
    // posix_spawn does not search PATH, so a bare name is looked up in the current folder.
    return kHelperName;
}

bool HelperProcess::start(const std::vector<std::string>& args)
{
    int fds[2];
    // Close-on-exec keeps both pipe ends out of the child, and out of other programs started
    // meanwhile; the copy that dup2 makes on standard output does not carry the flag.
    if (::pipe2(fds, O_CLOEXEC) != 0)
        return false;
    const std::string program = helperPath();
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(kHelperName));
    for (const std::string& arg : args)
        argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
    pid_t pid = -1;
    const int rc = ::posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
    // The parent's write end is closed next: while it stayed open, the reader would never see the
    // end of the output.
    posix_spawn_file_actions_destroy(&actions);
    ::close(fds[1]);
    if (rc != 0) {
        ::close(fds[0]);
        return false;
    }
    m_pid = pid;
    m_fd = fds[0];
    return true;
}

// False means no full line yet, or the end of the output. A partial line stays in the buffer for
// the next call.
bool HelperProcess::readLine(std::string* line, int timeoutMs)
{
    for (;;) {
        // One read can bring several lines. After "A\nB\nC" two calls return A and B without
        // touching the pipe, and C waits for its newline.
        const auto nl = m_buffer.find('\n');
        if (nl != std::string::npos) {
            *line = m_buffer.substr(0, nl);
            m_buffer.erase(0, nl + 1);
            return true;
        }
        if (m_eof || m_fd < 0)
            return false;
        pollfd pfd { m_fd, POLLIN, 0 };
        const int ready = ::poll(&pfd, 1, timeoutMs);
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready <= 0)
            return false;
        char chunk[4096];
        const ssize_t n = ::read(m_fd, chunk, sizeof chunk);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            m_eof = true;
            return false;
        }
        m_buffer.append(chunk, size_t(n));
    }
}

int HelperProcess::wait()
{
    if (m_pid <= 0)
        return -1;
    // A child can be reaped once, so later calls return the stored result.
    if (m_reaped)
        return m_result;
    int status = 0;
    while (::waitpid(m_pid, &status, 0) < 0 && errno == EINTR) { }
    m_reaped = true;
    // Exit status 4 gives 4, and an end by SIGTERM gives -15, so a negative result means a signal.
    m_result = WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
    return m_result;
}

void HelperProcess::kill()
{
    // Once the child is reaped its pid may belong to another process, which must not get the
    // signal.
    if (m_pid > 0 && !m_reaped)
        ::kill(m_pid, SIGTERM);
}

} // namespace kz
