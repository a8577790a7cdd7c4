#include "rpc/ReqTrafficParking.h"

#include <cstring>
#include <string>

#include "Jsoncpp/DuzADEJson.h"
#include "rpc/PackedCopy.h"

using DuzADE::Json::Value;

namespace {

// A text field up to its terminator, or its whole capacity when it has none.
template <size_t N>
std::string field(const char (&text)[N])
{
    return std::string(text, strnlen(text, N));
}

} // namespace

char* CReqSetOrderState::Serialize(int& len)
{
    static const char* const kStates[] = {"", "Free", "Ordered"};
    Value params;
    const uint32_t count = m_pState && m_pState->pstuOrderStateInfo ? m_pState->nOrderStateInfoNum : 0;
    for (uint32_t i = 0; i < count; ++i) {
        const tagNET_ORDER_STATE_INFO& info = m_pState->pstuOrderStateInfo[i];
        Value entry;
        entry["Lane"] = info.nLane;
        // A caller may store any number there: read it as the int it is.
        int state = 0;
        memcpy(&state, &info.emOrderState, sizeof state);
        entry["State"] = state == 1 || state == 2 ? kStates[state] : "";
        params["state"].append(entry);
    }
    return NewObjectRequestText(m_strMethod.c_str(), static_cast<unsigned int>(m_nSession),
                                static_cast<unsigned int>(m_nId), m_nObject, count ? &params : nullptr, len);
}

void CReqSetOrderState::InterfaceParamConvert(const tagNET_CTRL_SET_ORDER_STATE* from, tagNET_CTRL_SET_ORDER_STATE* to)
{
    using S = tagNET_CTRL_SET_ORDER_STATE;
    PackedCopy(from, to, &S::pstuOrderStateInfo, &S::nOrderStateInfoNum);
}

void CReqSetOrderState::InterfaceParamConvert(const tagNET_ORDER_STATE_INFO* from, tagNET_ORDER_STATE_INFO* to)
{
    using I = tagNET_ORDER_STATE_INFO;
    PackedCopy(from, to, &I::nLane, &I::emOrderState);
}

bool CReqSetParkInfo::OnSerialize(Value& root)
{
    if (!m_pInfo) return false;
    Value& params = root["params"];
    params["PlateNumber"] = field(m_pInfo->szPlateNumber);
    params["MasterofCar"] = field(m_pInfo->szMasterofCar);
    params["UserType"] = field(m_pInfo->szUserType);
    params["ParkCharge"] = field(m_pInfo->szParkCharge);
    params["ParkTime"] = m_pInfo->nParkTime;
    params["RemainDay"] = m_pInfo->nRemainDay;
    params["RemainSpace"] = m_pInfo->nRemainSpace;
    params["PassEnable"] = m_pInfo->nPassEnable;
    JsonTime::pack(params["InTime"], m_pInfo->stuInTime);
    JsonTime::pack(params["OutTime"], m_pInfo->stuOutTime);
    return true;
}

void CReqSetParkInfo::InterfaceParamConvert(const tagNET_CTRL_SET_PARK_INFO* from, tagNET_CTRL_SET_PARK_INFO* to)
{
    using P = tagNET_CTRL_SET_PARK_INFO;
    PackedCopy(from, to, &P::szPlateNumber, &P::nParkTime, &P::szMasterofCar, &P::szUserType, &P::nRemainDay,
               &P::szParkCharge, &P::nRemainSpace, &P::nPassEnable, &P::stuInTime, &P::stuOutTime);
}
