// The "cascade" service of a matrix: its instance, the tree of devices
// below it and the matrices above it. The search itself is
// CReqCascadeSearch, beside the remote-device conversion it shares.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "configreq/ReqCascadeSearch.h"
#include "manager/Ipdu.h"
#include "rpc/ClusterHeatMapRequests.h"
#include "devicesdk/MatrixSdk.h"
#include "devicesdk/StorageSdk.h"

static_assert(sizeof(tagQX_IN_GET_MATRIX_TREE) == 24, "the tree query");

static_assert(sizeof(tagQX_OUT_GET_MATRIX_TREE) == 24, "the tree result");

static_assert(sizeof(tagQX_OUT_GET_SUPERIOR_MATRIX_LIST) == 24, "the superior list");

// One entry of the tree: its depth (0 at the top) and the serial numbers
// from the top down to it, each after a ".".
struct QXCascadeDevice {
    int nLevel = 0;
    std::string strPath;
    QXRemoteDevice stuDevice;
    // Into the caller's record, keeping its own video-input array.
    void CopyTo(tagQX_CASCADE_DEVICE_INFO& caller) const;
};

class CReqCascadeInstance : public CReqFactoryInstance {
public:
    CReqCascadeInstance() : CReqFactoryInstance("cascade.factory.instance") {}
};

class CReqCascadeDestroy : public IREQ {
public:
    CReqCascadeDestroy() : IREQ("cascade.destroy") {}
};

class CReqCascadeGetMatrixTree : public IREQ {
public:
    CReqCascadeGetMatrixTree() : IREQ("cascade.getTree") {}
    void SetRequestInfo(const tagReqPublicParam& param, const tagQX_IN_GET_MATRIX_TREE* in);
    void GetDeviceList(tagQX_OUT_GET_MATRIX_TREE* out) const;
    const std::vector<QXCascadeDevice>& Devices() const { return m_devices; }

    static void InterfaceParamConvert(const tagQX_IN_GET_MATRIX_TREE* from, tagQX_IN_GET_MATRIX_TREE* to);
    static void InterfaceParamConvert(const tagQX_OUT_GET_MATRIX_TREE* from, tagQX_OUT_GET_MATRIX_TREE* to);
    static void InterfaceParamConvert(const tagQX_CASCADE_DEVICE_INFO* from, tagQX_CASCADE_DEVICE_INFO* to);

protected:
    bool OnSerialize(DuzADE::Json::Value& root) override;
    bool OnDeserialize(const DuzADE::Json::Value& root) override;

private:
    void walk(const DuzADE::Json::Value& node, int level, const std::string& path, int depth);

    const tagQX_IN_GET_MATRIX_TREE* m_pIn = nullptr;
    std::vector<QXCascadeDevice> m_devices;
};

class CReqCascadeGetSuperiorList : public IREQ {
public:
    CReqCascadeGetSuperiorList() : IREQ("cascade.getSuperiorList") {}
    void GetDeviceList(tagQX_OUT_GET_SUPERIOR_MATRIX_LIST* out) const;
    const std::vector<QXRemoteDevice>& Devices() const { return m_devices; }

    static void InterfaceParamConvert(const tagQX_IN_GET_SUPERIOR_MATRIX_LIST* from,
                                      tagQX_IN_GET_SUPERIOR_MATRIX_LIST* to);
    static void InterfaceParamConvert(const tagQX_OUT_GET_SUPERIOR_MATRIX_LIST* from,
                                      tagQX_OUT_GET_SUPERIOR_MATRIX_LIST* to);

protected:
    bool OnDeserialize(const DuzADE::Json::Value& root) override;

private:
    std::vector<QXRemoteDevice> m_devices;
};
