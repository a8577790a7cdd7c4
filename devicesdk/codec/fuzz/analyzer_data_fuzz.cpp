// Both analyser-data entries over any text, with the event family's decoder
// bound as the library binds it. The callback reads every byte it is handed,
// so a size larger than the record shows, and checks the sizes of the kinds.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "codec/AnalyzerDataParse.h"
#include "codec/DeviceStatusConfig.h"
#include "events/AnalyzerFrameEvents.h"
#include "rpc/DetectedObjects.h"

namespace {

int check(unsigned int type, void* info, unsigned int size, unsigned char* buffer, unsigned int bufferSize, long)
{
    if (buffer || bufferSize) abort();
    if (!info && size) abort();
    switch (type) {
    case analyzerdata::kVideoStatSummary:
        if (size != sizeof(tagCFG_CFG_VIDEOSATA_SUMMARY_INFO)) abort();
        break;
    case analyzerdata::kObjectList:
        if (size % sizeof(QX_MSG_OBJECT)) abort();
        break;
    case analyzerdata::kTrafficFlowStatInfo:
        if (size % sizeof(tagNET_TRAFFICFLOWSTATINFO)) abort();
        break;
    default:
        if (!info || size == 0) abort();
    }
    volatile unsigned char sum = 0;
    for (unsigned int i = 0; i < size; ++i) sum += static_cast<const unsigned char*>(info)[i];
    return sum;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    analyzerdata::SetEventParser(&ParseAnalyzerFrameEvents);
    std::string text(reinterpret_cast<const char*>(data), size);
    CLIENT_ParseAnalyzerEventData(&text[0], static_cast<unsigned int>(text.size()), check, 0);
    CLIENT_ParseDataByCallback(&text[0], static_cast<unsigned int>(text.size()), check, 0);
    return 0;
}
