// The screens of one monitor wall: display modes, power and its weekly
// schedule, screen control parameters, attributes, back light, the TV
// information switches and the display signal.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "display/MonitorWallRecords.h"
#include "display/OwnEnvelopeRequest.h"
#include "rpc/JsonValueTables.h"
#include "devicesdk/AccessControlSdk.h"
#include "devicesdk/MatrixSdk.h"
#include "devicesdk/StorageSdk.h"

const int kScreenResolutions = 64;
const int kScreenCodes = 256;
const int kScreenPortGroups = 256;
const int kScreenPorts = 16;

static_assert(sizeof(tagNET_SCREEN_PORT_GROUP::stuPorts) ==
                  sizeof(tagNET_SCREEN_PORT_GROUP::stuPorts[0]) * kScreenPorts,
              "tagNET_SCREEN_PORT_GROUP::stuPorts holds kScreenPorts");
static_assert(sizeof(tagNET_WM_SCRN_CTRL_PARAM::nResolutions) ==
                  sizeof(tagNET_WM_SCRN_CTRL_PARAM::nResolutions[0]) * kScreenResolutions,
              "tagNET_WM_SCRN_CTRL_PARAM::nResolutions holds kScreenResolutions");
static_assert(sizeof(tagNET_WM_SCRN_CTRL_PARAM::szScreenCodes) ==
                  sizeof(tagNET_WM_SCRN_CTRL_PARAM::szScreenCodes[0][0]) * kScreenCodes * 16,
              "tagNET_WM_SCRN_CTRL_PARAM::szScreenCodes holds kScreenCodes x 16");
static_assert(sizeof(tagNET_WM_SCRN_CTRL_PARAM::stuPortGroups) ==
                  sizeof(tagNET_WM_SCRN_CTRL_PARAM::stuPortGroups[0]) * kScreenPortGroups,
              "tagNET_WM_SCRN_CTRL_PARAM::stuPortGroups holds kScreenPortGroups");

class CReqMonitorWallGetDispMode : public COwnEnvelopeRequest {
public:
    CReqMonitorWallGetDispMode() : COwnEnvelopeRequest("monitorWall.getDisplayMode") {}
    ~CReqMonitorWallGetDispMode() override;
    CReqMonitorWallGetDispMode(const CReqMonitorWallGetDispMode&) = delete;
    CReqMonitorWallGetDispMode& operator=(const CReqMonitorWallGetDispMode&) = delete;
    void SetRequestInfo(const tagReqPublicParam& param, const tagQX_IN_WM_GET_DISPLAY_MODE& in);
    // Into the caller's blocks and their mode arrays, each up to its capacity.
    void GetDisplayMode(tagQX_OUT_WM_GET_DISPLAY_MODE& out) const;

    static void InterfaceParamConvert(const tagQX_IN_WM_GET_DISPLAY_MODE* from, tagQX_IN_WM_GET_DISPLAY_MODE* to);
    static void InterfaceParamConvert(const tagQX_OUT_WM_GET_DISPLAY_MODE* from, tagQX_OUT_WM_GET_DISPLAY_MODE* to);
    static void InterfaceParamConvert(const tagQX_BLOCK_DISPLAY_MODE* from, tagQX_BLOCK_DISPLAY_MODE* to);
protected:
    void WriteParams(DuzADE::Json::Value& params) override;
    int ReadReply(const DuzADE::Json::Value& root) override;

private:
    void release();
    tagQX_IN_WM_GET_DISPLAY_MODE m_stuIn{};
    tagQX_OUT_WM_GET_DISPLAY_MODE m_stuOut{};
};

class CReqMonitorWallSetDispMode : public COwnEnvelopeRequest {
public:
    CReqMonitorWallSetDispMode() : COwnEnvelopeRequest("monitorWall.setDisplayMode") {}
    void SetRequestInfo(const tagReqPublicParam& param, const tagQX_IN_WM_SET_DISPLAY_MODE& in);
    // "Standard" 0, "Highlight" 1, "Saving" 2, exactly; any other 0 (and
    // back: outside 0..2 "Standard").
    static int ConvertDisplayModeToInt(const std::string& mode);
    static std::string ConvertDisplayModeToString(int mode);

    static void InterfaceParamConvert(const tagQX_IN_WM_SET_DISPLAY_MODE* from, tagQX_IN_WM_SET_DISPLAY_MODE* to);
protected:
    void WriteParams(DuzADE::Json::Value& params) override;

private:
    tagQX_IN_WM_SET_DISPLAY_MODE m_stuIn{};
};

