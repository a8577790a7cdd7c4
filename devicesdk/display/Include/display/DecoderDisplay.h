// What a decoder shows and plays: its video-out windows (a text query of the
// binary protocol), its video channels' states, the silence of audio-matrix
// outputs and the reboot of a network decoding device.
#pragma once

#include <cstdint>
#include <list>
#include <memory>

#include "Jsoncpp/DuzADEJson.h"
#include "manager/Ipdu.h"
#include "devicesdk/SplitWallSdk.h"
#include "rpc/ReqRes.h"

// "Channel:" asked; "VideoOutNum:" then, per output, "BackboardNum:",
// "ScreenNum:" and "Windows:" read, each after the previous one.
class CA4VideoOutWindows : public IPDU {
public:
    ~CA4VideoOutWindows() override;
    void SetRequestInfo(int channel) { m_nChannel = channel; }
    char* Serialize(int& len) override;
    // CLIENT_ERR_BAD_REPLY and no records when a key is missing; records are added one
    // by one, never sized from the count the text claims.
    int Deserialize(const char* text, int len) override;
    const std::list<tagQX_VIDEO_OUT_WINDOW*>& Windows() const { return m_lstWindows; }
    // The records in order into the caller's array (stride: its first
    // element's size), at most its capacity: how many went.
    int CopyTo(tagQX_VIDEO_OUT_WINDOW* windows, int capacity) const;

    static void InterfaceParamConvert(const tagQX_VIDEO_OUT_WINDOW* from, tagQX_VIDEO_OUT_WINDOW* to);

private:
    int m_nChannel = 0;
    std::list<tagQX_VIDEO_OUT_WINDOW*> m_lstWindows;
};

// "decodeManager.getVideoInfo" into the module's output, which it borrows.
class CReqDecodeManager : public IREQ {
public:
    CReqDecodeManager() : IREQ("decodeManager.getVideoInfo") {}
    void SetRequestInfo(const tagReqPublicParam& param, tagNET_OUT_GET_VIDEOINFO* out);

    // "Idle" 1, "Play" 2, "Monitor" 3, "Tour" 4, exactly; any other 0.
    static int ConvertState(const std::string& state);

protected:
    bool OnDeserialize(const DuzADE::Json::Value& root) override;

private:
    tagNET_OUT_GET_VIDEOINFO* m_pOut = nullptr;
};

// The request the extended configuration sends for the video information.
std::unique_ptr<IREQ> MakeVideoInfoRequest(tagNET_OUT_GET_VIDEOINFO& out);

// "enable" and "list": the first four entries, each with its first eight
// outputs.
bool serialize(const tagNET_IN_AUDIO_MATRIX_SILENCE& in, DuzADE::Json::Value& params);
bool deserialize(const DuzADE::Json::Value& params, tagNET_OUT_AUDIO_MATRIX_SILENCE& out);
bool serialize(const tagNET_IN_REBOOT_NET_DECODING_DEV& in, DuzADE::Json::Value& params);
bool deserialize(const DuzADE::Json::Value& params, tagNET_OUT_REBOOT_NET_DECODING_DEV& out);
