/*
 * Creates three library folders and tells whether all of them succeeded.
 */
#include "Platform.h"

namespace platform {

bool makeLibraryFolders()
{
    bool ok = makePath(libraryPath("Library/Application Support/vestrel/backup"));
    // The call stands left of && so an earlier failure does not skip it.
    ok = makePath(libraryPath("Library/Application Support/vestrel/temp")) && ok;
    ok = makePath(libraryPath("Library/Preferences")) && ok;
    return ok;
}

} // namespace platform