// "monitorWall.powerOn" or "monitorWall.powerOff" for one output of a block.
class CReqMonitorWallPower : public COwnEnvelopeRequest {
public:
    using COwnEnvelopeRequest::COwnEnvelopeRequest;
    void SetRequestInfo(const tagReqPublicParam& param, const char* blockID, int output);

    static void InterfaceParamConvert(const tagQX_IN_WM_POWER_CTRL* from, tagQX_IN_WM_POWER_CTRL* to);
protected:
    void WriteParams(DuzADE::Json::Value& params) override;

private:
    const char* m_pszBlockID = nullptr;
    int m_nOutput = -1;
};
class CReqMonitorWallPowerOn : public CReqMonitorWallPower {
public:
    CReqMonitorWallPowerOn() : CReqMonitorWallPower("monitorWall.powerOn") {}
};
class CReqMonitorWallPowerOff : public CReqMonitorWallPower {
public:
    CReqMonitorWallPowerOff() : CReqMonitorWallPower("monitorWall.powerOff") {}
};

class CReqMonitorWallGetPowerSchedule : public IREQ {
public:
    CReqMonitorWallGetPowerSchedule() : IREQ("monitorWall.getPowerSchedule") {}
    void SetRequestInfo(const tagReqPublicParam& param, const char* blockID);
    const tagNET_OUT_MW_GET_POWER_SCHEDULE& GetResult() const { return m_stuOut; }

    static void InterfaceParamConvert(const tagNET_IN_WM_GET_POWER_SCHEDULE* from, tagNET_IN_WM_GET_POWER_SCHEDULE* to);
    // The whole table, only when both sides hold it.
    static void InterfaceParamConvert(const tagNET_OUT_MW_GET_POWER_SCHEDULE* from,
                                      tagNET_OUT_MW_GET_POWER_SCHEDULE* to);
protected:
    bool OnSerialize(DuzADE::Json::Value& root) override;
    bool OnDeserialize(const DuzADE::Json::Value& root) override;

private:
    std::string m_strBlockID;
    tagNET_OUT_MW_GET_POWER_SCHEDULE m_stuOut{};
};

class CReqMonitorWallSetPowerSchedule : public IREQ {
public:
    CReqMonitorWallSetPowerSchedule() : IREQ("monitorWall.setPowerSchedule") {}
    void SetRequestInfo(const tagReqPublicParam& param, const tagNET_IN_MW_SET_POWER_SCHEDULE& in);

    static void InterfaceParamConvert(const tagNET_IN_MW_SET_POWER_SCHEDULE* from, tagNET_IN_MW_SET_POWER_SCHEDULE* to);
protected:
    bool OnSerialize(DuzADE::Json::Value& root) override;

private:
    tagNET_IN_MW_SET_POWER_SCHEDULE m_stuIn{};
};

class CReqMonitorWallGetScreenControlParams : public IREQ {
public:
    CReqMonitorWallGetScreenControlParams();
    void SetRequestInfo(const tagReqPublicParam& param, const char* blockID);
    // Null when it could not be had.
    const tagNET_OUT_MW_GET_SCRN_CTRL_PARAM* GetResult() const { return m_pOut.get(); }

    static void InterfaceParamConvert(const tagNET_IN_MW_GET_SCRN_CTRL_PARAM* from,
                                      tagNET_IN_MW_GET_SCRN_CTRL_PARAM* to);
    static void InterfaceParamConvert(const tagNET_OUT_MW_GET_SCRN_CTRL_PARAM* from,
                                      tagNET_OUT_MW_GET_SCRN_CTRL_PARAM* to);
    // The groups and ports each side at its first element's stride, only
    // when both hold all 256 groups.
    static void InterfaceParamConvert(const tagNET_WM_SCRN_CTRL_PARAM* from, tagNET_WM_SCRN_CTRL_PARAM* to);
    static void InterfaceParamConvert(const tagNET_SCREEN_PORT_GROUP* from, tagNET_SCREEN_PORT_GROUP* to);
    static void InterfaceParamConvert(const tagNET_SCREEN_PORT_INFO* from, tagNET_SCREEN_PORT_INFO* to);
protected:
    bool OnSerialize(DuzADE::Json::Value& root) override;
    bool OnDeserialize(const DuzADE::Json::Value& root) override;

private:
    std::string m_strBlockID;
    std::unique_ptr<tagNET_OUT_MW_GET_SCRN_CTRL_PARAM> m_pOut;
};

