// A split window's recording players: "split.getPlayer" gives a window's
// player object, the "player.*" requests search, play and read it.
#pragma once

#include "configreq/ReqCascadeSearch.h"
#include "manager/Ipdu.h"
#include "rpc/JsonTime.h"
#include "devicesdk/MatrixSdk.h"
#include "devicesdk/StorageSdk.h"
#include "devicesdk/SplitWallSdk.h"

using tagNET_IN_PLAYER_START = tagNET_IN_PLAYER_CLOSE;
using tagNET_IN_PLAYER_STOP = tagNET_IN_PLAYER_CLOSE;
using tagNET_IN_PLAYER_GET_STATE = tagNET_IN_PLAYER_CLOSE;
using tagNET_IN_PLAYER_GET_TIME = tagNET_IN_PLAYER_CLOSE;
using tagNET_IN_PLAYER_GET_SPEED = tagNET_IN_PLAYER_CLOSE;
using tagNET_IN_PLAYER_GET_VOLUME = tagNET_IN_PLAYER_CLOSE;
using tagNET_IN_PLAYER_GET_PLAYLIST_TS = tagNET_IN_PLAYER_CLOSE;

const int kMaxPlaylistGroups = 256;

class CReqSplitGetPlayer : public IREQ {
public:
    CReqSplitGetPlayer() : IREQ("split.getPlayer") {}
    void SetRequestInfo(const tagReqPublicParam& param, const tagNET_IN_SPLIT_GET_PLAYER& in);
    const tagNET_OUT_SPLIT_GET_PLAYER& GetResult() const { return m_stuOut; }
    // 1 "fileListPlayer", 2 "filePlayer", anything else the empty text.
    static std::string PlayerTypeTransfEm2Str(int type);
    static void InterfaceParamConvert(const tagNET_IN_SPLIT_GET_PLAYER* from, tagNET_IN_SPLIT_GET_PLAYER* to);
    static void InterfaceParamConvert(const tagNET_OUT_SPLIT_GET_PLAYER* from, tagNET_OUT_SPLIT_GET_PLAYER* to);

protected:
    bool OnSerialize(DuzADE::Json::Value& root) override;
    bool OnDeserialize(const DuzADE::Json::Value& root) override;

private:
    tagNET_IN_SPLIT_GET_PLAYER m_stuIn{};
    tagNET_OUT_SPLIT_GET_PLAYER m_stuOut{};
};

// A player request holding its own copy of the input; "params" null unless
// the request writes some. The reply's "result" decides.
template <class In>
class CPlayerOperate : public IREQ {
public:
    explicit CPlayerOperate(const char* method) : IREQ(method) { m_stuIn.dwSize = sizeof m_stuIn; }
    void SetRequestInfo(const tagReqPublicParam& param, const In& in)
    {
        IREQ::SetRequestInfo(param);
        m_stuIn = in;
    }
    // Field by field while both sizes reach the field's end.
    static void InterfaceParamConvert(const In* from, In* to);

protected:
    bool OnSerialize(DuzADE::Json::Value& root) override;
    bool OnDeserialize(const DuzADE::Json::Value& root) override;
    In m_stuIn{};
};

// A reading player request: its result filled from a true reply.
template <class In, class Out>
class CPlayerRead : public CPlayerOperate<In> {
public:
    explicit CPlayerRead(const char* method) : CPlayerOperate<In>(method) { m_stuOut.dwSize = sizeof m_stuOut; }
    const Out& GetResult() const { return m_stuOut; }
    using CPlayerOperate<In>::InterfaceParamConvert;
    static void InterfaceParamConvert(const Out* from, Out* to);

protected:
    bool OnDeserialize(const DuzADE::Json::Value& root) override;
    virtual void Read(const DuzADE::Json::Value& params) = 0;
    Out m_stuOut{};
};

#define PLAYER_OPERATE(name, method, In)                                                                          \
    class name : public CPlayerOperate<In> {                                                                       \
    public:                                                                                                        \
        name() : CPlayerOperate<In>(method) {}                                                                     \
    }
PLAYER_OPERATE(CReqSplitPlayerOperateClose, "player.close", tagNET_IN_PLAYER_CLOSE);
PLAYER_OPERATE(CReqSplitPlayerOperateStart, "player.start", tagNET_IN_PLAYER_START);
PLAYER_OPERATE(CReqSplitPlayerOperateStop, "player.stop", tagNET_IN_PLAYER_STOP);
PLAYER_OPERATE(CReqSplitPlayerOperatePause, "player.pause", tagNET_IN_PLAYER_PAUSE);
PLAYER_OPERATE(CReqSplitPlayerOperateResume, "player.resume", tagNET_IN_PLAYER_PAUSE);
#undef PLAYER_OPERATE

class CReqSplitPlayerOperateOpen : public CPlayerOperate<tagNET_IN_PLAYER_OPEN> {
public:
    CReqSplitPlayerOperateOpen() : CPlayerOperate("player.open") {}
    // 1 "Main", 2-4 "Extra1"-"Extra3", anything else the empty text.
    static std::string StreamTypeTransfEm2Str(int type);
    // The nested search and remote device by their own copies; the members
    // after each move with that record's own size on each side.
    static void InterfaceParamConvert(const tagNET_IN_PLAYER_OPEN* from, tagNET_IN_PLAYER_OPEN* to);
    static void InterfaceParamConvert(const tagNET_PLAYER_OPEN_CONDITION* from, tagNET_PLAYER_OPEN_CONDITION* to);

protected:
    bool OnSerialize(DuzADE::Json::Value& root) override;
};

