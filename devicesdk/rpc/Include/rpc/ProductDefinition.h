// What a device says about itself in its product definition
// ("magicBox.getProductDefinition"): channel counts, versions, storage and
// PTZ abilities, and its picture-in-picture channel list.
#pragma once

#include <cstdint>

#include "Utils/TimeFunctions.h"

namespace DuzADE {
namespace Json {
class Value;
}
} // namespace DuzADE

// A decoder's overview, copied in by the matrix module for decoder devices.
struct __DEV_DECODER_INFO {
    char szDecType[64];
    int nMonitorNum;
    int nEncoderNum;
    uint8_t szSplitMode[16];
    uint8_t bMonitorEnable[16];
    uint8_t bTVTipDisplay;
    uint8_t reserved1[3];
    uint8_t byLayoutEnable[48];
    uint32_t dwLayoutEnMask[2];
    uint8_t reserved[4];
};
static_assert(sizeof(__DEV_DECODER_INFO) == 168, "the decoder overview's layout");

// The entry of the definition wanted: empty for the whole definition.
struct DEFINITION_NAME {
    char szName[128];
};

struct DEF_PICINPIC_CHANNEL {
    uint8_t byChannelCount;
    uint16_t wChannels[256];
};

struct tagQX_PRODUCTION_DEFNITION {
    uint32_t dwSize;
    int nVideoInChannels;
    int nVideoOutChannels;
    int nRemoteDecChannels;
    char szDevType[32];
    char szVendor[16];
    int nOEMVersion;
    int nMajorVersion;
    int nMinorVersion;
    int nRevision;
    char szWebVersion[16];
    char szDefLanguage[16];
    NET_TIME stuBuildDateTime;
    int nAudioInChannels;
    int nAudioOutChannels;
    int bGeneralRecord;
    int bLocalStore;
    int bRemoteStore;
    int bLocalUrgentStore;
    int bRealtimeCompress;
    uint32_t dwVideoStandards;
    int nDefVideoStandard;
    int nMaxExtraStream;
    int nRemoteRecordChannels;
    int nRemoteSnapChannels;
    int nRemoteVideoAnalyseChannels;
    int nRemoteTransmitChannels;
    int nRemoteTransmitFileChannels;
    int nStreamTransmitChannels;
    int nStreamReadChannels;
    int nMaxStreamSendBitrate;
    int nMaxStreamRecvBitrate;
    int bCompressOldFile;
    int bRaid;
    int nMaxPreRecordTime;
    int bPtzAlarm;
    int bHasPtz;
    int bATM;
    int b3G;
    int bNumericKey;
    int bShiftKey;
    int bCorrectKeyMap;
    int bNewATM;
    int bDecoder;
    __DEV_DECODER_INFO stuDecoder;
    int nVideoOutCompositeChannels;
    int bSupportedWPS;
    int nVGAVideoOutChannels;
    int nTVVideoOutChannels;
    int nMaxRemoteInputChannels;
    int nMaxMatrixInputChannels;
    int nMaxRoadWays;
    int nMaxParkingSpaceScreen;
    int nHorizontalAngle[2];
    int nVerticalAngle[2];
    int bPtzFunctionMenu;
    int bLightingControl;
    uint32_t dwLightingModes;
    int nNearLightNumber;
    int nFarLightNumber;
    int bFocus;
    int bIris;
    char szPtzProtocolList[1024];
    int bRainBrushControl;
    int nBrushNumber;
    int nLowerMatrixInputChannels[16];
    int nLowerMatrixOutputChannels[16];
    int bVideoAnalyse;
    int bIntelliTracker;
    uint32_t dwSupportBreaking;
    uint32_t dwSupportBreaking1;
    int bSupportVideoAnalyse;
    char szSupportScenes[32][64];
    char szSupportRules[64][64];
    int bTalkTransfer;
    int bCameraAttribute;
    int bPTZFunctionViaApp;
    int bAudioProperties;
    int bCameraIDOsd;
    int bPlaceOsd;
    int nMaxGeographyTitleLine;
};

// "params" of the request: {"name": szName}.
bool serialize(const DEFINITION_NAME& in, DuzADE::Json::Value& params);
// Readers of the reply's "params"; what the reply lacks stays 0 or empty. Always true.
bool deserialize(const DuzADE::Json::Value& params, tagQX_PRODUCTION_DEFNITION& out);
// At most 255 channels: the count is one byte.
bool deserialize(const DuzADE::Json::Value& params, DEF_PICINPIC_CHANNEL& out);
