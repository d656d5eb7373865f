#pragma once

// Page indices of the 1-Click Free Up Space stack, shared by its pages in
// OneKeyClean/ and PhotoLargeFiles/.
enum OneKeyClearPageIndex {
    OKP_HOME = 0,
    OKP_QUICK_SCAN = 1,
    OKP_QUICK_SCAN_RESULT = 2,
    OKP_JUNK_SCAN = 3,
    OKP_JUNK_RESULT = 4,
    OKP_JUNK_CLEANING = 5,
    OKP_JUNK_DONE = 6,
    OKP_JUNK_STOPPED = 7,
    OKP_CACHE_CLEANING = 8,
    OKP_CACHE_DONE = 9,
    OKP_CACHE_STOPPED = 10,
    OKP_PHOTO_SCAN = 11,
    OKP_PHOTO_RESULT = 12,
    OKP_COMPRESS_EXPORTING = 13,
    OKP_COMPRESSING = 14,
    OKP_COMPRESS_DONE = 15,
    OKP_COMPRESS_STOPPED = 16,
    OKP_PHOTO_EXPORT_BROWSE = 17,
    OKP_PHOTO_EXPORTING = 18,
    OKP_PHOTO_DELETING = 19,
    OKP_PHOTO_DELETE_DONE = 20,
    OKP_PHOTO_EXPORT_DONE = 21,
    OKP_LARGE_FILE_SCAN = 22,
    OKP_LARGE_FILE_NONE = 23,
    OKP_LARGE_FILE_LIST = 24,
    OKP_LARGE_FILE_EXPORTING = 25,
    OKP_LARGE_FILE_DELETING = 26,
    OKP_LARGE_FILE_EXPORT_DONE = 27,
    OKP_LARGE_FILE_DELETE_DONE = 28,
    OKP_APP_SCAN = 29,
    OKP_APP_LIST = 30,
    OKP_APP_UNINSTALL_DONE = 31,
    OKP_PAGE_COUNT = 32
};

// True while a detail page was opened from the quick-scan summary: its
// Back and end buttons return there without a question and clear it.
extern bool g_bIsOneKeyScan;
