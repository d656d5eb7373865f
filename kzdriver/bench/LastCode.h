#pragma once

#include <kzdriver/kzdriver.h>

// A task's last notification and its first value, for the benchmark drivers.
class LastCode : public CCallBack {
public:
    int last = 0;
    unsigned long long p1 = 0;
    int OnStateChange(
        CallBackType type, unsigned long long value, unsigned long long, void*) override
    {
        last = type;
        p1 = value;
        return 0;
    }
};
