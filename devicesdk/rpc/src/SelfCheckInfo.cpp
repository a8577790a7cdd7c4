#include "rpc/SelfCheckInfo.h"

#include <atomic>

#include "Jsoncpp/DuzADEJson.h"

namespace {

std::atomic<SelfCheckReader> g_reader{nullptr};

} // namespace

SelfCheckReader RegisteredSelfCheckReader() { return g_reader.load(); }
void RegisterSelfCheckReader(SelfCheckReader reader) { g_reader.store(reader); }

bool deserialize(const DuzADE::Json::Value& params, __NET_SELFCHECK_INFO& out)
{
    const SelfCheckReader reader = g_reader.load();
    if (!reader || !params.isObject()) return false;
    // The reader makes an array of its own when the caller gave none; a C
    // caller cannot free it, so a query hands channel states only into the
    // caller's array.
    tagNET_CHANNEL_STATE* const callers = out.pstuChannelStates;
    const bool read = reader(params["info"], &out);
    if (out.pstuChannelStates != callers) {
        delete[] out.pstuChannelStates;
        out.pstuChannelStates = callers;
        out.nChannelNum = 0;
    }
    return read;
}
