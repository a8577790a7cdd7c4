#include "mavlink/ReqUAVParam.h"

#include <cstring>

#include "UAVBytes.h"
#include "UAVJson.h"
#include "mavlink/UAVPacket.h"

using uavbytes::put8;
using uavbytes::put16;
using uavbytes::putFloat;

namespace {

const int kParamRequestReadId = 20;
const int kParamValueId = 22;
const int kParamValuePayload = 25;
const int kParamSetId = 23;
const int kParamIdLength = 16;

const char* const kParamNames[] = {
    "FENCE_ACTION",  "FENCE_ALT_MAX",  "FENCE_ENABLE",   "FENCE_MARGIN",  "FENCE_RADIUS",     "FENCE_TYPE",
    "FP_ACTION",     "FP_ALT_MAX",     "FP_ALT_RADIUS",  "FP_ENABLE",     "FP_MARGIN",        "FP_POINTS_MAX",
    "FP_TYPE",       "FS_GCS_ENABLE",  "FS_THR_ENABLE",  "FS_TIME_ENABLE", "LAND_SPEED",      "RTL_ALT",
    "WPNAV_LOIT_SPEED", "WPNAV_SPEED", "WPNAV_SPEED_DN", "WPNAV_SPEED_UP",
};
const int kParamCount = static_cast<int>(sizeof kParamNames / sizeof kParamNames[0]);

// The name zero-padded to its 16 bytes; all zero for a type outside the table.
void putParamId(unsigned char* p, int at, tagENUM_UAVPARAM_TYPE type)
{
    const char* name = CReqGetUAVParam::GetParamIDString(type);
    memcpy(p + at, name, strnlen(name, kParamIdLength));
}

// One frame of message `id` with `payload` bytes filled by `fill`, written at `destination`.
template <class Fill>
void frameInto(unsigned char* destination, int id, int payload, Fill fill)
{
    CUAVPacket packet(id, payload);
    if (!packet.GetPayload()) return;
    fill(packet.GetPayload());
    if (packet.GenerateCRC()) memcpy(destination, packet.GetMessage(), static_cast<size_t>(packet.Length()));
}

} // namespace

const char* CReqGetUAVParam::GetParamIDString(tagENUM_UAVPARAM_TYPE type)
{
    return type >= 0 && type < kParamCount ? kParamNames[type] : "";
}

tagENUM_UAVPARAM_TYPE CReqGetUAVParam::GetParamIDEnum(const char* name)
{
    if (!name) return -1;
    for (int i = 0; i < kParamCount; ++i)
        if (strcmp(name, kParamNames[i]) == 0) return i;
    return -1;
}

bool CReqGetUAVParam::GetParamValue(const unsigned char* frame, int length, tagNET_UAVPARAM_VALUE& value)
{
    CUAVParse parse(frame, length);
    if (!parse.CheckIfValid()) return false;
    const uavbytes::Reader in(parse.GetPayload(), parse.PayloadLength());
    value.fValue = in.f32(0);
    char name[kParamIdLength + 1] = {};
    for (int i = 0; i < kParamIdLength; ++i) name[i] = static_cast<char>(in.u8(8 + i));
    value.emParamType = GetParamIDEnum(name);
    return true;
}

void CReqGetUAVParam::SetRequestInfo(const tagReqPublicParam& header, const tagNET_IN_GET_UAVPARAM& in)
{
    IREQ::SetRequestInfo(header);
    m_stuIn = in;
    m_pRequest.reset();
    m_pRespond.reset();
    m_nRequestLength = m_nRespondLength = 0;
    if (!in.pemParamTypeList || in.nParamCount < 1) return;
    m_pRequest.reset(uavjson::frameBlock(in.nParamCount, kUAVParamRequestFrame, 0, m_nRequestLength));
    m_pRespond.reset(uavjson::frameBlock(in.nParamCount, kUAVParamValueFrame, 0, m_nRespondLength));
    // Packed now as well, so the block is whole whoever reads it first.
    PackCommand();
}

void CReqGetUAVParam::PackCommand()
{
    if (!m_pRequest) return;
    for (int i = 0; i < m_stuIn.nParamCount; ++i)
        frameInto(m_pRequest.get() + kUAVParamRequestFrame * i, kParamRequestReadId, 20, [&](unsigned char* p) {
            put16(p, 0, 0);
            put8(p, 2, m_stuIn.nTargetSystem);
            put8(p, 3, m_stuIn.nTargetComponent);
            putParamId(p, 4, m_stuIn.pemParamTypeList[i]);
        });
}