class CReqSplitPlayerOperateSeekTime : public CPlayerOperate<tagNET_IN_PLAYER_SEEK_TIME> {
public:
    CReqSplitPlayerOperateSeekTime() : CPlayerOperate("player.seekTime") {}

protected:
    bool OnSerialize(DuzADE::Json::Value& root) override;
};

class CReqSplitPlayerOperateStepFrame : public CPlayerOperate<tagNET_IN_PLAYER_STEP_FRAME> {
public:
    CReqSplitPlayerOperateStepFrame() : CPlayerOperate("player.stepFrame") {}

protected:
    bool OnSerialize(DuzADE::Json::Value& root) override;
};

class CReqSplitPlayerOperateSetSpeed : public CPlayerOperate<tagNET_IN_PLAYER_SET_SPEED> {
public:
    CReqSplitPlayerOperateSetSpeed() : CPlayerOperate("player.setSpeed") {}

protected:
    bool OnSerialize(DuzADE::Json::Value& root) override;
};

class CReqSplitPlayerOperateSetVolume : public CPlayerOperate<tagNET_IN_PLAYER_SET_VOLUME> {
public:
    CReqSplitPlayerOperateSetVolume() : CPlayerOperate("player.setVolume") {}

protected:
    bool OnSerialize(DuzADE::Json::Value& root) override;
};

class CReqSplitPlayerOperateGetState : public CPlayerRead<tagNET_IN_PLAYER_GET_STATE, tagNET_OUT_PLAYER_GET_STATE> {
public:
    CReqSplitPlayerOperateGetState() : CPlayerRead("player.getState") {}
    // "Error" 1 .. "Closed" 6 (exactly); anything else 0.
    static int StateTransfStr2Em(const std::string& state);

protected:
    void Read(const DuzADE::Json::Value& params) override;
};

class CReqSplitPlayerOperateGetTime : public CPlayerRead<tagNET_IN_PLAYER_GET_TIME, tagNET_OUT_PLAYER_GET_TIME> {
public:
    CReqSplitPlayerOperateGetTime() : CPlayerRead("player.getTime") {}

protected:
    void Read(const DuzADE::Json::Value& params) override;
};

class CReqSplitPlayerOperateGetSpeed : public CPlayerRead<tagNET_IN_PLAYER_GET_SPEED, tagNET_OUT_PLAYER_GET_SPEED> {
public:
    CReqSplitPlayerOperateGetSpeed() : CPlayerRead("player.getSpeed") {}

protected:
    void Read(const DuzADE::Json::Value& params) override;
};

class CReqSplitPlayerOperateGetVolume
    : public CPlayerRead<tagNET_IN_PLAYER_GET_VOLUME, tagNET_OUT_PLAYER_GET_VOLUME> {
public:
    CReqSplitPlayerOperateGetVolume() : CPlayerRead("player.getVolume") {}

protected:
    void Read(const DuzADE::Json::Value& params) override;
};

// Fills the caller's items, at most its `nMaxCount`.
class CReqSplitPlayerOperateGetPlayList
    : public CPlayerRead<tagNET_IN_PLAYER_GET_PLAYLIST, tagNET_OUT_PLAYER_GET_PLAYLIST> {
public:
    CReqSplitPlayerOperateGetPlayList() : CPlayerRead("player.getPlaylist") {}
    void SetRequestInfo(const tagReqPublicParam& param, const tagNET_IN_PLAYER_GET_PLAYLIST& in,
                        const tagNET_OUT_PLAYER_GET_PLAYLIST& out);
    // "Private" 100, "Onvif" 2 (exactly); anything else 148.
    static int ProtocolTransfStr2Em(const std::string& protocol);

protected:
    bool OnSerialize(DuzADE::Json::Value& root) override;
    void Read(const DuzADE::Json::Value& params) override;
};

// Fills at most 256 groups, each into the caller's sections up to the
// group's `nMaxCount`.
class CReqSplitPlayerOperateGetPlayListTS
    : public CPlayerRead<tagNET_IN_PLAYER_GET_PLAYLIST_TS, tagNET_OUT_PLAYER_GET_PLAYLIST_TS> {
public:
    CReqSplitPlayerOperateGetPlayListTS() : CPlayerRead("player.getPlaylistTimeSection") {}
    void SetRequestInfo(const tagReqPublicParam& param, const tagNET_OUT_PLAYER_GET_PLAYLIST_TS& out);
    // "enable hh:mm:ss-hh:mm:ss": true when all seven numbers were read.
    static bool GetJsonTimeSection(const char* text, tagQX_TSECT& section);
    // The count, and the 256 groups only when both sides hold all of them
    // at their first group's size.
    static void InterfaceParamConvert(const tagNET_OUT_PLAYER_GET_PLAYLIST_TS* from,
                                      tagNET_OUT_PLAYER_GET_PLAYLIST_TS* to);
    static void InterfaceParamConvert(const tagNET_PLAYLIST_TIMESECTION* from, tagNET_PLAYLIST_TIMESECTION* to);

protected:
    void Read(const DuzADE::Json::Value& params) override;
};

// Pause 1 sends "player.pause", any other value "player.resume".
bool PlayerPauses(const tagNET_IN_PLAYER_PAUSE& in);
