#pragma once

class QWidget;

// The start of every 1-Click export: the user picks a writable folder, which
// becomes the export folder of the running program (gSkin's backup path),
// and the clear is posted.
class ExportFolderChoice {
public:
    // Asks for the folder with the page as parent and texts in the page's
    // translation context. False when cancelled or not writable (then the
    // export folder is unchanged).
    static bool Choose(QWidget* pPage, const char* pszContext);

    // Posts the clear. With bTabsOff the mode tabs are switched off first and
    // back on when nothing was queued. True when something was queued.
    static bool Post(int nClearType, bool bTabsOff);

    // Switches the mode tabs of the main window, when there is one.
    static void SetTabsEnabled(bool bEnabled);
};
