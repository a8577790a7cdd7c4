// The requests on a split screen as a whole: its instance and release,
// capabilities, mode and group count, work mode, decoder policy, push port
// and audio output, with the caller's structures and their copies.
#pragma once

#include <cstdint>
#include <string>

#include "display/OwnEnvelopeRequest.h"
#include "display/SplitModeNames.h"
#include "manager/Ipdu.h"
#include "rpc/ClusterHeatMapRequests.h"
#include "devicesdk/AccessControlSdk.h"
#include "devicesdk/DecoderSdk.h"
#include "devicesdk/SplitWallSdk.h"

const int kSplitCapsModes = 64;
const int kSplitCapsInputs = 256;
static_assert(sizeof(tagQX_SPLIT_CAPS::emSplitMode) == sizeof(tagQX_SPLIT_MODE) * kSplitCapsModes &&
                  sizeof(tagQX_SPLIT_CAPS::emPIPSplitMode) == sizeof(tagQX_SPLIT_MODE) * kSplitCapsModes &&
                  sizeof(tagQX_SPLIT_CAPS::emBootMode) == sizeof(tagQX_SPLIT_MODE) * kSplitCapsModes,
              "tagQX_SPLIT_CAPS's mode lists hold kSplitCapsModes");
static_assert(sizeof(tagQX_SPLIT_CAPS::nInputChannels) == sizeof(int) * kSplitCapsInputs,
              "tagQX_SPLIT_CAPS::nInputChannels holds kSplitCapsInputs");

// "split.factory.instance" by channel, or "split.factory.instanceByCompositeID".
class CReqSplitInstance : public CReqFactoryInstance {
public:
    explicit CReqSplitInstance(int channel);
    // The id is copied.
    explicit CReqSplitInstance(const char* compositeID);

protected:
    bool OnSerialize(DuzADE::Json::Value& root) override;

private:
    int m_nChannel = 0;
    std::string m_strCompositeID;
    bool m_bComposite = false;
};

class CReqSplitDestroy : public COwnEnvelopeRequest {
public:
    CReqSplitDestroy() : COwnEnvelopeRequest("split.destroy") {}
    bool GetResult() const { return m_bResult; }
    int Deserialize(const char* text, int len) override;

private:
    bool m_bResult = false;
};

class CReqSplitConfig : public IREQ {
public:
    CReqSplitConfig() : IREQ("split.config") {}
    void SetRequestInfo(const tagReqPublicParam& param, const tagNET_IN_SPLIT_SET_WORK_MODE& in);
    // 1 "Local", 2 "Replay", any other the empty text.
    static std::string WorkModeTransfEm2Str(tagNET_SPLIT_WORK_MODE mode);
    static void InterfaceParamConvert(const tagNET_IN_SPLIT_SET_WORK_MODE* from, tagNET_IN_SPLIT_SET_WORK_MODE* to);

protected:
    bool OnSerialize(DuzADE::Json::Value& root) override;

private:
    tagNET_SPLIT_WORK_MODE m_emMode{};
};

class CReqSplitGetCaps : public COwnEnvelopeRequest {
public:
    CReqSplitGetCaps();
    const tagQX_SPLIT_CAPS& GetCaps() const { return m_stuCaps; }
    // Each array whole when both sizes cover it.
    static void InterfaceParamConvert(const tagQX_SPLIT_CAPS* from, tagQX_SPLIT_CAPS* to);

protected:
    int ReadReply(const DuzADE::Json::Value& root) override;

private:
    tagQX_SPLIT_CAPS m_stuCaps;
};

class CReqSplitSetMode : public COwnEnvelopeRequest {
public:
    CReqSplitSetMode() : COwnEnvelopeRequest("split.setMode") {}
    void SetRequestInfo(const tagReqPublicParam& param, const tagQX_SPLIT_MODE_INFO& mode);
    bool GetResult() const { return m_bResult; }
    int Deserialize(const char* text, int len) override;
    static void InterfaceParamConvert(const tagQX_SPLIT_MODE_INFO* from, tagQX_SPLIT_MODE_INFO* to);

protected:
    void WriteParams(DuzADE::Json::Value& params) override;

private:
    tagQX_SPLIT_MODE m_emMode = static_cast<tagQX_SPLIT_MODE>(1);
    int m_nGroup = 0;
    unsigned int m_dwDisplayType = 1;
    bool m_bResult = false;
};

class CReqSplitGroupCount : public COwnEnvelopeRequest {
public:
    CReqSplitGroupCount() : COwnEnvelopeRequest("split.getGroupCount") {}
    void SetRequestInfo(const tagReqPublicParam& param, tagQX_SPLIT_MODE mode);
    int GetCount() const { return m_nCount; }

protected:
    void WriteParams(DuzADE::Json::Value& params) override;
    int ReadReply(const DuzADE::Json::Value& root) override;

private:
    tagQX_SPLIT_MODE m_emMode = static_cast<tagQX_SPLIT_MODE>(1);
    int m_nCount = 0;
};

