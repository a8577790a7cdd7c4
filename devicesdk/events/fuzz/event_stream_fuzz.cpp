// The event stream's decoders over a device's texts: the first byte picks
// the reader (a pushed notification with its binary part, one event text of
// the binary alarm channel, a linkage object, a thermal alarm payload), the
// second how much of the rest is the binary part. Every decoded event is
// drained and freed as its holder frees it.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "Jsoncpp/DuzADEJson.h"
#include "events/RadiometryAlarms.h"
#include "events/ReqListenEvent.h"
#include "rpc/LegacyEventHandler.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2) return 0;
    std::vector<char> text(data + 2, data + size);
    const size_t binary = text.empty() ? 0 : data[1] % (text.size() + 1);
    const size_t json = text.size() - binary;
    // The alarm module's buffer: the JSON text, its terminator, the binary part.
    text.insert(text.begin() + static_cast<long>(json), '\0');
    switch (data[0] % 4) {
    case 0: {
        CReqListenEvent request;
        request.m_nRequestType = data[0] & 4 ? kListenInstance : kListenAttach;
        request.Deserialize(text.data(), static_cast<int>(json + 1), static_cast<int>(binary));
        request.m_csEventData.Lock();
        for (__EVENT_DATA* event : request.m_lstEventData) {
            FreeEventRecord(event->nEventType, event->pEventData);
            delete event;
        }
        request.m_lstEventData.clear();
        request.m_csEventData.UnLock();
        break;
    }
    case 1: {
        CReqListenEvent decoder;
        __EVENT_DATA event{};
        auto* bin = reinterpret_cast<unsigned char*>(text.data() + json + 1);
        if (decoder.ParseEventInfo(std::string(text.data(), json), event, binary ? bin : nullptr,
                                   static_cast<int>(binary)))
            FreeEventRecord(event.nEventType, event.pEventData);
        break;
    }
    default: {
        DuzADE::Json::Value value;
        if (!DuzADE::Json::ReadText(text.data(), json, value)) break;
        if (data[0] % 4 == 2) {
            QX_MSG_HANDLE_EX handler{};
            CReqListenEvent::Parse_EventHandler(value, &handler);
            CReqListenEvent::ParseTriggerMode(value);
        } else {
            tagALARM_HEATIMG_TEMPER_INFO heat{};
            tagALARM_FIREWARNING_INFO fire{};
            deserialize(value, heat);
            deserialize(value, fire);
        }
        break;
    }
    }
    return 0;
}
