// Area scans of a PTZ camera ("PtzFunc" requests): set a scan's limit,
// delete it, list which scans are valid, start and stop one. The channel
// and scan index travel in "params"; the requests go to no object.
#pragma once

#include "media/PtzRequests.h"

class CReqPtzControlAreaScan_Set : public CPtzResultReq {
public:
    CReqPtzControlAreaScan_Set() : CPtzResultReq("PtzFunc.setAreaScanLimit") {}
    void SetRequestInfo(const tagReqPublicParam& param, tagPTZ_CONTROL_SET_AREA_SCAN_LIMIT in);
    static void InterfaceParamConvert(const tagPTZ_CONTROL_SET_AREA_SCAN_LIMIT* source,
                                      tagPTZ_CONTROL_SET_AREA_SCAN_LIMIT* target);

protected:
    bool OnSerialize(DuzADE::Json::Value& root) override;

private:
    tagPTZ_CONTROL_SET_AREA_SCAN_LIMIT m_in = {};
};

class CReqPtzControlAreaScan_Del : public CPtzResultReq {
public:
    CReqPtzControlAreaScan_Del() : CPtzResultReq("PtzFunc.deleteAreaScan") {}
    void SetRequestInfo(const tagReqPublicParam& param, tagPTZ_CONTROL_DEL_AREA_SCAN in);
    static void InterfaceParamConvert(const tagPTZ_CONTROL_DEL_AREA_SCAN* source, tagPTZ_CONTROL_DEL_AREA_SCAN* target);

protected:
    bool OnSerialize(DuzADE::Json::Value& root) override;

private:
    tagPTZ_CONTROL_DEL_AREA_SCAN m_in = {};
};

class CReqPtzControlAreaScan_Get : public IREQ {
public:
    CReqPtzControlAreaScan_Get();
    void SetRequestInfo(const tagReqPublicParam& param, tagPTZ_CONTROL_GET_AREA_SCAN_IN in);
    const tagPTZ_CONTROL_GET_AREA_SCAN_OUT& GetOutput() const { return m_out; }
    static void InterfaceParamConvert(const tagPTZ_CONTROL_GET_AREA_SCAN_IN* source,
                                      tagPTZ_CONTROL_GET_AREA_SCAN_IN* target);
    // The number of entries, and the entry array only when both sizes hold all of it.
    static void InterfaceParamConvert(const tagPTZ_CONTROL_GET_AREA_SCAN_OUT* source,
                                      tagPTZ_CONTROL_GET_AREA_SCAN_OUT* target);

protected:
    bool OnSerialize(DuzADE::Json::Value& root) override;
    bool OnDeserialize(const DuzADE::Json::Value& root) override;

private:
    tagPTZ_CONTROL_GET_AREA_SCAN_IN m_in = {};
    tagPTZ_CONTROL_GET_AREA_SCAN_OUT m_out = {};
};

class CReqPtzControlAreaScan_Start : public CPtzResultReq {
public:
    CReqPtzControlAreaScan_Start() : CPtzResultReq("PtzFunc.startAreaScan") {}
    void SetRequestInfo(const tagReqPublicParam& param, tagPTZ_CONTROL_START_AREA_SCAN in);
    static void InterfaceParamConvert(const tagPTZ_CONTROL_START_AREA_SCAN* source,
                                      tagPTZ_CONTROL_START_AREA_SCAN* target);

protected:
    bool OnSerialize(DuzADE::Json::Value& root) override;

private:
    tagPTZ_CONTROL_START_AREA_SCAN m_in = {};
};

class CReqPtzControlAreaScan_Stop : public CPtzResultReq {
public:
    CReqPtzControlAreaScan_Stop() : CPtzResultReq("PtzFunc.stopAreaScan") {}
    void SetRequestInfo(const tagReqPublicParam& param, tagPTZ_CONTROL_STOP_AREA_SCAN in);
    static void InterfaceParamConvert(const tagPTZ_CONTROL_STOP_AREA_SCAN* source,
                                      tagPTZ_CONTROL_STOP_AREA_SCAN* target);

protected:
    bool OnSerialize(DuzADE::Json::Value& root) override;

private:
    tagPTZ_CONTROL_STOP_AREA_SCAN m_in = {};
};
