// The master-slave group service ("masterSlaveGroup"): the subscription to
// its notifications, and the group operations of the request table (open a
// group, steer its slave to a point, a rectangle or an object, close it)
// with the reader of its capabilities.
#pragma once

#include <cstdint>

#include "Jsoncpp/DuzADEJson.h"
#include "manager/Ipdu.h"
#include "rpc/JsonShapes.h"
#include "rpc/ReqRes.h"
#include "devicesdk/MasterSlaveSdk.h"

class CReqMasterSlaveGroupAttach : public IREQ {
public:
    CReqMasterSlaveGroupAttach() : IREQ("masterSlaveGroup.attach") {}
    void SetGroupID(int group) { m_nGroup = group; }

protected:
    bool OnSerialize(DuzADE::Json::Value& root) override;

private:
    int m_nGroup = 0;
};

class CReqMasterSlaveGroupDetach : public IREQ {
public:
    CReqMasterSlaveGroupDetach() : IREQ("masterSlaveGroup.detach") {}
    void SetSID(unsigned int sid) { m_nSID = sid; }

protected:
    bool OnSerialize(DuzADE::Json::Value& root) override;

private:
    unsigned int m_nSID = 0;
};

static_assert(sizeof(tagNET_MSGROUP_NOTIFY_INFO) == 556, "the exported notification record");

// "client.notifyMasterSlaveObject" into its record. A push of another
// method is taken as it stands and leaves the record zero.
class CReqMasterSlaveGroupNotityObject : public IREQ {
public:
    CReqMasterSlaveGroupNotityObject() : IREQ("client.notifyMasterSlaveObject") {}
    tagNET_MSGROUP_NOTIFY_INFO& Record() { return m_stuInfo; }

protected:
    bool OnDeserialize(const DuzADE::Json::Value& root) override;

private:
    tagNET_MSGROUP_NOTIFY_INFO m_stuInfo{};
};

// Track and close answer nothing but their result; getCaps sends nothing.
template <>
struct reqres_reply<tagNET_OUT_MSGROUP_TRACK_INFO> {
    static constexpr ReplyKind kind = ReplyKind::None;
};
template <>
struct reqres_reply<tagNET_OUT_MSGROUP_CLOSE_INFO> {
    static constexpr ReplyKind kind = ReplyKind::None;
};
template <>
struct reqres_params<tagNET_IN_GET_MASTERSLAVEGROUP_CAPS> {
    static constexpr ParamsKind kind = ParamsKind::None;
};

bool serialize(const tagNET_IN_MSGROUP_OPEN_INFO& in, DuzADE::Json::Value& params);
bool deserialize(const DuzADE::Json::Value& params, tagNET_OUT_MSGROUP_OPEN_INFO& out);
bool serialize(const tagNET_IN_MSGROUP_LOCATE_INFO& in, DuzADE::Json::Value& params);
// False when the reply has no "ptz" array.
bool deserialize(const DuzADE::Json::Value& params, tagNET_OUT_MSGROUP_LOCATE_INTO& out);
bool serialize(const tagNET_IN_MSGROUP_TRACK_INFO& in, DuzADE::Json::Value& params);
bool serialize(const tagNET_IN_MSGROUP_CLOSE_INFO& in, DuzADE::Json::Value& params);
bool serialize(const tagNET_IN_MSGROUP_RECTLOCATE_INFO& in, DuzADE::Json::Value& params);
bool deserialize(const DuzADE::Json::Value& params, tagNET_OUT_MSGROUP_RECTLOCATE_INFO& out);
bool deserialize(const DuzADE::Json::Value& params, tagNET_OUT_GET_MASTERSLAVEGROUP_CAPS& out);
