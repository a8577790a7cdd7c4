// The video-talk protocol of a door station, read once from its
// "VideoTalkProtocol" configuration.
#include <cstring>

#include "Jsoncpp/DuzADEJson.h"
#include "avbridge/AVDuzADEMgr.h"
#include "CheckedJson.h"

namespace {

const int kTalkTypeVT = 3;
const int kTalkTypeOther = 2;

int protocolOfReply(const char* text, size_t length)
{
    DuzADE::Json::Value reply;
    if (!DuzADE::Json::ReadText(text, length, reply)) return kTalkTypeVT;
    if (!reply.isObject() || !reply["result"].isBool() || !CheckedJson::BoolOr(reply["result"])) return kTalkTypeVT;
    const std::string name = CheckedJson::TextOr(reply["params"]["table"]).substr(0, 15);
    return name == "VT" ? kTalkTypeVT : kTalkTypeOther;
}

} // namespace

int CAVDuzADEMgr::GetNewConfig(long lLoginID, const char* szCommand, int nChannelID, char* szOutBuffer,
                               unsigned int dwOutBufferSize, int* error, int waittime)
{
    if (!m_AVDuzADEAPI.AV_QueryConfig) {
        if (error) *error = static_cast<int>(CLIENT_ERR_NOT_SUPPORTED);
        return 0;
    }
    const AV_DUZADE::tagAV_IN_QueryConfig in{sizeof(AV_DUZADE::tagAV_IN_QueryConfig), szCommand, nChannelID};
    AV_DUZADE::tagAV_OUT_QueryConfig out{sizeof(AV_DUZADE::tagAV_OUT_QueryConfig), szOutBuffer,
                                         static_cast<int>(dwOutBufferSize), 0};
    if (m_AVDuzADEAPI.AV_QueryConfig(lLoginID, &in, &out, waittime)) return 1;
    TransmitLastError();
    return 0;
}

int CAVDuzADEMgr::GetProtType(long lLoginID, COnlineDeviceInfo* device)
{
    if (!device || device->m_strDeviceType.compare(0, 3, "VTO") != 0) return 0;
    if (device->m_nVideoTalkProtType) return device->m_nVideoTalkProtType;
    char buffer[512] = {};
    int type = kTalkTypeVT;
    if (GetNewConfig(lLoginID, "VideoTalkProtocol", -1, buffer, sizeof(buffer), nullptr,
                     device->m_stuTalkMode.nWaitTime))
        type = protocolOfReply(buffer, strnlen(buffer, sizeof(buffer)));
    device->m_nVideoTalkProtType = type;
    return type;
}
