#include "VodDataSource.h"

#include "StreamRuv/PrintLog.h"
#include "StreamRuv/StreamDebugPoint.h"

#include <cstring>

namespace Velkor {
namespace StreamRuv {

using Infra::CTime;

namespace {

bool given(const CTime& t) { return t != CTime(); }

std::string text(const CTime& t)
{
    char buf[64] = {0};
    t.format(buf, "yyyy-MM-dd HH:mm:ss");
    return buf;
}

} // namespace

CVodDataSource::CVodDataSource(const char* id) : CDataSource(id)
{
    SRLOG_OBJ(SRLOG_INFO, "create vod data Source ,url =%s\n", m_source_id.c_str());
}

CVodDataSource::~CVodDataSource() { SRLOG_OBJ(SRLOG_INFO, "destroy vod data Source \n"); }

int CVodDataSource::playState()
{
    Infra::CGuard guard(m_play_info.lock);
    return m_play_info.state;
}

void CVodDataSource::setState(int state)
{
    Infra::CGuard guard(m_play_info.lock);
    m_play_info.state = state;
}

int CVodDataSource::init(const VodSourceCreateProc& createProc)
{
    if (createProc.empty()) {
        SRLOG_OBJ(SRLOG_ERR, "stream create proc empty.\n");
        return -1;
    }
    m_vod_stream = createProc(m_source_id.c_str());
    if (m_vod_stream == nullptr) {
        SRLOG_OBJ(SRLOG_ERR, "create stream failed, stream id:%s\n", m_source_id.c_str());
        return -1;
    }
    if (m_vod_stream->init(StreamEventProc(&CVodDataSource::onStreamEvent, this)) < 0) {
        SRLOG_OBJ(SRLOG_ERR, "init stream failed. stream id:%s\n", m_source_id.c_str());
        return -1;
    }
    return 0;
}

void CVodDataSource::onStreamEvent(int event, const TransformatParameter& param)
{
    TransformatParameter copy = param;
    switch (event) {
    case 0:
        if (m_range_mode == 2)
            m_vod_stream->getFileRange(m_file_info.fileBeginPos, m_file_info.fileEndPos);
        else
            m_vod_stream->getFileRange(m_file_info.fileBeginTime, m_file_info.fileEndTime);
        m_description = param;
        break;
    case 2:
        SRLOG_OBJ(SRLOG_ERR, "VOD data source sdp change, need close session.\n");
        m_description = param;
        break;
    case 3:
        SRLOG_OBJ(SRLOG_INFO, "VOD data source streamEventFilePlayComplete.\n");
        setState(playEnded);
        break;
    default: break;
    }
    handle_event(event, copy);
}

int CVodDataSource::setPacketAttr(int dst, int mediaIndex, int interleavedChannel, const TransformatCreateProc& proc,
                                  int packetSize)
{
    if (m_vod_stream == nullptr) {
        SRLOG_OBJ(SRLOG_ERR, "have't init stream source yet\n");
        return -1;
    }
    const int src = m_vod_stream->getPacketType();
    m_transformat_proc = proc;
    SRLOG_OBJ(SRLOG_INFO, "CVodDataSource::setPacketAttr, src type=%d, dst type=%d\n", src, dst);
    // Replay of recordings by token goes out as the recorder stored it.
    const bool asStored = m_source_id.find("cam/playback?token=") != std::string::npos && dst != 1;
    ITransformat* transformat = nullptr;
    if (src != dst && !asStored) {
        transformat = get_transformat(src, dst);
        if (transformat == nullptr) {
            SRLOG_OBJ(SRLOG_ERR, "get transformat failed! src Type: %d, dst Type:%d\n", src, dst);
            return -1;
        }
        int size = packetSize;
        transformat->setOption("PKTSIZE", &size, sizeof(size));
    }
    if (m_transformat_channel == nullptr) {
        m_transformat_channel = CTransformatChannel::create(transformat);
        if (m_transformat_channel == nullptr) {
            SRLOG_OBJ(SRLOG_ERR, "vod data source create transformat channel failed!\n");
            return -1;
        }
    } else if (transformat != nullptr) {
        transformat->destroy();  // the channel made by an earlier call is kept
    }
    m_transformat_channel->setTrack2Channel(mediaIndex, uint8_t(interleavedChannel));
    return 0;
}

int CVodDataSource::start(int dst, const SendProc& proc, DudEzevorovu::CMediaStreamSender* sender)
{
    if (m_vod_stream == nullptr || m_transformat_channel == nullptr) {
        SRLOG_OBJ(SRLOG_ERR, "invlid param\n");
        return -1;
    }
    // The state is taken under the lock, the source is told outside it: its
    // frame thread reports through onStreamEvent, which takes the lock while
    // the source holds its own.
    int state;
    {
        Infra::CGuard guard(m_play_info.lock);
        state = m_play_info.state;
        if (state == playPlaying) {
            SRLOG_OBJ(SRLOG_ERR, "vod stream has already been started\n");
            return -1;
        }
        if (state == playStopped) {
            SRLOG_OBJ(SRLOG_ERR, "vod stream has already been stopped\n");
            return -1;
        }
        m_play_info.state = playPlaying;
    }
    bool started = true;
    switch (state) {
    case playIdle:
        m_transformat_channel->updateStreamInfo(m_description);
        if (m_transformat_channel->attach(proc, sender) < 0) {
            SRLOG_OBJ(SRLOG_ERR, "attach data proc failed, dstPacketType:%d.\n", dst);
            started = false;
        } else if (m_vod_stream->start(StreamDataProc(&CVodDataSource::onStreamData, this)) < 0) {
            SRLOG_OBJ(SRLOG_ERR, "vod start streamsource failed.\n");
            started = false;
        }
        break;
    case playPaused:
        if (m_vod_stream->resume() < 0) {
            SRLOG_OBJ(SRLOG_ERR, "vod stream resume failed!\n");
            started = false;
        }
        break;
    default:
        if (!m_vod_stream->newPlay()) {
            SRLOG_OBJ(SRLOG_ERR, "vod stream Play repeat failed!\n");
            started = false;
        }
        break;
    }
    if (!started) {
        Infra::CGuard guard(m_play_info.lock);
        if (m_play_info.state == playPlaying)
            m_play_info.state = state;
        return -1;
    }
    return 0;
}

int CVodDataSource::stop(int dst, const SendProc& proc, DudEzevorovu::CMediaStreamSender* sender)
{
    setState(playStopped);
    if (m_vod_stream != nullptr)
        m_vod_stream->stop();
    if (m_transformat_channel != nullptr && m_transformat_channel->detach(proc, sender) < 0) {
        SRLOG_OBJ(SRLOG_ERR, "transformat channel detach failed!m_transformat_channel(%p), dstPacketType:%d\n",
                  static_cast<void*>(m_transformat_channel), dst);
        return -1;
    }
    return 0;
}

int CVodDataSource::pause()
{
    if (m_vod_stream == nullptr) {
        SRLOG_OBJ(SRLOG_ERR, "invalid process for user!\n");
        return -1;
    }
    if (m_vod_stream->pause() < 0) {
        SRLOG_OBJ(SRLOG_ERR, "vod stream pause failed\n");
        return -1;
    }
    setState(playPaused);
    return 0;
}

int CVodDataSource::destroy()
{
    if (m_vod_stream != nullptr)
        m_vod_stream->destroy();
    m_vod_stream = nullptr;
    if (m_transformat_channel != nullptr)
        m_transformat_channel->destroy();
    m_transformat_channel = nullptr;
    delete this;
    return 0;
}

void CVodDataSource::onStreamData(int mediaIndex, CMediaFrame& frame)
{
    if (!frame.valid()) {
        SRLOG_OBJ(SRLOG_ERR, "vod stream invalid frame!\n");
        return;
    }
    const int type = frame.getType();
    if (m_key_frames_only && type != 'I' && type != 'J' && type != 1) {
        if (gStreamDebugPoint.names("Src/Media/Data/VodDataSource", "on_data"))
            SRLOG_OBJ(SRLOG_INFO, " return P type && A type!\n");
        return;
    }
    if (m_transformat_channel == nullptr)
        return;
    setFrameLevelForNaa(frame);
    m_transformat_channel->putPacket(mediaIndex, frame);
}

int CVodDataSource::applySpeed(float speed, bool keyFramesOnly)
{
    unsigned char flag = keyFramesOnly ? 1 : 0;
    m_vod_stream->setOption(optionKeyFramesOnly, &flag);
    if (m_vod_stream->setSpeed(speed) < 0) {
        SRLOG_OBJ(SRLOG_ERR, "vod stream setSpeed failed!\n");
        return -1;
    }
    m_key_frames_only = keyFramesOnly;
    return 0;
}

int CVodDataSource::playTime(CTime begin, CTime end, float speed, bool keyFramesOnly)
{
    const int state = playState();
    if (state == playPlaying && pause() < 0)
        return -1;
    CTime cur;
    if (m_vod_stream == nullptr || (state != playIdle && m_vod_stream->getTime(cur) < 0)) {
        SRLOG_OBJ(SRLOG_ERR, "vod stream get curTime failed!\n");
        return -1;
    }
    FileInfo& f = m_file_info;
    PlayInfo& p = m_play_info;
    if (speed >= 0) {
        p.playBeginTime = !given(begin) ? (state == playIdle ? f.fileBeginTime : cur)
                                        : (begin < f.fileBeginTime ? f.fileBeginTime : begin);
        p.playEndTime = given(end) && end <= f.fileEndTime ? end : f.fileEndTime;
    } else {
        p.playEndTime = !given(end) ? (state == playIdle ? f.fileEndTime : cur) : (end > f.fileEndTime ? f.fileEndTime : end);
        p.playBeginTime = given(begin) && begin >= f.fileBeginTime ? begin : f.fileBeginTime;
    }
    if (applySpeed(speed, keyFramesOnly) < 0)
        return -1;
    SRLOG_OBJ(SRLOG_INFO,
              "\nm_play_info.playBeginTime %s\nm_file_info.fileBeginTime %s\nm_play_info.playEndTime %s\nm_file_info.fileEndTime %s\n",
              text(p.playBeginTime).c_str(), text(f.fileBeginTime).c_str(), text(p.playEndTime).c_str(),
              text(f.fileEndTime).c_str());
    SRLOG_OBJ(SRLOG_INFO, "curtime : %s, start_time: %s \n", text(cur).c_str(), text(p.playBeginTime).c_str());
    if (p.playBeginTime > p.playEndTime || p.playBeginTime < f.fileBeginTime || p.playEndTime > f.fileEndTime) {
        SRLOG_OBJ(SRLOG_ERR, "out of file range\n");
        return -1;
    }
    if (m_vod_stream->limit(p.playBeginTime, p.playEndTime) < 0)
        SRLOG_OBJ(SRLOG_ERR, "limit Fail\n");
    const CTime target = speed >= 0 ? p.playBeginTime : p.playEndTime;
    if (speed == 0 || target == cur)
        return 0;
    if (m_vod_stream->seekByTime(target) < 0) {
        SRLOG_OBJ(SRLOG_ERR, "seekByTime failed!\n");
        return -1;
    }
    return 0;
}

int CVodDataSource::setPlayRange(uint64_t beginUs, uint64_t endUs, float speed, bool keyFramesOnly)
{
    auto toTime = [this](uint64_t us) {
        return us == ~uint64_t(0) ? CTime() : m_file_info.fileBeginTime + int64_t(us / 1000000);
    };
    if (playTime(toTime(beginUs), toTime(endUs), speed, keyFramesOnly) < 0) {
        SRLOG_OBJ(SRLOG_ERR, "process play failed!\n");
        return -1;
    }
    return 0;
}

int CVodDataSource::setPlayRange(const UtcTime& begin, const UtcTime& end, float speed, bool keyFramesOnly)
{
    auto toTime = [](const UtcTime& t) {
        return t.year == 0 ? CTime() : CTime(t.year, t.month, t.day, t.hour, t.minute, t.second);
    };
    if (playTime(toTime(begin), toTime(end), speed, keyFramesOnly) < 0) {
        SRLOG_OBJ(SRLOG_ERR, "process play failed!\n");
        return -1;
    }
    return 0;
}

int CVodDataSource::setPlayRange(int64_t begin, int64_t end, float speed, bool keyFramesOnly)
{
    SRLOG_OBJ(SRLOG_INFO, "startByte(file offset):%lld bytes, endByte:%lld, speed:%f, IFrameOnly:%s\n", (long long)begin,
              (long long)end, double(speed), keyFramesOnly ? "TRUE" : "FALSE");
    m_range_mode = 2;
    const int state = playState();
    long long cur = 0;
    if (m_vod_stream == nullptr || (state != playIdle && m_vod_stream->getCurPos(cur) < 0)) {
        SRLOG_OBJ(SRLOG_ERR, "vod stream get curTime failed!\n");
        return -1;
    }
    FileInfo& f = m_file_info;
    PlayInfo& p = m_play_info;
    if (speed >= 0) {
        p.beginPos = begin > 0 ? (begin < f.fileBeginPos ? f.fileBeginPos : begin) : (state == playIdle ? f.fileBeginPos : cur);
        p.endPos = end > 0 && end <= f.fileEndPos ? end : f.fileEndPos;
    } else {
        p.endPos = end > 0 ? (end > f.fileEndPos ? f.fileEndPos : end) : (state == playIdle ? f.fileEndPos : cur);
        p.beginPos = begin > 0 && begin >= f.fileBeginPos ? begin : f.fileBeginPos;
    }
    if (applySpeed(speed, keyFramesOnly) < 0)
        return -1;
    SRLOG_OBJ(SRLOG_INFO, "\nm_play_info.beginPos %lld\nm_file_info.fileBeginPos %lld\nm_play_info.endPos %lld\nm_file_info.fileEndPos %lld\n",
              (long long)p.beginPos, (long long)f.fileBeginPos, (long long)p.endPos, (long long)f.fileEndPos);
    if (p.endPos < p.beginPos || p.beginPos < f.fileBeginPos || p.endPos > f.fileEndPos) {
        SRLOG_OBJ(SRLOG_ERR, "out of file range\n");
        return -1;
    }
    const long long lo = p.beginPos, hi = p.endPos;
    if (m_vod_stream->limit(lo, hi) < 0)
        SRLOG_OBJ(SRLOG_ERR, "limit Fail\n");
    const long long target = speed >= 0 ? p.beginPos : p.endPos;
    if (speed == 0 || target == cur)
        return 0;
    SRLOG_OBJ(SRLOG_INFO, "cur_pos %lld\n", cur);
    if (m_vod_stream->seekByByte(target) < 0) {
        SRLOG_OBJ(SRLOG_ERR, "seekByByte failed!\n");
        return -1;
    }
    return 0;
}

int CVodDataSource::setPlayRange(int begin, int, float speed)
{
    m_range_mode = 4;
    if (speed <= 0 || m_vod_stream == nullptr) {
        SRLOG_OBJ(SRLOG_ERR, "vod process_play failed!, m_vod_stream:%p, speed:%f \n", static_cast<void*>(m_vod_stream),
                  double(speed));
        return -1;
    }
    if (m_vod_stream->setSpeed(speed) < 0) {
        SRLOG_OBJ(SRLOG_ERR, "vod stream setSpeed failed!\n");
        return -1;
    }
    if (begin < 0) {
        if (m_vod_stream->resume() < 0) {
            SRLOG_OBJ(SRLOG_ERR, "resume failed!\n");
            return -1;
        }
    } else if (m_vod_stream->seekByIndex(begin) < 0) {
        SRLOG_OBJ(SRLOG_ERR, "seekByIndex: %d failed!\n", begin);
        return -1;
    }
    return 0;
}

int CVodDataSource::getPlayRange(uint64_t& beginUs, uint64_t& endUs, bool fromRange)
{
    CTime t = m_play_info.playBeginTime;
    if (playState() != playIdle && !fromRange) {
        if (m_vod_stream == nullptr || m_vod_stream->getTime(t) < 0) {
            SRLOG_OBJ(SRLOG_ERR, "vod stream get curTime failed!\n");
            return -1;
        }
    }
    beginUs = uint64_t(t - m_file_info.fileBeginTime) * 1000000;
    endUs = uint64_t(m_play_info.playEndTime - m_file_info.fileBeginTime) * 1000000;
    return 0;
}

int CVodDataSource::getPlayRange(UtcTime& begin, UtcTime& end)
{
    auto fill = [](const CTime& t, UtcTime& out) {
        out.year = t.year;
        out.month = t.month;
        out.day = t.day;
        out.hour = t.hour;
        out.minute = t.minute;
        out.second = t.second;
        out.reserved = 0;
    };
    fill(m_play_info.playBeginTime, begin);
    fill(m_play_info.playEndTime, end);
    return 0;
}

int CVodDataSource::getPlayRange(int64_t& begin, int64_t& end)
{
    begin = m_play_info.beginPos;
    end = m_play_info.endPos;
    SRLOG_OBJ(SRLOG_INFO, "startpos:%llu, endpos:%llu\n", (unsigned long long)begin, (unsigned long long)end);
    return 0;
}

int CVodDataSource::getTrackInfo(TrackInfo& record, int index, int)
{
    if (m_transformat_channel == nullptr) {
        SRLOG_OBJ(SRLOG_ERR, "get srcInfo failed, m_transformat_channel is NULL.\n");
        return -1;
    }
    if (m_transformat_channel->getTrackInfo(record, index) != 0)
        SRLOG_OBJ(SRLOG_INFO, "get track info failed, may not rtpraw packet type\n");
    takeSsrc(m_vod_stream, record, index);
    return 0;
}

int CVodDataSource::setTrackInfo(int index)
{
    if (m_transformat_channel == nullptr) {
        SRLOG_OBJ(SRLOG_ERR, "get srcInfo failed, m_transformat_channel is NULL.\n");
        return -1;
    }
    if (m_transformat_channel->setTrackInfo(index) != 0)
        SRLOG_OBJ(SRLOG_INFO, "get track info failed, may not rtpraw packet type\n");
    return 0;
}

int CVodDataSource::enableOneMedia(int index) { return m_vod_stream ? m_vod_stream->enableOneMedia(index) : -1; }

int CVodDataSource::disableOneMedia(int index) { return m_vod_stream ? m_vod_stream->disableOneMedia(index) : -1; }

} // namespace StreamRuv
} // namespace Velkor
