// Requests of a SCADA unit's points: point lists, device information and
// capabilities, points and the device list by id, thresholds and set-points.
// The device itself is addressed (no object). The caller reads a request's
// results from its public members after the exchange.
#pragma once

#include <string>
#include <vector>

#include "manager/Ipdu.h"
#include "peripheral/ScadaStructs.h"

// Every reply fails without a true "result" or without "params".
class CReqSCADA : public IREQ {
public:
    explicit CReqSCADA(const char* method) : IREQ(method) {}

protected:
    bool OnDeserialize(const DuzADE::Json::Value& root) override;
    virtual bool OnParams(const DuzADE::Json::Value& params) = 0;
};

class CReqSCADAGetPointList : public CReqSCADA {
public:
    CReqSCADAGetPointList();
    void SetRequestInfo(const tagReqPublicParam& param, const tagNET_IN_SCADA_POINT_LIST_INFO& in);
    tagNET_IN_SCADA_POINT_LIST_INFO m_stuIn{};
    tagNET_OUT_SCADA_POINT_LIST_INFO m_stuOut{};

protected:
    bool OnSerialize(DuzADE::Json::Value& root) override;
    bool OnParams(const DuzADE::Json::Value& params) override;
};

class CReqSCADAGetInfo : public CReqSCADA {
public:
    CReqSCADAGetInfo();
    void SetRequestInfo(const tagReqPublicParam& param, const tagNET_IN_SCADA_INFO& in);
    tagNET_IN_SCADA_INFO m_stuIn{};
    tagNET_OUT_SCADA_INFO m_stuOut{};

protected:
    bool OnSerialize(DuzADE::Json::Value& root) override;
    bool OnParams(const DuzADE::Json::Value& params) override;
};

class CReqSCADAGetCaps : public CReqSCADA {
public:
    CReqSCADAGetCaps();
    void SetRequestInfo(const tagReqPublicParam& param, const tagNET_IN_SCADA_CAPS& in);
    tagNET_IN_SCADA_CAPS m_stuIn{};
    tagNET_OUT_SCADA_CAPS m_stuOut{};

protected:
    bool OnSerialize(DuzADE::Json::Value& root) override;
    bool OnParams(const DuzADE::Json::Value& params) override;
};

// "SCADA.get": the first 128 ids of a device.
class CReqSCADAGetByID : public CReqSCADA {
public:
    CReqSCADAGetByID() : CReqSCADA("SCADA.get") {}
    void SetRequestInfo(const tagReqPublicParam& param, const tagNET_SCADA_INFO_BY_ID& in);
    std::vector<tagNET_SCADA_POINT_BY_ID_INFO> m_lstInfo;

protected:
    bool OnSerialize(DuzADE::Json::Value& root) override;
    bool OnParams(const DuzADE::Json::Value& params) override;

private:
    std::string m_strDeviceID;
    std::vector<std::string> m_ids;
};

class CReqSCADAGetDeviceList : public CReqSCADA {
public:
    CReqSCADAGetDeviceList() : CReqSCADA("SCADA.getDeviceList") {}
    void SetRequestInfo(const tagReqPublicParam& param) { IREQ::SetRequestInfo(param); }
    std::vector<tagNET_SCADA_DEVICE_ID_INFO> m_lstDevices;

protected:
    bool OnParams(const DuzADE::Json::Value& params) override;
};

// The input is kept whole: its ids are many.
class CReqSCADAGetThreshold : public CReqSCADA {
public:
    CReqSCADAGetThreshold() : CReqSCADA("SCADA.getThreshold") {}
    void SetRequestInfo(const tagReqPublicParam& param, const tagNET_IN_SCADA_GET_THRESHOLD& in);
    std::vector<tagNET_SCADA_ID_THRESHOLD_INFO> m_lstThresholds;

protected:
    bool OnSerialize(DuzADE::Json::Value& root) override;
    bool OnParams(const DuzADE::Json::Value& params) override;

private:
    std::string m_strDeviceID;
    std::vector<std::string> m_ids;
};

// Succeeded and failed ids of the two set requests ("params"."state").
class CReqSCADASetResult : public CReqSCADA {
public:
    explicit CReqSCADASetResult(const char* method) : CReqSCADA(method) {}
    std::vector<std::string> m_lstSuccess;
    std::vector<std::string> m_lstFail;

protected:
    bool OnParams(const DuzADE::Json::Value& params) override;

