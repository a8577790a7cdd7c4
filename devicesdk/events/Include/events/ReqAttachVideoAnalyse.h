// The video-analyse state subscription of one channel: the attach request
// to the channel's "devVideoAnalyse" object, its reply, and every pushed
// "client.notifyVideoChannelState", read into a state record the module
// hands to the subscriber's callback.
#pragma once

#include <cstdint>

#include "manager/Ipdu.h"
#include "devicesdk/AccessControlSdk.h"
#include "devicesdk/CameraStateSdk.h"
#include "devicesdk/IntelligentSdk.h"
#include "devicesdk/PointStateSdk.h"
#include "devicesdk/UavSdk.h"

// Respond type 0 after the attach reply, 1 after a notice; a notice of
// another method fails and leaves both.
class CReqAttachVideoAnalyseState : public IREQ {
public:
    CReqAttachVideoAnalyseState() : IREQ("devVideoAnalyse.attachState") {}
    const tagNET_VIDEOANALYSE_STATE& GetState() const { return m_stuState; }
    static void InterfaceParamConvert(const __NET_IN_ATTACH_VIDEOANALYSE_STATE* src,
                                      __NET_IN_ATTACH_VIDEOANALYSE_STATE* dst);
    static void InterfaceParamConvert(const __NET_OUT_ATTACH_VIDEOANALYSE_STATE* src,
                                      __NET_OUT_ATTACH_VIDEOANALYSE_STATE* dst);

protected:
    bool OnDeserialize(const DuzADE::Json::Value& root) override;

private:
    tagNET_VIDEOANALYSE_STATE m_stuState{};
};
