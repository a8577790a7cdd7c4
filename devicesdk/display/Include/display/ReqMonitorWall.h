// The requests on one monitor wall's object: instance and release, automatic
// adjustment of a composite screen, background colours, the attribute
// capabilities of an output, the collection tour with its status and
// notifications, and the two wall-manager requests on a wall's name.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "display/MonitorWallRecords.h"
#include "manager/Ipdu.h"
#include "rpc/ClusterHeatMapRequests.h"
#include "devicesdk/MatrixSdk.h"

const int kStatusGroups = 64;
static_assert(sizeof(tagNET_MONITORWALL_STATUS_INFO::szGroups) ==
                  sizeof(tagNET_MONITORWALL_STATUS_INFO::szGroups[0][0]) * kStatusGroups * 64,
              "tagNET_MONITORWALL_STATUS_INFO::szGroups holds kStatusGroups x 64");

class CReqMonitorWallIntance : public CReqFactoryInstance {
public:
    CReqMonitorWallIntance() : CReqFactoryInstance("monitorWall.factory.instance") {}
    void SetRequestInfo(const tagReqPublicParam& param, unsigned int monitorWall);

protected:
    bool OnSerialize(DuzADE::Json::Value& root) override;

private:
    unsigned int m_nMonitorWall = 0xFFFFFFFF;
};
class CReqMonitorWallDestroy : public IREQ {
public:
    CReqMonitorWallDestroy() : IREQ("monitorWall.destroy") {}
};

// No text without a composite id and outputs.
class CReqMonitorWallAutoAdjust : public IREQ {
public:
    CReqMonitorWallAutoAdjust() : IREQ("monitorWall.autoAdjust") {}
    void SetRequestInfo(const tagReqPublicParam& param, const tagQX_IN_MONITORWALL_AUTO_ADJUST& in);

protected:
    bool OnSerialize(DuzADE::Json::Value& root) override;

private:
    tagQX_IN_MONITORWALL_AUTO_ADJUST m_stuIn{};
};

class CReqMonitorWallGetBackgroundColor : public IREQ {
public:
    CReqMonitorWallGetBackgroundColor() : IREQ("monitorWall.getBackgroundColor") {}
    const tagNET_OUT_MW_GET_BACKGROUDND_COLOR& GetResult() const { return m_stuOut; }

protected:
    bool OnDeserialize(const DuzADE::Json::Value& root) override;

private:
    tagNET_OUT_MW_GET_BACKGROUDND_COLOR m_stuOut{};
};

class CReqMonitorWallSetBackgroundColor : public IREQ {
public:
    CReqMonitorWallSetBackgroundColor() : IREQ("monitorWall.setBackgroundColor") {}
    void SetRequestInfo(const tagReqPublicParam& param, const tagNET_IN_MW_SET_BACKGROUD_COLOR& in);

protected:
    bool OnSerialize(DuzADE::Json::Value& root) override;

private:
    tagNET_IN_MW_SET_BACKGROUD_COLOR m_stuIn{};
};

class CReqMonitorWallGetAttrCaps : public IREQ {
public:
    CReqMonitorWallGetAttrCaps() : IREQ("monitorWall.getAttributeCaps") {}
    // The id is borrowed for the call; none or an empty one sends nothing.
    void SetRequestInfo(const tagReqPublicParam& param, const char* compositeID, int output);
    const tagQX_OUTPUT_ATTRIBUTE_CAPS& GetCaps() const { return m_stuCaps; }

protected:
    bool OnSerialize(DuzADE::Json::Value& root) override;
    bool OnDeserialize(const DuzADE::Json::Value& root) override;

private:
    const char* m_pszCompositeID = nullptr;
    int m_nOutput = 0;
    tagQX_OUTPUT_ATTRIBUTE_CAPS m_stuCaps{};
};

// Writes its own envelope, "object" always.
class CReqMonitorWallCtrlCollectionTour : public IREQ {
public:
    CReqMonitorWallCtrlCollectionTour() : IREQ("monitorWall.controlCollectionTour") {}
    void SetRequestInfo(const tagReqPublicParam& param, int action);
    char* Serialize(int& len) override;
    int Deserialize(const char* text, int len) override;

private:
    int m_nAction = 0;
};

// Writes its own envelope, "object" always; owns the status it read.
class CReqMonitorWallGetStatus : public IREQ {
public:
    CReqMonitorWallGetStatus() : IREQ("monitorWall.getStatus") {}
    char* Serialize(int& len) override;
    int Deserialize(const char* text, int len) override;
    // Null until a reply was read.
    const tagNET_OUT_MONITORWALL_GET_STATUS* GetResult() const { return m_pOut.get(); }

private:
    std::unique_ptr<tagNET_OUT_MONITORWALL_GET_STATUS> m_pOut;
};

// "proc": the request's own session.
class CReqMonitorWallAttachTour : public IREQ {
public:
    CReqMonitorWallAttachTour() : IREQ("monitorWall.attachTour") {}

protected:
    bool OnSerialize(DuzADE::Json::Value& root) override;
};
class CReqMonitorWallDetachTour : public IREQ {
public:
    CReqMonitorWallDetachTour() : IREQ("monitorWall.detachTour") {}

protected:
    bool OnSerialize(DuzADE::Json::Value& root) override;
};

// A pushed tour status; the record lives until the next push or the parser.
class CReqMonitorWallNotifyTourStatus : public IREQ {
public:
    CReqMonitorWallNotifyTourStatus() : IREQ("client.notifyTourStatus") {}
    ~CReqMonitorWallNotifyTourStatus() override;
    tagNET_WM_TOUR_STATUS_INFO* GetInfo() { return m_pInfo.get(); }

protected:
    bool OnDeserialize(const DuzADE::Json::Value& root) override;

private:
    void release();
    std::unique_ptr<tagNET_WM_TOUR_STATUS_INFO> m_pInfo;
};

class CReqMonitorWallIsNameExist : public IREQ {
public:
    CReqMonitorWallIsNameExist() : IREQ("monitorWallManager.isNameExist") {}
    void SetRequestInfo(const tagReqPublicParam& param, const char* name);
    bool Exists() const { return m_bExist; }

protected:
    bool OnSerialize(DuzADE::Json::Value& root) override;
    bool OnDeserialize(const DuzADE::Json::Value& root) override;

private:
    std::string m_strName;
    bool m_bExist = false;
};

class CReqMonitorWallReName : public IREQ {
public:
    CReqMonitorWallReName() : IREQ("monitorWallManager.rename") {}
    void SetRequestInfo(const tagReqPublicParam& param, const char* newName, unsigned int monitorWall);

protected:
    bool OnSerialize(DuzADE::Json::Value& root) override;

private:
    std::string m_strNewName;
    unsigned int m_nMonitorWall = 0;
};
