#pragma once

// The start of cachesweep: what the application object calls once it has
// launched. There is no window.
class KZAppDelegate {
public:
    // Runs initEnv(); the sweep ends the process.
    void applicationDidFinishLaunching();
    void initEnv();
    // True when a process named kVestrelAppName runs (nothing calls it).
    bool checkVestrelAppisExist() const;
};

// Short process name of the maker's other application.
extern const char* const kVestrelAppName;
