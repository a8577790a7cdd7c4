// One talk-state subscription: the asynchronous channel of the attach, the
// caller's callback and the call id the attach answered. Its address is the
// subscription handle.
#pragma once

#include "intelligent/TalkStateTypes.h"
#include "manager/AsynCallInfo.h"

class CVideoTalkPeerStateAttachInfo : public CAsynCallInfo {
public:
    CVideoTalkPeerStateAttachInfo(afk_device_s* device, unsigned int objectId, fAttachTalkStateCallBack callback,
                                  long long user)
        : CAsynCallInfo(device, objectId), m_cbState(callback), m_dwUser(user)
    {
    }
    bool OnAttachRespond(const char* data, int length) override;
    // Each "client.notifyTalkState" push goes to the callback; anything else is dropped.
    bool OnNotifyRespond(const char* data, int length) override;
    const tagNET_OUT_ATTACH_TALK_STATE& GetOutput() const { return m_stOut; }

private:
    fAttachTalkStateCallBack m_cbState;
    long long m_dwUser;
    tagNET_OUT_ATTACH_TALK_STATE m_stOut{sizeof(tagNET_OUT_ATTACH_TALK_STATE), {}};
};
