// The control requests of a parking entrance controller ("ParkingControl"):
// its object pair, its LED display, its IC-card list and the free-space
// figures on its screens. Each control keeps a copy of its caller's record.
#pragma once

#include <cstdint>

#include "manager/Ipdu.h"
#include "devicesdk/TrafficSdk.h"

// The controller's object, made and destroyed around its requests.
class CReqParkingControlInstance : public IREQ {
public:
    CReqParkingControlInstance() : IREQ("ParkingControl.factory.instance") {}

protected:
    bool OnDeserialize(const DuzADE::Json::Value&) override { return m_nObject != 0; }
};

class CReqParkingControlDestroy : public IREQ {
public:
    CReqParkingControlDestroy() : IREQ("ParkingControl.destroy") {}
};

// A control request over a copy of its caller's record; a reply counts only
// with a true "result".
template <class Param>
class CReqParkingControlCommand : public IREQ {
public:
    void SetRequestInfo(const tagReqPublicParam& param, const Param& in)
    {
        IREQ::SetRequestInfo(param);
        m_in = in;
    }

protected:
    explicit CReqParkingControlCommand(const char* method) : IREQ(method) {}
    bool OnDeserialize(const DuzADE::Json::Value& root) override;

    Param m_in{};
};

class CReqParkingControlSetLED : public CReqParkingControlCommand<tagNET_CTRL_ECK_LED_SET_PARAM> {
public:
    CReqParkingControlSetLED() : CReqParkingControlCommand("ParkingControl.setLED") {}
    static void InterfaceParamConvert(const tagNET_CTRL_ECK_LED_SET_PARAM* from, tagNET_CTRL_ECK_LED_SET_PARAM* to);

protected:
    bool OnSerialize(DuzADE::Json::Value& root) override;
};

class CReqParkingControlImportICCard : public CReqParkingControlCommand<tagNET_CTRL_ECK_IC_CARD_IMPORT_PARAM> {
public:
    CReqParkingControlImportICCard() : CReqParkingControlCommand("ParkingControl.importICCard") {}
    static void InterfaceParamConvert(const tagNET_CTRL_ECK_IC_CARD_IMPORT_PARAM* from,
                                      tagNET_CTRL_ECK_IC_CARD_IMPORT_PARAM* to);

protected:
    bool OnSerialize(DuzADE::Json::Value& root) override;
};

class CReqParkingControlSyncICCard : public CReqParkingControlCommand<tagNET_CTRL_ECK_SYNC_IC_CARD_PARAM> {
public:
    CReqParkingControlSyncICCard() : CReqParkingControlCommand("ParkingControl.syncICCard") {}
    static void InterfaceParamConvert(const tagNET_CTRL_ECK_SYNC_IC_CARD_PARAM* from,
                                      tagNET_CTRL_ECK_SYNC_IC_CARD_PARAM* to);

protected:
    bool OnSerialize(DuzADE::Json::Value& root) override;
};

class CReqParkingControlSetParkInfo : public CReqParkingControlCommand<tagNET_CTRL_ECK_SET_PARK_INFO_PARAM> {
public:
    CReqParkingControlSetParkInfo() : CReqParkingControlCommand("ParkingControl.setParkInfo") {}
    static void InterfaceParamConvert(const tagNET_CTRL_ECK_SET_PARK_INFO_PARAM* from,
                                      tagNET_CTRL_ECK_SET_PARK_INFO_PARAM* to);

protected:
    bool OnSerialize(DuzADE::Json::Value& root) override;
};
