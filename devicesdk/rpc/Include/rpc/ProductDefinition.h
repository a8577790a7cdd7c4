// What a device says about itself in its product definition
// ("magicBox.getProductDefinition"): channel counts, versions, storage and
// PTZ abilities, and its picture-in-picture channel list.
#pragma once

#include <cstdint>

#include "Utils/TimeFunctions.h"
#include "manager/DecoderInfo.h"
#include "manager/SpecialChannels.h"

namespace DuzADE {
namespace Json {
class Value;
}
} // namespace DuzADE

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
// The picture-in-picture list's reader is the manager's (manager/SpecialChannels.h).
