// cachesweep: renames and removes the backup cache folder in the user's
// home folder, prints one line and exits with 0. Takes no arguments.

#include "KZAppDelegate.h"

int main()
{
    KZAppDelegate delegate;
    delegate.applicationDidFinishLaunching();
    return 0;
}
