#pragma once
// The on-demand data source of one session: a playback stream source, the
// file's range and the requested play range, PLAY requests turned into
// pause, speed, limit and seek calls, and one transformat channel.

#include "Infra/Mutex.h"
#include "Infra/Time.h"
#include "StreamRuv/DataSource.h"
#include "StreamRuv/TransformatChannel.h"

#include <cstdint>
#include <limits>

namespace Velkor {
namespace StreamRuv {

class CVodDataSource : public CDataSource {
public:
    enum PlayState { playIdle = 0, playPlaying = 1, playPaused = 2, playStopped = 3, playEnded = 4 };

    explicit CVodDataSource(const char* id);
    ~CVodDataSource() override;

    int init(const VodSourceCreateProc& createProc) override;
    int start(int dst, const SendProc& proc, DudEzevorovu::CMediaStreamSender* sender) override;
    int stop(int dst, const SendProc& proc, DudEzevorovu::CMediaStreamSender* sender) override;
    int pause() override;
    int destroy() override;
    int setPacketAttr(int dst, int mediaIndex, int interleavedChannel, const TransformatCreateProc& proc,
                      int packetSize) override;
    int getTrackInfo(TrackInfo& record, int index, int packetType) override;
    int setTrackInfo(int index) override;
    int enableOneMedia(int index) override;
    int disableOneMedia(int index) override;
    int setPlayRange(uint64_t beginUs, uint64_t endUs, float speed, bool keyFramesOnly) override;
    int setPlayRange(const UtcTime& begin, const UtcTime& end, float speed, bool keyFramesOnly) override;
    int setPlayRange(int64_t beginByte, int64_t endByte, float speed, bool keyFramesOnly) override;
    int setPlayRange(int beginIndex, int endIndex, float speed) override;
    int getPlayRange(uint64_t& beginUs, uint64_t& endUs, bool fromRange) override;
    int getPlayRange(UtcTime& begin, UtcTime& end) override;
    int getPlayRange(int64_t& begin, int64_t& end) override;

    int playState();

private:
    struct FileInfo {
        Infra::CTime fileBeginTime, fileEndTime;
        long long unused = 0;
        long long fileBeginPos = 0;
        long long fileEndPos = std::numeric_limits<long long>::max();
    };
    struct PlayInfo {
        Infra::CTime playBeginTime, playEndTime;
        long long beginPos = 0;
        long long endPos = std::numeric_limits<long long>::max();
        int state = playIdle;
        Infra::CMutex lock;
    };

    void onStreamEvent(int event, const TransformatParameter& param);
    void onStreamData(int mediaIndex, CMediaFrame& frame);
    int playTime(Infra::CTime begin, Infra::CTime end, float speed, bool keyFramesOnly);
    int applySpeed(float speed, bool keyFramesOnly);
    void setState(int state);

    IVodStreamSource* m_vod_stream = nullptr;
    CTransformatChannel* m_transformat_channel = nullptr;
    FileInfo m_file_info;
    PlayInfo m_play_info;
    int m_range_mode = 0;
    bool m_key_frames_only = false;
};

} // namespace StreamRuv
} // namespace Velkor
