// The bus-state subscription of a vehicle terminal: "bus.attach" on a bus
// object, then every "client.notifyBusInfo" push of it turned into one typed
// record per recognised entry and handed to the caller's callback; and
// "bus.detach" to end it. Both write and read whole messages themselves.
//
// The device is told an opaque number of the subscription as "proc", never
// the callback's address: an address is nothing a peer should learn.
#pragma once

#include "manager/Ipdu.h"
#include "peripheral/BusEvents.h"

namespace DuzADE {
namespace Json {
class Value;
}
} // namespace DuzADE

class CReqBusAttach : public IPDU {
public:
    CReqBusAttach() = default;
    void SetRequestInfo(const tagReqPublicParam& stuPublic, const tagNET_IN_BUS_ATTACH& stuIn, long lLoginID,
                        long lAttachHandle);
    // The callback when both sizes reach its end, the user value likewise.
    static bool InterfaceParamConvert(const tagNET_IN_BUS_ATTACH* pSrc, tagNET_IN_BUS_ATTACH* pDst);
    char* Serialize(int& nLen) override;
    int Deserialize(const char* pBuf, int nLen) override;
    // This subscription's number as the device knows it.
    int GetProc() const { return m_nProc; }

    // The type of a "Code" text, without regard to case.
    static bool GetEventCode(const char* szCode, int& nType);
    static int EventCodeToStr(int nType, char* szBuf, int nBufLen);

    static void ParseBusDriverCheckInfo(const DuzADE::Json::Value& data, tagALARM_BUS_DRIVER_CHECK_INFO* info);
    static void ParseBusImportSite(const DuzADE::Json::Value& data, tagALARM_BUS_IMPORT_SITE_INFO* info);
    static void ParseBusExportSite(const DuzADE::Json::Value& data, tagALARM_BUS_EXPORT_SITE_INFO* info);
    static void ParseBusAbnormal(const DuzADE::Json::Value& data, tagALARM_BUS_ABNORMAL_INFO* info);
    static void ParseBusDoorOpen(const DuzADE::Json::Value& data, tagALARM_VEHICLE_DOOR_OPEN_INFO* info);
    static void ParseBusCurMileage(const DuzADE::Json::Value& data, tagALARM_BUS_CUR_MILEAGE_INFO* info);
    static void ParseBusCurOil(const DuzADE::Json::Value& data, tagALARM_BUS_CUR_OIL_INFO* info);
    static void ParseBusLowOil(const DuzADE::Json::Value& data, tagALARM_BUS_LOW_OIL_INFO* info);
    static void ParseBusCardCheck(const DuzADE::Json::Value& data, tagALARM_PASSENGER_CARD_CHECK* info);
    static void ParseBusOverTime(const DuzADE::Json::Value& data, tagALARM_VEHICLE_STANDING_OVER_TIME_INFO* info);
    static void ParseBusAfterWork(const DuzADE::Json::Value& data, tagALARM_DVRIVE_AFTER_WORK* info);
    static void ParseBusTiredDriveCheck(const DuzADE::Json::Value& data, tagALARM_TIRED_DRIVE_CHECK_INFO* info);
    static void ParseBusStealOil(const DuzADE::Json::Value& data, tagALARM_BUS_STEAL_OIL_INFO* info);

    static int ParseDriverCheckType(const DuzADE::Json::Value& value);
    static int ParseDriverCheckMethod(const DuzADE::Json::Value& value);
    static int ParseBusLineDirection(const DuzADE::Json::Value& value);
    static int ParseBusState(const DuzADE::Json::Value& value);
    static int ParseBusPortType(const DuzADE::Json::Value& value);
    static int ParseBusAbnormalEventType(const DuzADE::Json::Value& value);

private:
    void deliver(const DuzADE::Json::Value& entry);

    unsigned int m_nId = 0;
    unsigned int m_nSession = 0;
    unsigned int m_nObject = 0;
    uint32_t m_dwSize = 0;
    long m_lLoginID = 0;
    long m_lAttachHandle = 0;
    fBusStateCallBack m_cbBusState = nullptr;
    long m_dwUser = 0;
    int m_nProc = 0;
};

class CReqBusDetach : public IPDU {
public:
    CReqBusDetach() = default;
    // `proc`: the number the attach told the device.
    void SetRequestInfo(unsigned int nSession, unsigned int nId, unsigned int nObject, fBusStateCallBack cbBusState,
                        int proc = 1);
    char* Serialize(int& nLen) override;
    int Deserialize(const char* pBuf, int nLen) override;

private:
    unsigned int m_nSession = 0;
    unsigned int m_nId = 0;
    unsigned int m_nObject = 0;
    fBusStateCallBack m_cbBusState = nullptr;
    int m_nProc = 1;
};
