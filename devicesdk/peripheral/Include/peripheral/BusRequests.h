// Requests of a vehicle terminal's bus service, on its bus object: checking
// a line, dispatching line and stop information, a line's schedule,
// confirming received bus events and dispatching a work plan.
#pragma once

#include <cstdint>

#include "rpc/LegacyTimeSection.h"
#include "manager/Ipdu.h"
#include "peripheral/BusEvents.h"
#include "devicesdk/AccessControlSdk.h"
#include "devicesdk/AlarmSdk.h"
#include "devicesdk/FilesSdk.h"
#include "devicesdk/MatrixSdk.h"
#include "devicesdk/PosSdk.h"
#include "devicesdk/StorageSdk.h"
#include "devicesdk/TrafficSdk.h"

enum tagNET_RECV_STATUS { EM_RECV_STATUS_UNKNOWN = 0, EM_RECV_STATUS_UPDATED, EM_RECV_STATUS_NOTUPDATED };

enum tagNET_SITE_AREA_TYPE { EM_SITE_AREA_ENCLOSURE = 0, EM_SITE_AREA_CIRCLE = 1 };

// A bus request holding a copy of its input, zeroed with its size set.
template <class In>
class CReqBusInput : public IREQ {
public:
    explicit CReqBusInput(const char* method) : IREQ(method) { m_stuIn.dwSize = sizeof m_stuIn; }
    void SetRequestInfo(const tagReqPublicParam& param, const In& in)
    {
        IREQ::SetRequestInfo(param);
        m_stuIn = in;
    }

protected:
    bool OnSerialize(DuzADE::Json::Value& root) override;

    In m_stuIn{};
};

// Fails without a true "result"; then reads "params"."checkResult".
class CReqBusCheckLineInfo : public CReqBusInput<tagNET_IN_CHECK_BUS_LINE> {
public:
    CReqBusCheckLineInfo() : CReqBusInput("bus.checkLine") { m_stuOut.dwSize = sizeof m_stuOut; }
    const tagNET_OUT_CHECK_BUS_LINE& GetResult() const { return m_stuOut; }

protected:
    bool OnDeserialize(const DuzADE::Json::Value& root) override;

private:
    tagNET_OUT_CHECK_BUS_LINE m_stuOut{};
};

struct CReqBusDispatchLineInfo : CReqBusInput<tagNET_IN_DISPATCH_BUS_LINE_INFO> {
    CReqBusDispatchLineInfo() : CReqBusInput("bus.dispatchLineInfo") {}
    static const char* ConvertDirectionToStr(int direction);
    static const char* ConvertAreaTypeToStr(int areaType);
};
struct CReqBusScheduleInfo : CReqBusInput<tagNET_IN_BUS_SCHEDULE_INFO> {
    CReqBusScheduleInfo() : CReqBusInput("bus.schedule") {}
    static const char* ConvertDirectionToStr(int direction) { return CReqBusDispatchLineInfo::ConvertDirectionToStr(direction); }
};
struct CReqBusConfirmEvent : CReqBusInput<tagNET_IN_BUS_CONFIRM_EVENT> {
    CReqBusConfirmEvent() : CReqBusInput("bus.confirmEvent") {}
};
struct CReqBusDispatchWorkPlan : CReqBusInput<tagNET_BUS_WORK_PLAN> {
    CReqBusDispatchWorkPlan() : CReqBusInput("bus.dispatchWorkPlan") {}
};

// The receive status of a text, without regard to case.
int ConvertStrToUpdateType(const char* text);

bool InterfaceParamConvert(const tagNET_IN_CHECK_BUS_LINE* source, tagNET_IN_CHECK_BUS_LINE* destination);
bool InterfaceParamConvert(const tagNET_OUT_CHECK_BUS_LINE* source, tagNET_OUT_CHECK_BUS_LINE* destination);
bool InterfaceParamConvert(const tagNET_BUS_SITE_INFO* source, tagNET_BUS_SITE_INFO* destination);
bool InterfaceParamConvert(const tagNET_IN_DISPATCH_BUS_LINE_INFO* source, tagNET_IN_DISPATCH_BUS_LINE_INFO* destination);
bool InterfaceParamConvert(const tagNET_IN_BUS_SCHEDULE_INFO* source, tagNET_IN_BUS_SCHEDULE_INFO* destination);
bool InterfaceParamConvert(const tagNET_EVENT_INFO_TO_CONFIRM* source, tagNET_EVENT_INFO_TO_CONFIRM* destination);
bool InterfaceParamConvert(const tagNET_IN_BUS_CONFIRM_EVENT* source, tagNET_IN_BUS_CONFIRM_EVENT* destination);
bool InterfaceParamConvert(const tagNET_BUS_WORK_PLAN* source, tagNET_BUS_WORK_PLAN* destination);
bool InterfaceParamConvert(const tagNET_IN_BUS_DISPATCH_WORK_PLAN* source, tagNET_IN_BUS_DISPATCH_WORK_PLAN* destination);
bool InterfaceParamConvert(const tagNET_OUT_DISPATCH_BUS_LINE_INFO* source, tagNET_OUT_DISPATCH_BUS_LINE_INFO* destination);
