// The live-view packet function on packets of any length and status: the
// payload handed on must stay inside the packet.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "media/RealPlay.h"

namespace {

unsigned char g_sink;

void onData(long, unsigned int, unsigned char* data, unsigned int size, int, long)
{
    for (unsigned int i = 0; i < size; ++i) g_sink ^= data[i];
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static tag_st_Monitor_Info* info = [] {
        auto* record = new tag_st_Monitor_Info;
        CreateEventEx(record->firstReply, 1, 0);
        record->channel = reinterpret_cast<afk_channel_s*>(&g_sink);
        record->dataCallbackEx = &onData;
        return record;
    }();
    std::vector<unsigned char> packet(data, data + size); // exactly the bytes given
    CRealPlay::MonitorFunc(info->channel, packet.empty() ? nullptr : packet.data(),
                           static_cast<unsigned int>(packet.size()), nullptr, info);
    return 0;
}
