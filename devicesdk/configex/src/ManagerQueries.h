// The manager frame of the information and capability queries: one
// device-side service asked through a protocol manager, optionally after
// creating its object, which the manager destroys on the way out.
#pragma once

#include <cstdint>
#include <cstring>

#include "ConfigExLogCodes.h"
#include "rpc/ProtocolManager.h"
#include "devicesdk/SdkCodes.h"

namespace cfgexquery {

// A required creation that yields no object ends the query unsent; an
// attempted one lets it go out for object 0.
enum class Creation { Required, Attempted };

// The signed 32-bit field right after the caller's size member (0 when its
// size does not reach it): the channel of most instance requests.
inline int firstField(const void* in)
{
    uint32_t size = 0;
    memcpy(&size, in, sizeof size);
    if (size < 8) return 0;
    int value = 0;
    memcpy(&value, static_cast<const char*>(in) + 4, sizeof value);
    return value;
}

// The signed 32-bit fields after that one (0 where the size does not reach).
inline int fieldAt(const void* in, uint32_t offset)
{
    uint32_t size = 0;
    memcpy(&size, in, sizeof size);
    if (size < offset + 4) return 0;
    int value = 0;
    memcpy(&value, static_cast<const char*>(in) + offset, sizeof value);
    return value;
}
inline int secondField(const void* in) { return fieldAt(in, 8); }
inline int thirdField(const void* in) { return fieldAt(in, 12); }

template <class In, class Out>
int ask(long login, const char* service, const char* method, const void* in, void* out, int wait)
{
    CProtocolManager manager(service, login, wait, 0);
    return manager.RequestResponse(*static_cast<const In*>(in), *static_cast<Out*>(out), method);
}

template <class In, class Out, class Param>
int askObject(long login, const char* service, const char* method, const Param& param, Creation creation,
              const void* in, void* out, int wait)
{
    CProtocolManager manager(service, login, wait, 0);
    if (manager.Instance(param) == 0 && creation == Creation::Required)
        return static_cast<int>(CLIENT_ERR_NO_REMOTE_OBJECT);
    return manager.RequestResponse(*static_cast<const In*>(in), *static_cast<Out*>(out), method);
}

} // namespace cfgexquery
