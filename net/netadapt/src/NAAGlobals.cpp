/*
 * Holds the starting configurations and the debug word tested by the module's diagnostic lines,
 * and turns a buffer strategy into text.
 */
#include "NetAutoAdaptor/NAATypes.h"

namespace Velkor {
namespace NetAutoAdaptor {

NAAConfig g_configDefault = {NAA_FLAG_DROP_FRAME, 8000, 0, 2000, 2000, 20000, 0};
NAAConfig g_configQuality = g_configDefault;
NAAConfig g_configFluency = g_configDefault;
NAAConfig g_configRealtime = g_configDefault;

uint32_t& intraDebugLevel()
{
    // The low sixteen bits start set, so the per-frame 0x10000 lines stay off until setLogLevel().
    static uint32_t level = 0xFFFF;
    return level;
}

const char* bufferStrategyToStr(int strategy)
{
    switch (strategy) {
    case BUFFER_STRATEGY_DEFAULT: return "Default";
    case BUFFER_STRATEGY_FLUENCY: return "Fluency";
    case BUFFER_STRATEGY_REALTIME: return "Realtime";
    default: return "Unknown";
    }
}

} // namespace NetAutoAdaptor
} // namespace Velkor
