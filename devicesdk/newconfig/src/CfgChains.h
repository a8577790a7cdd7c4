// The handlers of the typed configurations: per operate type, which
// protocol the device is asked by, which configuration routes are tried in
// which order, and what the caller's restart value receives. The chains ask
// and call through `CfgChainPeer`, so one table serves every handler.
#pragma once

#include <cstdint>

#include "devicesdk/ConfigSdk.h"

enum class CfgRoute {
    VideoWidget,
    EncodeByF6,
    CaptureCfg,
    SnapEnableCfg,
    Encode,
    VideoOSDCfg,
    JsonInfo,
    VideoInOptionsJson,
    VideoInOptionsBin,
    VideoInColor,
    JsonInfoByF5,
    IndexJson,
};

// "ConfigVideoWidget", ...: the name the failure line gives.
const char* CfgRouteName(CfgRoute route);
// The JSON routes report the device's restart indication; the binary ones
// take no restart pointer.
bool CfgRouteTakesRestart(CfgRoute route);

// One handler call: the caller's arguments and the row's operate type.
struct CfgCall {
    long login;
    int channel;
    tagNET_EM_CFG_OPERATE_TYPE type;
    void* array;
    unsigned int count;
    unsigned int direction; // 0 read, 1 write
    int waitTime;
    int* restart; // the caller's, writes only; may be null
};

// What a chain asks of the device and the routes it calls.
class CfgChainPeer {
public:
    virtual ~CfgChainPeer() = default;
    // 2 JSON-RPC, 1 the older text protocol, 0 the legacy binary
    // configuration, other values not supported.
    virtual int Protocol(long login, unsigned int direction, const char* name, int waitTime) = 0;
    // After a failed JSON route: may an older protocol be tried?
    virtual bool TryOlder(long login, int error) = 0;
    virtual bool F5Config(long login, const char* name) = 0;
    virtual int CameraAttribute(long login, unsigned int* hasAttr, int waitTime) = 0;
    virtual int DeviceType(long login) = 0;
    virtual int Route(CfgRoute route, const CfgCall& call, int* restart) = 0;
};

enum class CfgChain {
    OsdTitle,   // JSON, then a legacy route when every blend allows it
    JsonOnly,   // one JSON route
    EncodeG,    // JSON, binary capture, text protocol
    EncodeH,    // JSON, text protocol
    EncodeJ,    // JSON, binary capture
    EncodeK,    // JSON, snapshot switches and capture, text protocol
    EncodeL,    // no JSON route: binary capture
    TitleM,     // channel title by device type, binary options
    VideoInP,   // by camera attributes, JSON only
    VideoInQ,   // by camera attributes, then binary options
    ColourR,    // colour: JSON (twice without camera attributes), binary, text
    Secure,     // the credential configurations
};

// What the caller's restart value receives on a write.
enum class CfgRestart {
    Passed,    // set to 0, then handed to the JSON routes
    Handed,    // handed to the JSON routes as it is
    Zeroed,    // set to 0, no route gets it
    Untouched, // neither written nor handed on
};

// Which field of each structure is checked before anything is sent.
enum class CfgCheck {
    None,
    BlendType,      // emOsdBlendType after dwSize
    FormatType,     // emFormatType after dwSize
    AudioFormatType // emFormatType after dwSize and bAudioEnable
};

struct CfgChainRow {
    tagNET_EM_CFG_OPERATE_TYPE type;
    CfgChain chain;
    const char* name;      // the configuration the protocol question names;
                           // null: the operate type's name in the name table
    const char* otherName; // without camera attributes (chains P and Q)
    CfgRoute route;        // the JSON route (OsdTitle: its legacy route)
    CfgRestart restart;
    CfgCheck check;
    unsigned int flags;
    bool hasSet;
};

// Row flags.
const unsigned int kCfgSilent = 1;          // no log when the device does not take it
const unsigned int kCfgPreviewBlend = 2;    // blend 6 also allows the legacy route
const unsigned int kCfgTextFallback = 4;    // the channel title's text-protocol route
const unsigned int kCfgCompression = 8;     // the write checks the audio compression
const unsigned int kCfgRetryEitherJson = 16; // retry after either JSON route (image)

// The rows of every operate type, in type order, and their number.
extern const CfgChainRow kCfgChainRows[];
extern const unsigned int kCfgChainRowCount;
const CfgChainRow* FindCfgChainRow(uint32_t type);

// Runs the row's handler for one call (without the credential rows).
int RunCfgChain(CfgChainPeer& peer, const CfgChainRow& row, CfgCall call);