bool CReqGetUAVParam::OnSerialize(DuzADE::Json::Value& root)
{
    PackCommand();
    root["params"]["length"] = m_nRequestLength;
    return true;
}

bool CReqGetUAVParam::OnDeserialize(const DuzADE::Json::Value& root)
{
    return uavjson::resultTrue(root);
}

void CReqGetUAVParam::GetResponseInfo(tagNET_OUT_GET_UAVPARAM& out)
{
    if (!m_pRequest || !m_pRespond || m_nRespondLength < 25 || !out.pstValueList) return;
    // A reported length past the buffer means nothing landed in it.
    const int received = m_nReceived <= m_nRespondLength ? m_nReceived : 0;
    const int frames = received > 0 ? received / kUAVParamValueFrame : 0;
    const int n = frames < m_stuIn.nParamCount ? frames : m_stuIn.nParamCount;
    out.nValueCount = n;
    for (int i = 0; i < n; ++i)
        GetParamValue(m_pRespond.get() + kUAVParamValueFrame * i, kUAVParamValueFrame, out.pstValueList[i]);
}

void CReqSetUAVParam::SetRequestInfo(const tagReqPublicParam& header, const tagNET_IN_SET_UAVPARAM& in)
{
    IREQ::SetRequestInfo(header);
    m_stuIn = in;
    m_pRequest.reset();
    m_nRequestLength = 0;
    if (!in.pstValueList || in.nValueCount < 1) return;
    m_pRequest.reset(uavjson::frameBlock(in.nValueCount, kUAVParamSetFrame, 0, m_nRequestLength));
    PackCommand();
}

void CReqSetUAVParam::PackCommand()
{
    if (!m_pRequest) return;
    for (int i = 0; i < m_stuIn.nValueCount; ++i)
        frameInto(m_pRequest.get() + kUAVParamSetFrame * i, kParamSetId, 23, [&](unsigned char* p) {
            putFloat(p, 0, m_stuIn.pstValueList[i].fValue);
            put8(p, 4, m_stuIn.nTargetSystem);
            put8(p, 5, m_stuIn.nTargetComponent);
            putParamId(p, 6, m_stuIn.pstValueList[i].emParamType);
        });
}

bool CReqSetUAVParam::OnSerialize(DuzADE::Json::Value& root)
{
    PackCommand();
    root["params"]["length"] = m_nRequestLength;
    return true;
}

bool CReqSetUAVParam::OnDeserialize(const DuzADE::Json::Value& root)
{
    return uavjson::resultTrue(root);
}

bool CReqNotifyUAVParam::OnDeserialize(const DuzADE::Json::Value& root)
{
    if (!uavjson::isMethod(root, GetMethod())) return false;
    m_nLength = CheckedJson::IntOr(CheckedJson::Member(CheckedJson::Member(root, "params"), "length"));
    return true;
}

bool CReqNotifyUAVParam::OnDesUAVParam(const unsigned char* data, int length)
{
    m_pValues.reset();
    m_nCount = 0;
    if (!data || length != m_nLength || length < 0) return false;
    // Shorter than one PARAM_VALUE payload: nothing to deliver.
    if (length < kParamValuePayload) return true;
    m_pValues.reset(new (std::nothrow) tagNET_UAVPARAM_VALUE[static_cast<size_t>(length / kParamValuePayload)]());
    if (!m_pValues) return false;
    // Frame after frame, each by its own length; anything but whole
    // PARAM_VALUE frames (33 bytes at least, so never more than the room
    // made) drops the push.
    auto drop = [this] {
        m_pValues.reset();
        m_nCount = 0;
        return false;
    };
    for (int at = 0; at < length;) {
        const int left = length - at;
        if (left < kUAVFrameOverhead) return drop();
        const int frame = data[at + 1] + kUAVFrameOverhead;
        CUAVParse parse(data + at, frame);
        if (frame > left || !parse.CheckIfValid() || parse.MessageID() != kParamValueId ||
            parse.PayloadLength() < kParamValuePayload)
            return drop();
        CReqGetUAVParam::GetParamValue(data + at, frame, m_pValues[m_nCount++]);
        at += frame;
    }
    return true;
}
