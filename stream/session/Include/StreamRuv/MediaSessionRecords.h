#pragma once
// The records through which a media session meets its owner (the RTSP client
// and server): plain records the caller fills and the session copies, and the
// event codes shared with stream sources and data sources.

#include "Infra/Function.h"
#include "StreamRuv/StreamSource.h"
#include "StreamRuv/Transformat.h"
#include "StreamRuv/TransformatParameter.h"

#include <cstdint>

namespace Velkor {
namespace StreamRuv {

enum StreamEvent {
    streamEventInitSdpSuccess = 0,
    streamEventSourceFailed = 1,
    streamEventInitSdpChange = 2,
    streamEventFilePlayComplete = 3,
    streamEventInternalError = 4,  // onSdpEvent; as onOtherEvent: an invalid frame ("connect was reset")
    streamEventReceiveRtcpBYE = 5,
    streamEventRtcpOfSentTrack = 6,
    streamEventRtcpOfReceivedTrack = 7,
    streamEventEncryptionChange = 8,
    streamEventLostFrame = 9,
    streamEventAlive = 10,
    streamEventPlayOver = 11,
    streamEventSourceReady = 12,
    streamEventInitSdpChanging = 14,
    streamEventFrameSent = 15,
    streamEventContentChange = 16,
};

typedef Infra::TFunction2<ITransformat*, int, int> TransformatCreateProc;

struct MediaCreateInfoRequest {
    uint32_t dataAttribute = 0;  // bit 0 data in (a data sink), bit 1 data out (a data source)
    int dataSourceType = 0;      // 0 live, 1 on demand
    char dataSourceID[260] = {0};
    LiveSourceCreateProc liveCreate;
    VodSourceCreateProc vodCreate;
};

struct MediaConfigInfoRequest {
    int mediaIndex = 0;
    int dataDirection = 0;  // bit 0 data in, bit 1 data out
    int interleavedChannel = 0;
    int rtcpChannel = 1;
    int pkttype = 0;
    int packetSize = 1460;
    TransformatCreateProc sourceTransformat;
    TransformatCreateProc sinkTransformat;
    TransformatParameter sinkParameter;
    bool need_rtcp = false;
};

struct MediaConfigInfoResponse {
    int mediaIndex = 0;
    uint32_t ssrc = 0;
};

struct UtcTime {
    int year = 0;  // 0: no time given
    int month = 0;
    int day = 0;
    int hour = 0;
    int minute = 0;
    int second = 0;
    int reserved = 0;
};

enum RangeType { rangeNpt = 0, rangeClock = 1, rangeBytes = 2, rangeIndex = 4 };

union MediaRange {
    struct {
        double begin, end;  // seconds; end 0: to the end
    } npt;
    struct {
        UtcTime begin, end;
    } clock;
    struct {
        int64_t begin, end;
    } bytes;
    struct {
        int begin, end;
    } index;
    MediaRange() : clock() {}
};

struct MediaPlayInfoRequest {
    int mediaIndex = -1;  // -1: all tracks
    double speed = 1.0;
    int rangeType = -1;
    MediaRange range;
    bool IFrameOnly = false;
};

struct MediaPlayInfoResponse {
    int mediaIndex = -1;
    int rangeType = -1;
    MediaRange range;
    TrackInfo tracks[8];
};

struct MediaStopInfoRequest {
    int mediaIndex = -1;
};

enum MediaSessionConfigSet { configSumVerify = 0, configSendStatistics = 1, configSendProcFlag = 2 };

} // namespace StreamRuv
} // namespace Velkor
