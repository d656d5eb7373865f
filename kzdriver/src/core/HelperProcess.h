#pragma once

#include <string>
#include <vector>

namespace kz {

// The copy helper "Teskavon", started with an argument list and read line by
// line from its standard output.
class HelperProcess {
public:
    HelperProcess() = default;
    ~HelperProcess();
    HelperProcess(const HelperProcess&) = delete;
    HelperProcess& operator=(const HelperProcess&) = delete;

    // Full path of the helper: KZDRIVER_HELPER_DIR, else the folder of the
    // module holding the library code, else the build's program folder.
    static std::string helperPath();

    bool start(const std::vector<std::string>& args);
    // Waits up to timeoutMs for one output line. Returns true with a line,
    // false on time-out or at the end of the output (then finished()).
    bool readLine(std::string* line, int timeoutMs);
    bool finished() const { return m_eof; }
    // Waits for the end; the exit code, or -signal when it was killed.
    int wait();
    void kill();
    int pid() const { return m_pid; }

private:
    int m_pid = -1;
    int m_fd = -1;
    bool m_eof = false;
    bool m_reaped = false;
    int m_result = 0;
    std::string m_buffer;
};

} // namespace kz