// A request about one window: "params" start with "window".
class CReqSplitWindowRequest : public IREQ {
public:
    using IREQ::IREQ;
    void SetRequestInfo(const tagReqPublicParam& param, int window);

protected:
    bool OnSerialize(DuzADE::Json::Value& root) override;
    int m_nWindow = 0;
};

class CReqSplitGetDecoderPolicy : public CReqSplitWindowRequest {
public:
    CReqSplitGetDecoderPolicy() : CReqSplitWindowRequest("split.getDecoderPolicy") {}
    int GetPolicy() const { return m_nPolicy; }
    static void InterfaceParamConvert(const tagQX_IN_GET_DEC_POLICY* from, tagQX_IN_GET_DEC_POLICY* to);
    static void InterfaceParamConvert(const tagQX_OUT_GET_DEC_POLICY* from, tagQX_OUT_GET_DEC_POLICY* to);

protected:
    bool OnDeserialize(const DuzADE::Json::Value& root) override;

private:
    int m_nPolicy = 0;
};

class CReqSplitSetDecoderPolicy : public CReqSplitWindowRequest {
public:
    CReqSplitSetDecoderPolicy() : CReqSplitWindowRequest("split.setDecoderPolicy") {}
    void SetRequestInfo(const tagReqPublicParam& param, int window, int policy);
    static void InterfaceParamConvert(const tagQX_IN_SET_DEC_POLICY* from, tagQX_IN_SET_DEC_POLICY* to);

protected:
    bool OnSerialize(DuzADE::Json::Value& root) override;

private:
    int m_nPolicy = 0;
};

class CReqSplitGetPushInfo : public CReqSplitWindowRequest {
public:
    CReqSplitGetPushInfo() : CReqSplitWindowRequest("split.getPushInfo") {}
    int GetPort() const { return m_nPort; }

protected:
    bool OnDeserialize(const DuzADE::Json::Value& root) override;

private:
    int m_nPort = 0;
};

// "split.getAudioOutput": one window heard.
class CReqSplitGetAudioOutput : public IREQ {
public:
    CReqSplitGetAudioOutput() : CReqSplitGetAudioOutput("split.getAudioOutput") {}
    ~CReqSplitGetAudioOutput() override;
    CReqSplitGetAudioOutput(const CReqSplitGetAudioOutput&) = delete;
    CReqSplitGetAudioOutput& operator=(const CReqSplitGetAudioOutput&) = delete;
    const tagQX_OUT_GET_AUDIO_OUTPUT& GetResult() const { return m_stuOut; }

    // Frees the structure's own list, zeroing its capacity and count.
    static void Clear(tagQX_OUT_GET_AUDIO_OUTPUT& out);
    // The six names exactly; 0 for any other.
    static QX_AUDIO_OUTPUT_MODE ConvertAudioOutputMode(const std::string& name);
    // "Auto" outside the table.
    static std::string ConvertAudioOutputMode(QX_AUDIO_OUTPUT_MODE mode);
    static void InterfaceParamConvert(const tagQX_IN_GET_AUDIO_OUTPUT* from, tagQX_IN_GET_AUDIO_OUTPUT* to);
    // Mode and window; the list into the caller's, never past the smaller
    // of the two capacities. The caller's pointer and capacity stay.
    static void InterfaceParamConvertEx(const tagQX_OUT_GET_AUDIO_OUTPUT* from, tagQX_OUT_GET_AUDIO_OUTPUT* to);

protected:
    explicit CReqSplitGetAudioOutput(const char* method);
    // Frees the earlier list; mode and window read.
    void Restart(const DuzADE::Json::Value& params);
    bool OnDeserialize(const DuzADE::Json::Value& root) override;
    tagQX_OUT_GET_AUDIO_OUTPUT m_stuOut{};
};

// "split.getAudioOutputEx": a list of windows.
class CReqSplitGetAudioOutputEx : public CReqSplitGetAudioOutput {
public:
    CReqSplitGetAudioOutputEx() : CReqSplitGetAudioOutput("split.getAudioOutputEx") {}

protected:
    bool OnDeserialize(const DuzADE::Json::Value& root) override;
};

class CReqSplitSetAudioOutput : public IREQ {
public:
    CReqSplitSetAudioOutput() : IREQ("split.setAudioOutput") {}
    void SetRequestInfo(const tagReqPublicParam& param, const tagQX_IN_SET_AUDIO_OUTPUT& in);
    static void InterfaceParamConvert(const tagQX_IN_SET_AUDIO_OUTPUT* from, tagQX_IN_SET_AUDIO_OUTPUT* to);

protected:
    bool OnSerialize(DuzADE::Json::Value& root) override;

private:
    tagQX_IN_SET_AUDIO_OUTPUT m_stuIn{};
};
