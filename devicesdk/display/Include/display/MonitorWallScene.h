// A monitor wall's scene read from and written to JSON, and copied between
// the caller's versions: the readers size their arrays from the reply, the
// get-direction copies fill the caller's arrays up to their capacities, the
// set-direction copies pass the caller's arrays on for the writers.
#pragma once

#include "Jsoncpp/DuzADEJson.h"
#include "display/MonitorWallRecords.h"
#include "manager/Ipdu.h"

class CReqMonitorWallGetScene : public IREQ {
public:
    CReqMonitorWallGetScene();
    ~CReqMonitorWallGetScene() override;
    CReqMonitorWallGetScene(const CReqMonitorWallGetScene&) = delete;
    CReqMonitorWallGetScene& operator=(const CReqMonitorWallGetScene&) = delete;
    const tagQX_OUT_MONITORWALL_GET_SCENE& GetResult() const { return m_stuOut; }

    static bool ParseMonitorWallScene(const DuzADE::Json::Value& value, tagQX_MONITORWALL_SCENE& scene);
    static bool ParseMonitorWall(const DuzADE::Json::Value& value, tagQX_MONITORWALL& wall);
    static bool ParseSplitScene(const DuzADE::Json::Value& value, tagQX_SPLIT_SCENE& scene);
    // False for a null source, which stays as it was.
    static bool ParseSplitWndSource(const DuzADE::Json::Value& value, tagQX_SPLIT_WND_SOURCE& source);
    // Free what a reader allocated; safe on a cleared record.
    static void Clear(tagQX_MONITORWALL_SCENE& scene);
    static void Clear(tagQX_MONITORWALL& wall);

    static void InterfaceParamConvert(const tagQX_IN_MONITORWALL_GET_SCENE* from, tagQX_IN_MONITORWALL_GET_SCENE* to);
    static void InterfaceParamConvert(const tagQX_OUT_MONITORWALL_GET_SCENE* from, tagQX_OUT_MONITORWALL_GET_SCENE* to);
    static void InterfaceParamConvert(const tagQX_MONITORWALL_SCENE* from, tagQX_MONITORWALL_SCENE* to);
    static void InterfaceParamConvert(const tagQX_MONITORWALL* from, tagQX_MONITORWALL* to);
    static void InterfaceParamConvert(const tagQX_SPLIT_SCENE* from, tagQX_SPLIT_SCENE* to);
    static void InterfaceParamConvert(const tagQX_MONITORWALL_BLOCK* from, tagQX_MONITORWALL_BLOCK* to);
    static void InterfaceParamConvert(const tagQX_MONITORWALL_OUTPUT* from, tagQX_MONITORWALL_OUTPUT* to);
    static void InterfaceParamConvert(const tagQX_SPLIT_WINDOW* from, tagQX_SPLIT_WINDOW* to);
    static void InterfaceParamConvert(const tagQX_SPLIT_WND_SOURCE* from, tagQX_SPLIT_WND_SOURCE* to);

protected:
    bool OnDeserialize(const DuzADE::Json::Value& root) override;

private:
    tagQX_OUT_MONITORWALL_GET_SCENE m_stuOut;
};

class CReqMonitorWallSetScene : public IREQ {
public:
    CReqMonitorWallSetScene() : IREQ("monitorWall.setScene") {}
    // The scene is borrowed for the call.
    void SetRequestInfo(const tagReqPublicParam& param, const tagQX_MONITORWALL_SCENE* scene);

    // Walks the capacities: a caller lists its blocks and outputs there.
    static bool PacketMonitorWallConfig(DuzADE::Json::Value& value, const tagQX_MONITORWALL& wall);
    static bool PacketBlockScene(DuzADE::Json::Value& value, const tagQX_SPLIT_SCENE& scene);
    static bool PacketMonitorWallScene(DuzADE::Json::Value& value, const tagQX_MONITORWALL_SCENE& scene);

    static void ParamConvert(const tagQX_MONITORWALL_SCENE* from, tagQX_MONITORWALL_SCENE* to);
    static void ParamConvert(const tagQX_MONITORWALL* from, tagQX_MONITORWALL* to);
    static void ParamConvert(const tagQX_MONITORWALL_BLOCK* from, tagQX_MONITORWALL_BLOCK* to);
    static void ParamConvert(const tagQX_SPLIT_SCENE* from, tagQX_SPLIT_SCENE* to);
    static void ParamConvert(const tagQX_IN_MONITORWALL_SET_SCENE* from, tagQX_IN_MONITORWALL_SET_SCENE* to);

protected:
    bool OnSerialize(DuzADE::Json::Value& root) override;

private:
    const tagQX_MONITORWALL_SCENE* m_pScene = nullptr;
};
