// Requests of a device's "speak" service: the talk channel the client
// streams audio over, playing the device's own audio files (by path or by a
// phrase list) and the upkeep of its file set, with the "CustomAudio"
// configuration from below. Playing a file to chosen outputs
// ("speak.selectPlay") is the record module's own request.
#pragma once

#include <cstdint>
#include <string>

#include "Jsoncpp/DuzADEJson.h"
#include "manager/Ipdu.h"
#include "rpc/CustomAudioConfig.h"
#include "status/InstanceRequest.h"
#include "media/Talk.h"
#include "media/record/RecordInfoTypes.h"
#include "devicesdk/TalkSdk.h"

enum tagNET_PLAYAUDIO_TYPE {
    NET_PLAYAUDIO_TYPE_UNKNOWN = 0,
    NET_PLAYAUDIO_TYPE_PHRASE = 1,
    NET_PLAYAUDIO_TYPE_FILE = 2,
    NET_PLAYAUDIO_TYPE_PLATENUMBER = 3,
    NET_PLAYAUDIO_TYPE_MONEY = 4,
    NET_PLAYAUDIO_TYPE_DATE = 5,
    NET_PLAYAUDIO_TYPE_TIME = 6,
    NET_PLAYAUDIO_TYPE_EMPTY = 7,
};

enum tagNET_EM_SPEAK_FILE_ACTION { NET_EM_SPEAK_FILE_ACTION_UPDATE = 0, NET_EM_SPEAK_FILE_ACTION_ADD = 1,
                                   NET_EM_SPEAK_FILE_ACTION_DEL = 2 };

// The compression names of the talk channel's audio, by index; 0 when a
// name is not among them (compared exactly).
int SpeakCompressionIndex(const std::string& name);

class CReqStartChannel : public IREQ {
public:
    CReqStartChannel();
    void SetRequestInfo(const tagReqPublicParam& param, const tagNET_IN_START_CHANNEL_INFO& in);
    const tagNET_OUT_START_CHANNEL_INFO& GetOutput() const { return m_out; }

protected:
    bool OnSerialize(DuzADE::Json::Value& root) override;
    bool OnDeserialize(const DuzADE::Json::Value& root) override;

private:
    tagNET_IN_START_CHANNEL_INFO m_in{};
    tagNET_OUT_START_CHANNEL_INFO m_out{};
};

// One block of audio: the bytes travel as the packet's binary part.
class CReqTalkChannelSendData : public IREQ {
public:
    CReqTalkChannelSendData() : IREQ("speak.sendChannel") {}
    void SetRequestInfo(const tagReqPublicParam& param, int token);

protected:
    bool OnSerialize(DuzADE::Json::Value& root) override;

private:
    int m_nToken = 0;
};

class CReqStopTalkChannel : public IREQ {
public:
    CReqStopTalkChannel() : IREQ("speak.stopChannel") {}
    void SetRequestInfo(const tagReqPublicParam& param, int token);

protected:
    bool OnSerialize(DuzADE::Json::Value& root) override;

private:
    int m_nToken = 0;
};

class CReqSpeakInstance : public CReqServiceInstance {
public:
    CReqSpeakInstance() : CReqServiceInstance("speak.factory.instance") {}
};

class CReqSpeakDestroy : public IREQ {
public:
    CReqSpeakDestroy() : IREQ("speak.destroy") {}
};

// The play replies' status text: "OK" when the reply has none.
class CReqSpeakPlayStatus : public IREQ {
public:
    const char* GetStatus() const { return m_szStatus; }

protected:
    explicit CReqSpeakPlayStatus(const char* method) : IREQ(method) {}
    bool OnDeserialize(const DuzADE::Json::Value& root) override;

private:
    char m_szStatus[128] = {};
};

class CReqSpeakStartPlay : public CReqSpeakPlayStatus {
public:
    CReqSpeakStartPlay() : CReqSpeakPlayStatus("speak.startPlay") {}
    void SetRequestInfo(const tagReqPublicParam& param, const char* path);

protected:
    bool OnSerialize(DuzADE::Json::Value& root) override;

private:
    char m_szPath[260] = {};
};

class CReqSpeakStartPlayEx : public CReqSpeakPlayStatus {
public:
    CReqSpeakStartPlayEx() : CReqSpeakPlayStatus("speak.startPlayEx") {}
    void SetRequestInfo(const tagReqPublicParam& param, const tagNET_CTRL_START_PLAYAUDIOEX& in);
    static const char* TransAudioType2Str(int type);

protected:
    bool OnSerialize(DuzADE::Json::Value& root) override;

private:
    tagNET_CTRL_START_PLAYAUDIOEX m_in{};
};

class CReqSpeakStopPlay : public IREQ {
public:
    // A non-zero flag stops a phrase-list play ("speak.stopPlayEx").
    explicit CReqSpeakStopPlay(int extended = 0) : IREQ(extended ? "speak.stopPlayEx" : "speak.stopPlay") {}
};

class CReqSpeakUpdateFiles : public IREQ {
public:
    CReqSpeakUpdateFiles();
    void SetRequestInfo(const tagReqPublicParam& param, const tagNET_CTRL_UPDATE_FILES& in);
    static const char* ConvertSpeakFileActionToStr(int action);

protected:
    bool OnSerialize(DuzADE::Json::Value& root) override;

private:
    tagNET_CTRL_UPDATE_FILES m_in{};
};

// The size-versioned copies.
bool InterfaceParamConvert(const tagNET_IN_START_CHANNEL_INFO* source, tagNET_IN_START_CHANNEL_INFO* destination);
bool InterfaceParamConvert(const tagNET_OUT_START_CHANNEL_INFO* source, tagNET_OUT_START_CHANNEL_INFO* destination);
bool InterfaceParamConvert(const tagNET_CTRL_START_PLAYAUDIO* source, tagNET_CTRL_START_PLAYAUDIO* destination);
bool InterfaceParamConvert(const tagNET_CTRL_PLAYAUDIO_INFO* source, tagNET_CTRL_PLAYAUDIO_INFO* destination);
bool InterfaceParamConvert(const tagNET_CTRL_START_PLAYAUDIOEX* source, tagNET_CTRL_START_PLAYAUDIOEX* destination);
bool InterfaceParamConvert(const tagNET_IN_PLAY_AUDIO_FILE* source, tagNET_IN_PLAY_AUDIO_FILE* destination);
bool InterfaceParamConvert(const tagNET_OUT_PLAY_FILE_STREAM* source, tagNET_OUT_PLAY_FILE_STREAM* destination);
bool InterfaceParamConvert(const tagNET_SPEAK_FILE_INFO* source, tagNET_SPEAK_FILE_INFO* destination);
bool InterfaceParamConvert(const tagNET_CTRL_UPDATE_FILES* source, tagNET_CTRL_UPDATE_FILES* destination);
