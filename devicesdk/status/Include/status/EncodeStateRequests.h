// The encoder's overall state, and the audio formats the audio encoder of a
// remote channel can produce (an instance of "devAudioEncode" for the
// channel and stream, then its "getFormatCaps").
#pragma once

#include <cstdint>

#include "Jsoncpp/DuzADEJson.h"
#include "config/DevStateTypes.h"
#include "manager/Ipdu.h"
#include "devicesdk/ConfigSdk.h"
#include "devicesdk/DeviceSdk.h"
#include "devicesdk/VideoSynopsisSdk.h"

class CReqEncodeGetWholeState : public IREQ {
public:
    CReqEncodeGetWholeState() : IREQ("encode.getWholeState") {}
    int GetWholeState() const { return m_nState; }

protected:
    bool OnDeserialize(const DuzADE::Json::Value& root) override;

private:
    int m_nState = 0;
};

const int kMaxAudioEncodeFormats = 64;

bool serialize(const tagDEV_AUDIO_ENCODE_INSTANCE_INFO& in, DuzADE::Json::Value& params);
bool serialize(const tagNET_IN_GET_REMOTE_CHANNEL_AUDIO_ENCODEINFO& in, DuzADE::Json::Value& params);
bool deserialize(const DuzADE::Json::Value& params, tagNET_OUT_GET_REMOTE_CHANNEL_AUDIO_ENCODEINFO& out);
// The compression, bits, sample rate and packet period of one format; the
// rest of the entry stays as it was.
bool deserialize(const DuzADE::Json::Value& format, QXDEV_TALKDECODE_INFO& out);

// Field by field where both sizes reach.
void InterfaceParamConvert(const tagNET_IN_GET_REMOTE_CHANNEL_AUDIO_ENCODEINFO* source,
                           tagNET_IN_GET_REMOTE_CHANNEL_AUDIO_ENCODEINFO* destination);
void InterfaceParamConvert(const tagNET_OUT_GET_REMOTE_CHANNEL_AUDIO_ENCODEINFO* source,
                           tagNET_OUT_GET_REMOTE_CHANNEL_AUDIO_ENCODEINFO* destination);
