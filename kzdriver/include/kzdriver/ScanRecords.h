#pragma once

#include <string>

// A file found by a scan, or handed back to a scanner by AddFile.
struct CScanFileInfo {
    std::string strName; // file name
    std::string strPath; // path on the device
    long long tmDate = 0; // seconds since 2001-01-01
    long long llSize = 0; // bytes
    bool bChecked = false;
    bool bExtra1 = false;
    bool bExtra2 = false;
    int nExtra1 = 0;
    int nIndex = 0; // the scanner's index of the item
    std::string strExtra;
    unsigned long long ullExtra = 0;
    std::string strThumbPath; // local preview file
    std::string strExtra2;
    int nType = 0; // camera roll: 0 photo, 1 video
    int nExtra2 = 0;
    int nDeleted = 0; // 0 existing, 1 deleted
};

// An installed app.
struct CScanAppInfo {
    std::string strAppId;
    std::string strName;
    std::string strVersion;
    unsigned long long ullExtra1 = 0;
    unsigned long long ullExtra2 = 0;
    long long llAppSize = 0; // bytes of the app
    long long llDataSize = 0; // bytes of its data
};
