// The caller's form of a remote device with its video inputs, the
// conversion between it and the SDK's own record, and "cascade.search": the
// devices a matrix reaches through its cascade.
#pragma once

#include <cstdint>
#include <vector>

#include "configreq/RemoteDeviceRecords.h"
#include "manager/Ipdu.h"
#include "devicesdk/AccessControlSdk.h"
#include "devicesdk/MatrixSdk.h"
#include "devicesdk/StorageSdk.h"

static_assert(sizeof(tagQX_VIDEO_INPUTS) == 4888, "the caller's video-input record");

static_assert(sizeof(tagQX_REMOTE_DEVICE) == 584, "the caller's remote-device record");

static_assert(sizeof(tagQX_OUT_MATRIX_SEARCH) == 24, "the search result");

class CReqCascadeSearch : public IREQ {
public:
    CReqCascadeSearch() : IREQ("cascade.search") {}
    // The input is the caller's, kept until serialised; without one no text
    // is made.
    void SetRequestInfo(const tagReqPublicParam& param, const tagQX_IN_MATIRX_SEARCH* in);
    // At most the capacity, into the caller's array at the stride of its
    // first element; nothing without an array or capacity.
    void GetDeviceList(tagQX_OUT_MATRIX_SEARCH& out) const;
    const std::vector<QXRemoteDevice>& Devices() const { return m_devices; }

    // The first min(capacity, list) records of the caller's array at the
    // stride of its first element, each keeping its own video-input array;
    // the number filled.
    static int FillCallerDevices(const std::vector<QXRemoteDevice>& devices, tagQX_REMOTE_DEVICE* first, int capacity);
    // Every element of a "devices" list, null ones skipped or read as empty.
    static void ReadDevices(const DuzADE::Json::Value& list, bool skipNull, std::vector<QXRemoteDevice>& devices);

    // Fills the caller's record; its video-input array (the caller's, at the
    // stride of its first element) receives at most its capacity.
    static void CopyRemoteDevice(const QXRemoteDevice& from, tagQX_REMOTE_DEVICE& to);
    // Rebuilds the SDK's record from the caller's; the record owns the
    // video-input array it allocates, and keeps none when that fails.
    static void CopyRemoteDevice(const tagQX_REMOTE_DEVICE& from, QXRemoteDevice& to);

    static void InterfaceParamConvert(const tagQX_VIDEO_INPUTS* from, tagQX_VIDEO_INPUTS* to);
    static void InterfaceParamConvert(const tagQX_REMOTE_DEVICE* from, tagQX_REMOTE_DEVICE* to);
    static void InterfaceParamConvert(const tagQX_IN_SEARCH_CONDITON* from, tagQX_IN_SEARCH_CONDITON* to);
    static void InterfaceParamConvert(const tagQX_IN_MATIRX_SEARCH* from, tagQX_IN_MATIRX_SEARCH* to);
    static void InterfaceParamConvert(const tagQX_OUT_MATRIX_SEARCH* from, tagQX_OUT_MATRIX_SEARCH* to);

protected:
    bool OnSerialize(DuzADE::Json::Value& root) override;
    // The list is replaced only by a reply whose "result" is true.
    bool OnDeserialize(const DuzADE::Json::Value& root) override;

private:
    const tagQX_IN_MATIRX_SEARCH* m_pIn = nullptr;
    std::vector<QXRemoteDevice> m_devices;
};
