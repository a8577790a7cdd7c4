// Intelligent picture packets and analyser frames from a device: the first
// byte picks the entry, the rest is the zero-terminated text. Every decoded
// node is drained and freed, as an owner does.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "events/IntelliCommonInfo.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1) return 0;
    std::vector<unsigned char> text(data + 1, data + size);
    text.push_back(0);
    CReqRealPicture request;
    request.m_nRequestType = kRealPictureType;
    request.m_nSubType = kRealPictureSubType;
    if (data[0] & 1)
        request.ParseIVSFrameAlarmEvent(text.data(), static_cast<int>(text.size() - 1));
    else
        request.Deserialize(reinterpret_cast<const char*>(text.data()), static_cast<int>(text.size() - 1));
    request.m_csAlarmData.Lock();
    for (__LOADPICTURE_ALARM_DATA* node : request.m_lstAlarmData) {
        request.DelLoadAlarmData(node);
        delete node;
    }
    request.m_lstAlarmData.clear();
    request.m_csAlarmData.UnLock();
    return 0;
}