    std::string m_strDeviceID;
};

class CReqSCADASetThreshold : public CReqSCADASetResult {
public:
    CReqSCADASetThreshold() : CReqSCADASetResult("SCADA.setThreshold") {}
    void SetRequestInfo(const tagReqPublicParam& param, const char* szDeviceID);
    void AddThreshold(const tagNET_SCADA_ID_THRESHOLD_INFO& threshold) { m_lstThresholds.push_back(threshold); }

protected:
    bool OnSerialize(DuzADE::Json::Value& root) override;

private:
    std::vector<tagNET_SCADA_ID_THRESHOLD_INFO> m_lstThresholds;
};

class CReqSCADASetByID : public CReqSCADASetResult {
public:
    CReqSCADASetByID() : CReqSCADASetResult("SCADA.set") {}
    void SetRequestInfo(const tagReqPublicParam& param, const char* szDeviceID);
    void AddPointInfo(const tagNET_SCADA_POINT_SET_INFO& point) { m_lstPoints.push_back(point); }

protected:
    bool OnSerialize(DuzADE::Json::Value& root) override;

private:
    std::vector<tagNET_SCADA_POINT_SET_INFO> m_lstPoints;
};

// The point type of "SCADA.get" and "SCADA.getThreshold" texts, without
// regard to case: "YC" 2, "YX" 3, "YT" 4, "YK" 5, anything else 0.
int ScadaPointTypeOf(const char* text);

bool InterfaceParamConvert(const tagNET_IN_SCADA_POINT_LIST_INFO* source, tagNET_IN_SCADA_POINT_LIST_INFO* destination);
bool InterfaceParamConvert(const tagNET_SCADA_POINT_LIST* source, tagNET_SCADA_POINT_LIST* destination);
bool InterfaceParamConvert(const tagNET_OUT_SCADA_POINT_LIST_INFO* source, tagNET_OUT_SCADA_POINT_LIST_INFO* destination);
bool InterfaceParamConvert(const tagNET_IN_SCADA_INFO* source, tagNET_IN_SCADA_INFO* destination);
bool InterfaceParamConvert(const tagNET_SCADA_POINT_INFO* source, tagNET_SCADA_POINT_INFO* destination);
bool InterfaceParamConvert(const tagNET_OUT_SCADA_INFO* source, tagNET_OUT_SCADA_INFO* destination);
bool InterfaceParamConvert(const tagNET_IN_SCADA_CAPS* source, tagNET_IN_SCADA_CAPS* destination);
bool InterfaceParamConvert(const tagNET_OUT_SCADA_CAPS_ITEM* source, tagNET_OUT_SCADA_CAPS_ITEM* destination);
bool InterfaceParamConvert(const tagNET_OUT_SCADA_CAPS* source, tagNET_OUT_SCADA_CAPS* destination);
bool InterfaceParamConvert(const tagNET_SCADA_POINT_BY_ID_INFO* source, tagNET_SCADA_POINT_BY_ID_INFO* destination);
bool InterfaceParamConvert(const tagNET_SCADA_ID_THRESHOLD_INFO* source, tagNET_SCADA_ID_THRESHOLD_INFO* destination);
bool InterfaceParamConvert(const tagNET_SCADA_POINT_SET_INFO* source, tagNET_SCADA_POINT_SET_INFO* destination);
bool InterfaceParamConvert(const tagNET_OUT_SCADA_SET_THRESHOLD* source, tagNET_OUT_SCADA_SET_THRESHOLD* destination);
bool InterfaceParamConvert(const tagNET_OUT_SCADA_POINT_SET_INFO_LIST* source,
                           tagNET_OUT_SCADA_POINT_SET_INFO_LIST* destination);

// The three combined records: the input at byte 4, the output after the
// input (right after the outer size when the outer size does not reach the
// input's end); each part copied only where both outer sizes cover it.
bool InterfaceParamConvert(const tagNET_SCADA_POINT_LIST_INFO* source, tagNET_SCADA_POINT_LIST_INFO* destination);
bool InterfaceParamConvert(const tagNET_SCADA_INFO* source, tagNET_SCADA_INFO* destination);
bool InterfaceParamConvert(const tagNET_SCADA_CAPS* source, tagNET_SCADA_CAPS* destination);
