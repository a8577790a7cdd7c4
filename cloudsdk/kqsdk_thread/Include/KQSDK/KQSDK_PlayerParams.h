#pragma once
// Request records: what an inside object asks a request thread to prepare
// (a device login, an RTSP URL, a cloud playlist URL, the server
// configuration) and where the thread writes what it found. Fields marked
// "result" are written by the thread before it reports; the owner reads them
// from the report on.
#include <cstdint>
#include <string>

#include "KQReport/P2pInfoReporter.h"  // StreamMode
#include "KQSDK/KQSDK_IThreadResult.h"
#include "KQSDK/KQSDK_Types.h"
#include "Memory/SharedPtr.h"
#include "StrovinExport.h"

// The record types, one preparation step each.
enum KQSDK_PARAMS_TYPE : int32_t {
    KQSDK_PARAMS_NONE = -1,
    KQSDK_PARAMS_RTSP_LIVE = 0,
    KQSDK_PARAMS_DIRECT_LIVE = 1,
    KQSDK_PARAMS_RTSP_PLAYBACK_TIME = 2,
    KQSDK_PARAMS_RTSP_PLAYBACK_FILE = 3,
    KQSDK_PARAMS_DIRECT_PLAYBACK = 4,
    KQSDK_PARAMS_CLOUD_RECORD = 5,
    KQSDK_PARAMS_DOWNLOAD = 6,
    KQSDK_PARAMS_RTSP_TALK = 7,
    KQSDK_PARAMS_DEVICE_TALK = 8,
    KQSDK_PARAMS_SERVER_CONFIG = 9,
};

class STROVIN_API KQSDK_PlayerParams {
public:
    virtual ~KQSDK_PlayerParams() {}

    int32_t type = KQSDK_PARAMS_NONE;
    // The inside object that issued the request; kept alive by this reference.
    Velkor::Memory::TSharedPtr<KQSDK_IThreadResult> owner;
    std::string context;
};

// Live RTSP play of a device channel (type 0).
class STROVIN_API KQSDK_RTSPPlayerParams : public KQSDK_PlayerParams {
public:
    enum { PATH_SIZE = 1024 };

    KQSDK_RTSPPlayerParams() { clearPaths(); }
    // Clears the two path fields, which form one block.
    void clearPaths() {
        for (char& c : rtspPath)
            c = 0;
        for (char& c : transferPath)
            c = 0;
    }

    std::string serialNumber;
    int32_t channel = 0;  // counted from 0
    int32_t streamType = -1;  // KQSDK_STREAM_TYPE
    bool encrypt = false;
    std::string key;
    bool tryP2P = true;
    char rtspPath[PATH_SIZE];      // result: the path of the RTSP URL on the device
    char transferPath[PATH_SIZE];  // result: the stream path asked of the transfer server
    Velkor::KQCommon::StreamMode streamMode = static_cast<Velkor::KQCommon::StreamMode>(-1);  // result
    std::string rtspUrl;  // result
};

// RTSP playback of a device recording, by time (type 2) or by file id (type 3).
class STROVIN_API KQSDK_RTSPPBPlayerParams : public KQSDK_RTSPPlayerParams {
public:
    int32_t beginTime = 0;  // UTC seconds (type 2)
    int32_t endTime = 0;    // UTC seconds (type 2)
    std::string fileId;     // type 3
    int32_t startOffset = 0;
};

// Live play through the device SDK (type 1).
class STROVIN_API KQSDK_DirectPlayerParams : public KQSDK_PlayerParams {
public:
    std::string serialNumber;
    int32_t channel = 0;
    int32_t streamType = -1;
    std::string user;
    std::string password;
    long loginHandle = 0;  // result: the device-SDK login handle
};

// Device-SDK playback by time (type 4).
class STROVIN_API KQSDK_DirectPBPlayerParams : public KQSDK_DirectPlayerParams {
public:
    int32_t beginTime = 0;  // UTC seconds
    int32_t endTime = 0;
    int32_t recordType = 0;
};

// Cloud-record play by record id (type 5).
class STROVIN_API KQSDK_CloudPlayerParams : public KQSDK_PlayerParams {
public:
    int64_t recordId = 0;
    int32_t recordType = -1;  // KQSDK_CLOUD_RECORD_TYPE
    int32_t hlsType = -1;     // KQSDK_HLS_TYPE
    int32_t timeout = 0;
    bool decrypt = false;
    std::string decryptKey;
    int32_t startTime = 0;
    std::string slicePrefix;
    std::string playlistUrl;  // result
};

// Cloud-record download (type 6).
class STROVIN_API KQSDK_DownloaderParams : public KQSDK_CloudPlayerParams {
public:
    int32_t downloadIndex = 0;
    std::string filePath;
};

// Talk-back over RTSP (type 7).
class STROVIN_API KQSDK_RTSPTalkerParams : public KQSDK_PlayerParams {
public:
    std::string serialNumber;
    bool encrypt = false;
    std::string key;
    std::string rtspUrl;  // result
};

// Talk-back through the device SDK (type 8).
class STROVIN_API KQSDK_DeviceTalkerParams : public KQSDK_PlayerParams {
public:
    std::string serialNumber;
    int32_t talkChannel = 0;
    bool talkWithChannel = false;
    bool autoDecideParams = true;
    long loginHandle = 0;  // result
};

// The server configuration, asked when the login component starts without a host (type 9).
class STROVIN_API KQSDK_ServerConfigParams : public KQSDK_PlayerParams {
public:
    std::string clientName;
    std::string key;
    std::string p2pServerHost;  // result
    int32_t p2pServerPort = 0;  // result
    std::string statServerHost;  // result
    int32_t statServerPort = 0;  // result
};
