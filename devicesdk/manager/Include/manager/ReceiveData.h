// The wait record of a synchronous query: the reply callback, on an I/O
// thread, fills the caller's buffer and result and signals the event the
// caller waits on.
#pragma once

#include <cstdint>

#include "Platform/osIndependent.h"

struct receivedata_s {
    receivedata_s() { CreateEventEx(hRecEvt, 1, 0); }
    ~receivedata_s() { CloseEventEx(hRecEvt); }
    receivedata_s(const receivedata_s&) = delete;
    receivedata_s& operator=(const receivedata_s&) = delete;

    char* data = nullptr;
    int maxlen = 0;
    int* datalen = nullptr;
    COSEvent hRecEvt;
    int result = 0;
    int64_t reserved[5] = {};
};
