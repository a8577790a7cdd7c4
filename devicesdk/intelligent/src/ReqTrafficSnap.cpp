// The parking-space status query and the detaches, each writing its own
// envelope.
#include "intelligent/ReqTrafficSnap.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <new>

#include "Jsoncpp/DuzADEJson.h"
#include "qxdvr/ParseErrorCode.h"
#include "rpc/JsonRead.h"
#include "rpc/PackedCopy.h"

using DuzADE::Json::Value;

void CGetParkingSpaceStatus::SetRequestInfo(unsigned int session, unsigned int id, unsigned int object,
                                            const tagNET_IN_GET_PARKINGSPACE_STATUS* in,
                                            tagNET_OUT_GET_PARKINGSPACE_STATUS* out)
{
    setPublic({static_cast<int>(session), static_cast<int>(id), object});
    m_pIn = in;
    m_pOut = out;
}

char* CGetParkingSpaceStatus::Serialize(int& len)
{
    Value params;
    Value& condition = params["condition"];
    if (m_pIn && m_pIn->pLanes && m_pIn->nLaneCount > 0)
        for (int i = 0; i < m_pIn->nLaneCount; ++i) condition["Lane"].append(m_pIn->pLanes[i]);
    return writeEnvelope("trafficSnap.getParkingSpaceStatus", &params, true, len);
}

int CGetParkingSpaceStatus::Deserialize(const char* text, int len)
{
    m_nLastError = 0;
    Value root;
    if (!readMessage(text, len, root)) return m_nLastError = static_cast<int>(CLIENT_ERR_BAD_REPLY);
    if (CheckedJson::Has(root, "result")) m_nRespondType = jsonread::truthy(root["result"]) ? 1 : 0;
    // A refusal answers 0 with respond type 0: the caller decides by the respond type.
    if (!m_nRespondType || !m_pOut) return m_nLastError;
    const int capacity = std::max(0, m_pOut->nMaxStatus);
    std::unique_ptr<tagNET_LANE_PARKINGSPACE_STATUS[]> records(new (std::nothrow)
                                                                   tagNET_LANE_PARKINGSPACE_STATUS[capacity]());
    if (!records) return m_nLastError = static_cast<int>(CLIENT_ERR_NO_MEMORY);
    static const Value kNone;
    const Value& params = root["params"];
    const Value& status = params.isObject() ? params["status"] : kNone;
    const int count = status.isArray() ? std::min(static_cast<int>(status.size()), capacity) : 0;
    m_pOut->nRetStatus = count;
    for (int i = 0; i < count; ++i) {
        tagNET_LANE_PARKINGSPACE_STATUS& record = records[i];
        record.dwSize = sizeof record;
        const Value& item = status[i];
        if (!item.isObject()) continue;
        if (!item["Lane"].isNull()) record.nLane = CheckedJson::IntOr(item["Lane"]);
        if (!item["PictureId"].isNull()) record.nPictureId = CheckedJson::UIntOr(item["PictureId"]);
        Value car = item["TrafficCar"];
        if (!car.isNull()) ParseStrtoTrafficCar(car, &record.stuTrafficCar);
        // The reader makes the address texts; this request owns them, also
        // where the caller's record stops before the car.
        for (char* text : {record.stuTrafficCar.szDeviceAddress, record.stuTrafficCar.szMachineAddress,
                           record.stuTrafficCar.szDetailedAddress})
            if (text) m_texts.emplace_back(text);
        // The caller's elements lie at the full size; each one's own size decides what it receives.
        if (m_pOut->pStatus) InterfaceParamConvert(&record, &m_pOut->pStatus[i]);
    }
    return m_nLastError;
}

void CGetParkingSpaceStatus::InterfaceParamConvert(const tagNET_IN_GET_PARKINGSPACE_STATUS* from,
                                                   tagNET_IN_GET_PARKINGSPACE_STATUS* to)
{
    using I = tagNET_IN_GET_PARKINGSPACE_STATUS;
    PackedCopy(from, to, &I::nWaitTime, &I::nChannel, &I::pLanes, &I::nLaneCount);
}

void CGetParkingSpaceStatus::InterfaceParamConvert(const tagNET_OUT_GET_PARKINGSPACE_STATUS* from,
                                                   tagNET_OUT_GET_PARKINGSPACE_STATUS* to)
{
    using O = tagNET_OUT_GET_PARKINGSPACE_STATUS;
    PackedCopy(from, to, &O::pStatus, &O::nMaxStatus, &O::nRetStatus);
}

void CGetParkingSpaceStatus::InterfaceParamConvert(const tagNET_LANE_PARKINGSPACE_STATUS* from,
                                                   tagNET_LANE_PARKINGSPACE_STATUS* to)
{
    using S = tagNET_LANE_PARKINGSPACE_STATUS;
    PackedCopy(from, to, &S::nLane, &S::nPictureId, &S::stuTrafficCar);
}

CDetachParkingSpaceData::CDetachParkingSpaceData(unsigned int session, unsigned int id, unsigned int object,
                                                 unsigned int pictureId)
    : CTrafficSnapPdu(session, id, object), m_nPictureId(pictureId)
{
}

char* CDetachParkingSpaceData::Serialize(int& len)
{
    Value params;
    params["proc"] = Value();
    params["pictureId"] = m_nPictureId;
    return writeEnvelope("trafficSnap.detachParkingSpaceData", &params, true, len);
}

CDetachLanesState::CDetachLanesState(unsigned int session, unsigned int id, unsigned int object, int laneNumber)
    : CTrafficSnapPdu(session, id, object), m_nLaneNumber(laneNumber)
{
}

char* CDetachLanesState::Serialize(int& len)
{
    Value params;
    params["proc"] = Value();
    params["condition"]["LaneNumber"] = m_nLaneNumber;
    return writeEnvelope("trafficSnap.detachLanesState", &params, true, len);
}

CDetachCarPassInfo::CDetachCarPassInfo(unsigned int session, unsigned int id, unsigned int object)
    : CTrafficSnapPdu(session, id, object)
{
}

char* CDetachCarPassInfo::Serialize(int& len)
{
    Value params;
    params["proc"] = m_nSession;
    params["condition"] = Value();
    return writeEnvelope("trafficSnap.detachCarPassInfo", &params, true, len);
}
