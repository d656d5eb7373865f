#pragma once

// Pages of "Erase Deleted Files" and "Erase Private Data".
enum ERASE_PAGE {
    EP_START = 0,
    EP_ANALYZING = 1,
    EP_SCAN_RESULT = 2,
    EP_CONFIRM = 3,
    EP_ERASING = 4,
    EP_RESTARTING = 5,
    EP_FILLING = 6,
    EP_STOPPED = 7,
    EP_FAILED = 8,
    EP_FINISHED = 9,
    EP_COUNT = 10
};
