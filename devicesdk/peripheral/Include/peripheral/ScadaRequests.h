// Requests of a SCADA unit's points: point lists, device information and
// capabilities, points and the device list by id, thresholds and set-points.
// The device itself is addressed (no object). The caller reads a request's
// results from its public members after the exchange.
#pragma once

#include <string>
#include <vector>

#include "manager/Ipdu.h"
#include "peripheral/ScadaStructs.h"

// Size-tolerant copies: a member only when both sizes reach its end.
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

// Every reply fails without a true "result" or without "params".
class CReqSCADA : public IREQ {
public:
    explicit CReqSCADA(const char* method) : IREQ(method) {}

protected:
    bool OnDeserialize(const DuzADE::Json::Value& root) override;
    virtual bool OnParams(const DuzADE::Json::Value& params) = 0;
};

// A query with an input and an output held whole, both zeroed with their
// sizes set.
template <class In, class Out>
class CReqSCADAQuery : public CReqSCADA {
public:
    explicit CReqSCADAQuery(const char* method) : CReqSCADA(method)
    {
        m_stuIn.dwSize = sizeof m_stuIn;
        m_stuOut.dwSize = sizeof m_stuOut;
    }
    void SetRequestInfo(const tagReqPublicParam& param, const In& in)
    {
        IREQ::SetRequestInfo(param);
        InterfaceParamConvert(&in, &m_stuIn);
    }
    In m_stuIn{};
    Out m_stuOut{};
};

class CReqSCADAGetPointList : public CReqSCADAQuery<tagNET_IN_SCADA_POINT_LIST_INFO, tagNET_OUT_SCADA_POINT_LIST_INFO> {
public:
    CReqSCADAGetPointList();

protected:
    bool OnSerialize(DuzADE::Json::Value& root) override;
    bool OnParams(const DuzADE::Json::Value& params) override;
};

class CReqSCADAGetInfo : public CReqSCADAQuery<tagNET_IN_SCADA_INFO, tagNET_OUT_SCADA_INFO> {
public:
    CReqSCADAGetInfo();

protected:
    bool OnSerialize(DuzADE::Json::Value& root) override;
    bool OnParams(const DuzADE::Json::Value& params) override;
};

class CReqSCADAGetCaps : public CReqSCADAQuery<tagNET_IN_SCADA_CAPS, tagNET_OUT_SCADA_CAPS> {
public:
    CReqSCADAGetCaps();

protected:
    bool OnSerialize(DuzADE::Json::Value& root) override;
    bool OnParams(const DuzADE::Json::Value& params) override;
};

// A query by a device id and its point ids: {"condition": {"DeviceId",
// "ID": [...]}}, no "ID" without ids.
class CReqSCADAByIDs : public CReqSCADA {
public:
    explicit CReqSCADAByIDs(const char* method) : CReqSCADA(method) {}

protected:
    bool OnSerialize(DuzADE::Json::Value& root) override;

    std::string m_strDeviceID;
    std::vector<std::string> m_ids;
};

// "SCADA.get": the first 128 ids of a device.
class CReqSCADAGetByID : public CReqSCADAByIDs {
public:
    CReqSCADAGetByID() : CReqSCADAByIDs("SCADA.get") {}
    void SetRequestInfo(const tagReqPublicParam& param, const tagNET_SCADA_INFO_BY_ID& in);
    std::vector<tagNET_SCADA_POINT_BY_ID_INFO> m_lstInfo;

protected:
    bool OnParams(const DuzADE::Json::Value& params) override;
};

class CReqSCADAGetDeviceList : public CReqSCADA {
public:
    CReqSCADAGetDeviceList() : CReqSCADA("SCADA.getDeviceList") {}
    void SetRequestInfo(const tagReqPublicParam& param) { IREQ::SetRequestInfo(param); }
    std::vector<tagNET_SCADA_DEVICE_ID_INFO> m_lstDevices;

protected:
    bool OnParams(const DuzADE::Json::Value& params) override;
};

// "SCADA.getThreshold": the first 1024 ids of a device.
class CReqSCADAGetThreshold : public CReqSCADAByIDs {
public:
    CReqSCADAGetThreshold() : CReqSCADAByIDs("SCADA.getThreshold") {}
    void SetRequestInfo(const tagReqPublicParam& param, const tagNET_IN_SCADA_GET_THRESHOLD& in);
    std::vector<tagNET_SCADA_ID_THRESHOLD_INFO> m_lstThresholds;

protected:
    bool OnParams(const DuzADE::Json::Value& params) override;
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

// The three combined records: the input at byte 4, the output after the
// input (right after the outer size when the outer size does not reach the
// input's end); each part copied only where both outer sizes cover it.
bool InterfaceParamConvert(const tagNET_SCADA_POINT_LIST_INFO* source, tagNET_SCADA_POINT_LIST_INFO* destination);
bool InterfaceParamConvert(const tagNET_SCADA_INFO* source, tagNET_SCADA_INFO* destination);
bool InterfaceParamConvert(const tagNET_SCADA_CAPS* source, tagNET_SCADA_CAPS* destination);
