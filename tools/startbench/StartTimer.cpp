// starttimer [--settled] <program> [args...]: starts the program and prints
// the milliseconds from its start to the mapping of its first top-level
// window (one whose _NET_WM_PID is the program's), then stops it. Exit 1 when
// no window is mapped within 30 s.
//
// --settled: prints instead the milliseconds to the window's settled content:
// the first time its content reached the screen as it then stays, told by
// the startmark plugin loaded into the program (QT_PLUGIN_PATH must hold its
// folder). With STARTMARK_TEXT set, only content after the program's first
// log line holding that text counts, and a program that never writes one
// fails. The content has settled once nothing was written out for 1.5 s.

#include <xcb/xcb.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <poll.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

xcb_atom_t atom(xcb_connection_t* c, const char* name)
{
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
        c, xcb_intern_atom(c, 0, uint16_t(std::strlen(name)), name), nullptr);
    const xcb_atom_t a = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return a;
}

long windowPid(xcb_connection_t* c, xcb_window_t w, xcb_atom_t pidAtom)
{
    xcb_get_property_reply_t* reply = xcb_get_property_reply(
        c, xcb_get_property(c, 0, w, pidAtom, XCB_ATOM_CARDINAL, 0, 1), nullptr);
    long pid = -1;
    if (reply && xcb_get_property_value_length(reply) == 4)
        pid = long(*static_cast<uint32_t*>(xcb_get_property_value(reply)));
    std::free(reply);
    return pid;
}

long long monotonicNs()
{
    timespec stNow {};
    clock_gettime(CLOCK_MONOTONIC, &stNow);
    return stNow.tv_sec * 1000000000LL + stNow.tv_nsec;
}

struct Flush {
    long long llNs;
    unsigned long ulHash;
};

// The lines of the startmark plugin read so far.
struct Marks {
    std::string strPending;
    std::vector<Flush> vFlushes;
    long long llMarkNs = -1;

    void read(int nFd)
    {
        char szBuffer[4096];
        const ssize_t nRead = ::read(nFd, szBuffer, sizeof szBuffer);
        if (nRead <= 0)
            return;
        strPending.append(szBuffer, size_t(nRead));
        for (size_t nEnd; (nEnd = strPending.find('\n')) != std::string::npos;) {
            const std::string strLine = strPending.substr(0, nEnd);
            strPending.erase(0, nEnd + 1);
            long long llNs = 0;
            unsigned long ulHash = 0;
            if (std::sscanf(strLine.c_str(), "flush %lld %lu", &llNs, &ulHash) == 2)
                vFlushes.push_back({ llNs, ulHash });
            else if (std::sscanf(strLine.c_str(), "mark %lld", &llNs) == 1 && llMarkNs < 0)
                llMarkNs = llNs;
        }
    }

    // The first flush of the last run of equal content that came after the
    // mark, or -1.
    long long settledNs(bool bMarked) const
    {
        if (vFlushes.empty() || (bMarked && llMarkNs < 0))
            return -1;
        size_t nFirst = vFlushes.size() - 1;
        while (nFirst > 0 && vFlushes[nFirst - 1].ulHash == vFlushes.back().ulHash
            && (!bMarked || vFlushes[nFirst - 1].llNs >= llMarkNs))
            --nFirst;
        if (bMarked && vFlushes[nFirst].llNs < llMarkNs)
            return -1;
        return vFlushes[nFirst].llNs;
    }
};

constexpr long long kQuietNs = 1500000000LL;

} // namespace

int main(int argc, char* argv[])
{
    const bool bSettled = argc > 1 && std::strcmp(argv[1], "--settled") == 0;
    if (bSettled) {
        --argc;
        ++argv;
    }
    if (argc < 2) {
        std::fprintf(stderr, "usage: starttimer [--settled] <program> [args...]\n");
        return 2;
    }
    const bool bMarked
        = bSettled && std::getenv("STARTMARK_TEXT") && *std::getenv("STARTMARK_TEXT");
    int nPipe[2] = { -1, -1 };
    if (bSettled && pipe(nPipe) != 0) {
        std::perror("starttimer: pipe");
        return 2;
    }
    int screenNumber = 0;
    xcb_connection_t* c = xcb_connect(nullptr, &screenNumber);
    if (xcb_connection_has_error(c)) {
        std::fprintf(stderr, "starttimer: no X display\n");
        return 2;
    }
    xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(c));
    for (int i = 0; i < screenNumber; ++i)
        xcb_screen_next(&it);
    const xcb_window_t root = it.data->root;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(c, root, XCB_CW_EVENT_MASK, &mask);
    const xcb_atom_t pidAtom = atom(c, "_NET_WM_PID");
    xcb_flush(c);

    const auto start = std::chrono::steady_clock::now();
    const long long llStartNs = monotonicNs();
    const pid_t child = fork();
    if (child == 0) {
        if (bSettled) {
            close(nPipe[0]);
            setenv("STARTMARK_FD", std::to_string(nPipe[1]).c_str(), 1);
            setenv("QT_QPA_GENERIC_PLUGINS", "startmark", 1);
        }
        execvp(argv[1], argv + 1);
        _exit(127);
    }
    if (bSettled)
        close(nPipe[1]);
    const auto deadline = start + std::chrono::seconds(30);
    long mappedMs = -1;
    Marks marks;
    // Until the window is mapped, or with --settled until its content has
    // not changed for a while.
    auto waiting = [&] {
        if (mappedMs < 0)
            return true;
        if (!bSettled)
            return false;
        if (marks.settledNs(bMarked) < 0)
            return true;
        return monotonicNs() - marks.vFlushes.back().llNs < kQuietNs;
    };
    while (waiting() && std::chrono::steady_clock::now() < deadline) {
        pollfd fds[2] = { { xcb_get_file_descriptor(c), POLLIN, 0 }, { nPipe[0], POLLIN, 0 } };
        poll(fds, bSettled ? 2 : 1, 100);
        if (bSettled && (fds[1].revents & POLLIN))
            marks.read(nPipe[0]);
        while (xcb_generic_event_t* event = xcb_poll_for_event(c)) {
            if ((event->response_type & 0x7f) == XCB_MAP_NOTIFY) {
                const auto* map = reinterpret_cast<xcb_map_notify_event_t*>(event);
                if (!map->override_redirect && windowPid(c, map->window, pidAtom) == child)
                    mappedMs = long(std::chrono::duration_cast<std::chrono::milliseconds>(
                        std::chrono::steady_clock::now() - start)
                                        .count());
            }
            std::free(event);
        }
        int status = 0;
        if (waitpid(child, &status, WNOHANG) == child)
            break;
    }
    kill(child, SIGTERM);
    waitpid(child, nullptr, 0);
    xcb_disconnect(c);
    if (mappedMs < 0) {
        std::fprintf(stderr, "starttimer: no window of %s was mapped\n", argv[1]);
        return 1;
    }
    if (!bSettled) {
        std::printf("%ld\n", mappedMs);
        return 0;
    }
    const long long llSettledNs = marks.settledNs(bMarked);
    if (llSettledNs < 0 || waiting()) {
        std::fprintf(stderr, "starttimer: the content of %s did not settle%s\n", argv[1],
            marks.vFlushes.empty()              ? " (no startmark lines: QT_PLUGIN_PATH?)"
                : bMarked && marks.llMarkNs < 0 ? " (no log line held STARTMARK_TEXT)"
                                                : "");
        return 1;
    }
    std::printf("%lld\n", (llSettledNs - llStartNs) / 1000000);
    return 0;
}
