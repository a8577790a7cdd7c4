// The encode-plan, WPS, encoder state, audio format, smart lock and
// master-slave tracker replies over arbitrary text, with the tracker's
// output copied to a caller of another stride.
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "StatusFuzzFamilies.h"

#include "Jsoncpp/DuzADEJson.h"
#include "newconfig/DeviceRequests.h"
#include "status/EncodeStateRequests.h"
#include "status/MasterSlaveRequests.h"
#include "status/SelfWritingRequests.h"
#include "status/SmartLockRequests.h"

namespace {

const char* const kTrackerMethods[] = {"masterSlaveTracker.getCalibratePoints", "masterSlaveTracker.addCalibratePoint",
                                       "masterSlaveTracker.start", "other"};

void tracker(uint8_t selector, const std::string& text)
{
    CReqMasterSlave reply;
    reply.SetReqCmdParam(kTrackerMethods[selector % 4]);
    if (!feed(reply, text) || !reply.GetOutParam().pData) return;
    // A caller whose pairs are `stride` bytes apiece.
    const uint32_t stride = 4 + (selector & 0x0c), whole = 8 + stride * kCalibratePairsMax;
    std::vector<char> caller(whole);
    memcpy(caller.data(), &whole, 4);
    for (int i = 0; i < kCalibratePairsMax; ++i) memcpy(&caller[8 + i * stride], &stride, 4);
    __REQ_OUT_MSParam block{};
    memcpy(block.szMethod, reply.GetOutParam().szMethod, sizeof block.szMethod);
    block.pData = caller.data();
    CReqMasterSlave::ConvertMasterSlaveOutParam(&reply.GetOutParam(), &block);
}

} // namespace

void trackerReaders(const uint8_t* data, size_t size)
{
    if (size == 0) return;
    const uint8_t selector = data[0];
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
    switch (selector % 6) {
    case 0: {
        tagQX_OUT_GET_ENCODE_PLAN plan{};
        CReqEncodePlan request;
        request.SetRequestInfo({}, nullptr, &plan);
        feed(request, text);
        tagNET_OUT_GET_ENCODEPLANE_BY_RESOLUTION time{};
        CReqEncodePlanByResolution byResolution;
        byResolution.SetRequestInfo({}, nullptr, &time);
        feed(byResolution, text);
        break;
    }
    case 1: {
        tagQXCTRL_CONNECT_WIFI_BYWPS wps{};
        CReqControlWifiConnectByWps request;
        request.SetRequestInfo({}, &wps);
        feed(request, text);
        break;
    }
    case 2: {
        CReqEncodeGetWholeState state;
        feed(state, text);
        DuzADE::Json::Value value;
        if (!DuzADE::Json::ReadText(text.c_str(), text.size(), value)) break;
        auto formats = std::make_unique<tagNET_OUT_GET_REMOTE_CHANNEL_AUDIO_ENCODEINFO>();
        deserialize(value, *formats);
        break;
    }
    case 3: {
        CReqGetSmartLockRegisterInfo info;
        feed(info, text);
        break;
    }
    default: tracker(selector, text); break;
    }
}
