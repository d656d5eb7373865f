/*
 * Runs a callable on a detached thread, which cannot be joined; an empty one is ignored.
 */
#include "Platform.h"

#include <thread>

namespace platform {

void runInBackground(std::function<void()> work)
{
    if (!work)
        return;
    std::thread(std::move(work)).detach();
}

} // namespace platform
