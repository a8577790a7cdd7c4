#pragma once
// The engine's log: the base runtime's filter under the module
// "NetAutoAdaptor", and the debug-word switch for its diagnostic lines.

#include "Infra/PrintLog.h"
#include "NetAutoAdaptor/NAATypes.h"

#define NAA_LOG(level, ...)                                                                              \
    ::Velkor::Infra::logFilter((level), "NetAutoAdaptor", __FILE__, __FUNCTION__, __LINE__, "415785", \
                               __VA_ARGS__)

#define NAA_FATAL 1
#define NAA_ERROR 2
#define NAA_WARN 3
#define NAA_INFO 4

// A diagnostic line, written only while its bit of the debug word is set.
#define NAA_DEBUG(bit, ...) \
    ((::Velkor::NetAutoAdaptor::intraDebugLevel() & (bit)) ? NAA_LOG(NAA_INFO, __VA_ARGS__) : 0)

// Lines about one consumer begin with the object and its identity.
#define NAA_UI_FMT "obj:%p UI[%d:%d:%d]"
#define NAA_UI_ARGS(obj, ui) static_cast<const void*>(obj), (ui).ChannelId, (ui).StreamType, (ui).Uid
