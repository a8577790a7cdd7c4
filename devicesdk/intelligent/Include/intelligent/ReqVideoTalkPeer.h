// The requests of a device's "VideoTalkPeer" service: the per-channel
// instance, its destruction, the state attach and detach, and the parser of
// the state pushes the attach brings.
#pragma once

#include "intelligent/TalkStateTypes.h"
#include "manager/Ipdu.h"

class CReqVideoTalkPeerInstance : public IREQ {
public:
    CReqVideoTalkPeerInstance() : IREQ("VideoTalkPeer.factory.instance") {}
    void SetChannel(int channel) { m_nChannel = channel; }

protected:
    bool OnSerialize(DuzADE::Json::Value& root) override;
    // The object id, read as unsigned, must not be 0.
    bool OnDeserialize(const DuzADE::Json::Value& root) override;

private:
    int m_nChannel = 0;
};

class CReqVideoTalkPeerDestroy : public IREQ {
public:
    CReqVideoTalkPeerDestroy() : IREQ("VideoTalkPeer.destroy") {}
};

class CReqVideoTalkPeerStateAttach : public IREQ {
public:
    CReqVideoTalkPeerStateAttach() : IREQ("VideoTalkPeer.attachState") {}
    // 0 once "result" is true (the call id kept); CLIENT_ERR_BAD_REPLY otherwise.
    int Deserialize(const char* text, int len) override;
    const tagNET_OUT_ATTACH_TALK_STATE& GetOutput() const { return m_stOut; }

    static void InterfaceParamConvert(const tagNET_IN_ATTACH_TALK_STATE* from, tagNET_IN_ATTACH_TALK_STATE* to);
    static void InterfaceParamConvert(const tagNET_OUT_ATTACH_TALK_STATE* from, tagNET_OUT_ATTACH_TALK_STATE* to);

private:
    tagNET_OUT_ATTACH_TALK_STATE m_stOut{sizeof(tagNET_OUT_ATTACH_TALK_STATE), {}};
};

class CReqVideoTalkPeerStateDetach : public IREQ {
public:
    CReqVideoTalkPeerStateDetach() : IREQ("VideoTalkPeer.detachState") {}

protected:
    // "proc" is the session the attach ran under.
    bool OnSerialize(DuzADE::Json::Value& root) override;
};

class CReqVideoTalkPeerStateNotify : public IREQ {
public:
    CReqVideoTalkPeerStateNotify() : IREQ("client.notifyTalkState") {}
    tagNET_TALK_STATE& GetState() { return m_stState; }

protected:
    bool OnDeserialize(const DuzADE::Json::Value& root) override;

private:
    tagNET_TALK_STATE m_stState{};
};
