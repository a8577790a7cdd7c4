// The wait record of one synchronous device query: where the reply goes and
// the event the reply callback signals. It lives on the caller's stack; the
// channel is closed before it goes, and closing guarantees no callback runs.
#pragma once

#include <cstdint>

#include "Platform/osIndependent.h"

// Its own namespace: the manager has a wait record of the same name and
// another layout, and two inline constructors of one name would be merged by
// the linker (the smaller record built by the larger one's constructor).
namespace devconfig {

struct receivedata_s {
    receivedata_s() { CreateEventEx(hRecEvt, 1, 0); }
    receivedata_s(char* buffer, int capacity, int* returned) : receivedata_s()
    {
        data = buffer;
        maxlen = capacity;
        datalen = returned;
    }
    ~receivedata_s() { CloseEventEx(hRecEvt); }
    receivedata_s(const receivedata_s&) = delete;
    receivedata_s& operator=(const receivedata_s&) = delete;

    char* data = nullptr;
    int maxlen = 0;
    int* datalen = nullptr;
    COSEvent hRecEvt;
    int result = -1;
    int64_t reserved = 0; // the configuration type of a block read, the form of a time read
    // Set when the waiting caller was woken: a reply of several blocks whose
    // later blocks come before the channel is closed leaves the answer alone.
    bool finished = false;
};

// Ends a wait from the reply callback: the result recorded and the waiting
// caller woken; `answer` is what the callback returns to the connection.
inline int finish(receivedata_s& wait, int result, int answer)
{
    wait.result = result;
    wait.finished = true;
    SetEventEx(wait.hRecEvt);
    return answer;
}

// The number a transaction hands its reply callback in place of a pointer.
inline int callbackValue(void* value) { return static_cast<int>(reinterpret_cast<intptr_t>(value)); }

} // namespace devconfig

using devconfig::receivedata_s;