// The counts are the caller's: the lists are cut to their arrays (64
// resolutions, 256 codes, 256 groups of 16 ports).
class CReqMonitorWallSetScreenControlParams : public IREQ {
public:
    CReqMonitorWallSetScreenControlParams();
    void SetRequestInfo(const tagReqPublicParam& param, const tagNET_IN_MW_SET_SCRN_CTRL_PARAM& in);

    static void InterfaceParamConvert(const tagNET_IN_MW_SET_SCRN_CTRL_PARAM* from,
                                      tagNET_IN_MW_SET_SCRN_CTRL_PARAM* to);
protected:
    bool OnSerialize(DuzADE::Json::Value& root) override;

private:
    std::unique_ptr<tagNET_IN_MW_SET_SCRN_CTRL_PARAM> m_pIn;
};

class CReqMonitorWallSetAttribute : public IREQ {
public:
    CReqMonitorWallSetAttribute() : IREQ("monitorWall.setAttribute") {}
    void SetRequestInfo(const tagReqPublicParam& param, const tagQX_IN_MONITORWALL_SET_ATTR& in);
    // Outside 0..4 "Video".
    static std::string ConvertAttrType(int type);
    // The bit number of a one-bit value; -1 (as unsigned) otherwise.
    static unsigned int Log2(uint32_t value);

    static void InterfaceParamConvert(const tagQX_IN_MONITORWALL_SET_ATTR* from, tagQX_IN_MONITORWALL_SET_ATTR* to);
protected:
    bool OnSerialize(DuzADE::Json::Value& root) override;

private:
    tagQX_IN_MONITORWALL_SET_ATTR m_stuIn{};
};

class CReqMonitorWallSetBackLight : public IREQ {
public:
    CReqMonitorWallSetBackLight() : IREQ("monitorWall.setBackLight") {}
    void SetRequestInfo(const tagReqPublicParam& param, const tagQX_IN_MONITORWALL_SET_BACK_LIGHT& in);

    static void InterfaceParamConvert(const tagQX_IN_MONITORWALL_SET_BACK_LIGHT* from,
                                      tagQX_IN_MONITORWALL_SET_BACK_LIGHT* to);
protected:
    bool OnSerialize(DuzADE::Json::Value& root) override;

private:
    tagQX_IN_MONITORWALL_SET_BACK_LIGHT m_stuIn{};
};

class CReqMonitorWallSetTVInfo : public IREQ {
public:
    CReqMonitorWallSetTVInfo() : IREQ("monitorWall.setTvInfo") {}
    void SetRequestInfo(const tagReqPublicParam& param, const tagNET_CTRL_MONITORWALL_TVINFO& in);

    static void InterfaceParamConvert(const tagNET_CTRL_MONITORWALL_TVINFO* from, tagNET_CTRL_MONITORWALL_TVINFO* to);
protected:
    bool OnSerialize(DuzADE::Json::Value& root) override;

private:
    tagNET_CTRL_MONITORWALL_TVINFO m_stuIn{};
};

class CReqMonitorWallGetTVInfo : public IREQ {
public:
    CReqMonitorWallGetTVInfo() : IREQ("monitorWall.getTvInfo") {}
    const tagNET_CTRL_MONITORWALL_TVINFO& GetRespone() const { return m_stuOut; }

protected:
    bool OnDeserialize(const DuzADE::Json::Value& root) override;

private:
    tagNET_CTRL_MONITORWALL_TVINFO m_stuOut{};
};

class CReqMonitorWallSwitchDisplaySignal : public IREQ {
public:
    CReqMonitorWallSwitchDisplaySignal() : IREQ("monitorWall.switchDisplaySignalType") {}
    void SetRequestInfo(const tagReqPublicParam& param, const tagNET_IN_MW_SWITCH_DISPLAY_SIGNAL& in);

    static void InterfaceParamConvert(const tagNET_IN_MW_SWITCH_DISPLAY_SIGNAL* from,
                                      tagNET_IN_MW_SWITCH_DISPLAY_SIGNAL* to);
protected:
    bool OnSerialize(DuzADE::Json::Value& root) override;

private:
    tagNET_IN_MW_SWITCH_DISPLAY_SIGNAL m_stuIn{};
};

class CManager;
class CMatrixFunMdl;

// One screen switched on or off on the wall's object, made and released
// around it: CLIENT_ERR_NOT_OFFERED when the device does not list the method.
int MonitorWallPowerCtrl(CManager& manager, CMatrixFunMdl& matrix, long login, const tagQX_IN_WM_POWER_CTRL* in,
                         int waitTime);
// One request on the object of wall `monitorWall`, released without waiting.
int CallOnMonitorWall(CManager& manager, long login, int monitorWall, IREQ& request, int waitTime);
