// The extended module's own getters behind the dispatch's getter signature:
// one adapter per shape of getter, instantiated by the table's rows.
#pragma once

#include "configex/DevConfigEx.h"
#include "configex/NewConfigTable.h"

namespace exget {

inline long Login(afk_device_s* device) { return reinterpret_cast<long>(device); }

// (login, structure, wait)
template <class T, int (CDevConfigEx::*Get)(long, T*, int)>
int Plain(CDevConfigEx& module, afk_device_s* device, int, void* out, int, unsigned int, int waittime)
{
    return (module.*Get)(Login(device), static_cast<T*>(out), waittime);
}

// (login, structure, channel, wait)
template <class T, int (CDevConfigEx::*Get)(long, T*, int, int)>
int ChannelAfter(CDevConfigEx& module, afk_device_s* device, int channel, void* out, int, unsigned int, int waittime)
{
    return (module.*Get)(Login(device), static_cast<T*>(out), channel, waittime);
}

// (login, channel, structure, wait)
template <class T, int (CDevConfigEx::*Get)(long, int, T*, int)>
int ChannelBefore(CDevConfigEx& module, afk_device_s* device, int channel, void* out, int, unsigned int, int waittime)
{
    return (module.*Get)(Login(device), channel, static_cast<T*>(out), waittime);
}

// (login, structure, buffer size, wait)
template <class T, int (CDevConfigEx::*Get)(long, T*, unsigned int, int)>
int Sized(CDevConfigEx& module, afk_device_s* device, int, void* out, int, unsigned int outSize, int waittime)
{
    return (module.*Get)(Login(device), static_cast<T*>(out), outSize, waittime);
}

// (login, structure array, count, wait): the all-channels forms.
template <class T, int (CDevConfigEx::*Get)(long, T*, int, int)>
int All(CDevConfigEx& module, afk_device_s* device, int, void* out, int count, unsigned int, int waittime)
{
    return (module.*Get)(Login(device), static_cast<T*>(out), count, waittime);
}

// (login, structure, a fixed value, wait)
template <class T, int (CDevConfigEx::*Get)(long, T*, int, int), int Value>
int Valued(CDevConfigEx& module, afk_device_s* device, int, void* out, int, unsigned int, int waittime)
{
    return (module.*Get)(Login(device), static_cast<T*>(out), Value, waittime);
}

} // namespace exget
