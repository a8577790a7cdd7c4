// What a device-log search's callback fills while the caller waits: the
// caller's buffer and count, the records still to skip and to take, the
// entry form, and the GPS log's more-records flag.
#pragma once

#include "manager/ReceiveData.h"

struct LogWait {
    receivedata_s wait;
    char* buffer = nullptr;
    int length = 0;
    int* count = nullptr;
    int skip = 0;
    int remaining = 0;
    int form = 0;
    int* more = nullptr;
    bool ended = false;
};
