// The matrix module's tables: "MonitorWall" (its composite screens),
// "RemoteChannel" and "RemoteDevice", with the codec of one "RemoteDevice"
// entry that other requests share.
#pragma once

#include <list>
#include <string>

#include "configreq/RemoteDeviceRecords.h"
#include "manager/Ipdu.h"
#include "rpc/MatrixFunMdl.h"

class CReqConfigMonitorWall : public IREQ {
public:
    explicit CReqConfigMonitorWall(bool get);
    // Field by field, each only when both sizes cover it.
    static void InterfaceParamConvert(const tagQX_COMPOSITE_CHANNEL* from, tagQX_COMPOSITE_CHANNEL* to);
    std::list<QXComposite> m_lstComposites;

protected:
    bool OnSerialize(DuzADE::Json::Value& root) override;
    bool OnDeserialize(const DuzADE::Json::Value& root) override;

private:
    bool m_bGet;
};

class CReqConfigRemoteChannel : public IPDU {
public:
    explicit CReqConfigRemoteChannel(bool get) : m_bGet(get) {}
    // `channel` -1 addresses every channel.
    void SetRequestInfo(const tagReqPublicParam& param, int channel)
    {
        m_param = param;
        m_nChannel = channel;
    }
    void SetRemoteChannelList(const std::list<QXRemoteChannel>& list) { m_lstChannels = list; }
    void AddRemoteChannel(const QXRemoteChannel& channel) { m_lstChannels.push_back(channel); }
    char* Serialize(int& len) override;
    int Deserialize(const char* text, int len) override;

    std::list<QXRemoteChannel> m_lstChannels;
    bool m_bResult = false;

private:
    bool m_bGet;
    tagReqPublicParam m_param{};
    int m_nChannel = -1;
};

class CReqConfigRemoteDevice : public IPDU {
public:
    explicit CReqConfigRemoteDevice(bool get) : m_bGet(get) {}
    // A null or empty identifier addresses every device.
    void SetRequestInfo(const tagReqPublicParam& param, const char* deviceID)
    {
        m_param = param;
        m_pszDeviceID = deviceID;
    }
    char* Serialize(int& len) override;
    int Deserialize(const char* text, int len) override;

    // One entry into a record (all but the identifier); false only when the
    // video inputs cannot be allocated.
    static bool ParseRemoteDevice(const DuzADE::Json::Value& entry, QXRemoteDevice& device);
    static bool PacketRemoteDevice(DuzADE::Json::Value& entry, const QXRemoteDevice& device);

    static int ConvertManufactory(const std::string& text);
    static std::string ConvertManufactory(int code);
    static int ConvertHint(const std::string& text);
    static std::string ConvertHint(int hint);

    std::list<QXRemoteDevice> m_lstDevices;
    bool m_bResult = false;

private:
    bool m_bGet;
    tagReqPublicParam m_param{};
    const char* m_pszDeviceID = nullptr;
};
