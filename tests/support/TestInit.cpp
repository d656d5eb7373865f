// The first process of a test program's own process-id namespace.
//
// It starts the test program, passes on the signals sent to it, and reaps
// every process reparented to it: a helper started detached ends up here, and
// a zombie left unreaped would still be listed under its name. It ends with
// the test program's status (128 + the signal when a signal ended it), and
// its end takes every process left in the namespace with it.

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <sys/wait.h>
#include <unistd.h>

namespace {

const int g_aForwarded[] = { SIGTERM, SIGINT, SIGHUP, SIGQUIT, SIGUSR1, SIGUSR2 };

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <program> [arguments...]\n", argv[0]);
        return 2;
    }
    // Blocked signals reach the first process of a namespace, which would
    // otherwise drop every signal it has no handler for.
    sigset_t obWaited;
    sigemptyset(&obWaited);
    sigaddset(&obWaited, SIGCHLD);
    for (int nSignal : g_aForwarded)
        sigaddset(&obWaited, nSignal);
    sigset_t obOld;
    sigprocmask(SIG_BLOCK, &obWaited, &obOld);

    const pid_t nChild = fork();
    if (nChild < 0) {
        std::perror("fork");
        return 127;
    }
    if (nChild == 0) {
        sigprocmask(SIG_SETMASK, &obOld, nullptr);
        execvp(argv[1], argv + 1);
        std::fprintf(stderr, "%s: cannot start %s: %s\n", argv[0], argv[1], std::strerror(errno));
        _exit(127);
    }

    for (;;) {
        siginfo_t stInfo {};
        if (sigwaitinfo(&obWaited, &stInfo) < 0)
            continue;
        if (stInfo.si_signo != SIGCHLD) {
            kill(nChild, stInfo.si_signo);
            continue;
        }
        int nStatus = 0;
        pid_t nPid = 0;
        while ((nPid = waitpid(-1, &nStatus, WNOHANG)) > 0) {
            if (nPid != nChild)
                continue;
            if (WIFEXITED(nStatus))
                return WEXITSTATUS(nStatus);
            if (WIFSIGNALED(nStatus)) {
                const int nSignal = WTERMSIG(nStatus);
                std::fprintf(stderr, "%s: %s ended by signal %d (%s)\n", argv[0], argv[1], nSignal,
                    strsignal(nSignal));
                return 128 + nSignal;
            }
        }
    }
}
