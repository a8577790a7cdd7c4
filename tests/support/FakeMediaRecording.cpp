// The fake device's media sources: recordings ("Local.MediaFileStream") and
// live streams ("Local.MediaRealStream").
#include "FakeMediaState.h"

#include "Media/IDevEncoders.h"
#include "Media/MediaComponents.h"
#include "Stream/IStreamSource.h"

#include <json/json.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstring>
#include <thread>

namespace FakeMedia {

namespace {

using namespace Velkor;
using Velkor::Infra::CTime;

Stream::CMediaFrame WholeFrame(const Bytes& bytes, const PieceInfo& info)
{
    // Piece size 0 yields a single packet with both marks set. The frame must not be empty, since
    // Pieces() would then return nothing to index.
    Memory::CPacket packet = Pieces(bytes, 0, info)[0];
    return Stream::CMediaFrame(packet);
}

// Objects are made with new and end through destroy(), which deletes them; the pointer must not be
// used afterwards.
template <class I>
class Source : public I {
public:
    void destroy() override { delete this; }
    Infra::CVersion getVersion() override { return Infra::CVersion("FakeMedia", 1, 0, 0, "", __DATE__); }
};

// A recording played from a position at a speed. Each tick holds a picture
// and, with sound, a sound frame; a picture is a key one every 25 ticks.
// After the last packet one empty frame says the play is over.
class FileStream : public Source<Stream::IStreamSource> {
public:
    FileStream(const Recording& r, const CTime& from, const CTime& to) : m_recording(r)
    {
        const int total = r.seconds * 25;
        // Positions are ticks of 1/25 s from the start of the recording, rounded down to a key
        // picture: 3 s in gives tick 75. A start before the recording becomes 0.
        m_first = std::max(0, int((from - r.begin) * 25) / 25 * 25);
        // A zero time means no end was asked for. Otherwise the end is cut to the recording: 7 s
        // into a 10 s one gives min(250, 175) = 175, the first tick not played.
        m_end = to.makeTime() == 0 ? total : std::min(total, int((to - r.begin) * 25));
        // A start past the end leaves an empty range, so the play consists of the closing empty
        // frame alone.
        m_first = std::min(m_first, m_end);
        m_tick = m_first;
    }
    ~FileStream() override
    {
        // No lock is held here, because run() needs m_delivery to finish its round before the join
        // can succeed. The object must not be destroyed from its own frame callback: the thread
        // would be joining itself.
        m_quit = true;
        if (m_thread.joinable())
            m_thread.join();
    }

    bool start(FrameProc proc) override
    {
        std::lock_guard<std::recursive_mutex> lock(m_delivery);
        m_proc = proc;
        // The thread outlives stop() and idles without a callback, so a later start() reuses it
        // and goes on from the current tick.
        if (!m_thread.joinable())
            m_thread = std::thread(&FileStream::run, this);
        return true;
    }
    bool stop(FrameProc proc) override
    {
        // Taking the lock waits for a delivery in progress, so once stop() has returned to another
        // thread the callback gets no further frames.
        std::lock_guard<std::recursive_mutex> lock(m_delivery);
        if (!(m_proc == proc))
            return false;
        m_proc = FrameProc();
        return true;
    }
    bool pause() override
    {
        note("pause");
        return set(m_paused, true);
    }
    bool resume() override
    {
        note("resume");
        return set(m_paused, false);
    }
    bool setSpeed(float speed) override
    {
        // run() divides the picture time by the speed, so zero and negative values are refused.
        if (speed <= 0)
            return false;
        char text[32];
        snprintf(text, sizeof text, "speed %g", double(speed));
        note(text);
        std::lock_guard<std::recursive_mutex> lock(m_delivery);
        m_speed = speed;
        return true;
    }
    bool getSpeed(float& speed) override
    {
        std::lock_guard<std::recursive_mutex> lock(m_delivery);
        speed = m_speed;
        return true;
    }
    bool seek(int offset, Stream::SeekPosition origin) override
    {
        std::lock_guard<std::recursive_mutex> lock(m_delivery);
        const int base = origin == Stream::seekEnd ? m_end : origin == Stream::seekBegin ? m_first : m_tick;
        const int to = base + offset;
        // Offsets count pictures. m_end itself is a valid target and leaves only the closing empty
        // frame to send; a target outside the range is refused and the position stays as it was.
        if (to < m_first || to > m_end)
            return false;
        moveTo(to);
        return true;
    }
    bool seekByTime(const CTime& time) override
    {
        char text[32];
        snprintf(text, sizeof text, "seek %02d:%02d:%02d", time.hour, time.minute, time.second);
        note(text);
        std::lock_guard<std::recursive_mutex> lock(m_delivery);
        const int64_t second = time - m_recording.begin;
        // Times outside the recording or past the end of the range are refused, but one before the
        // start of the range moves to m_first.
        if (second < 0 || second * 25 > m_end)
            return false;
        // Playback starts at the key picture at or before the time.
        moveTo(std::max(m_first, int(second * 25) / 25 * 25));
        return true;
    }
    bool stepFrame(int count, bool forward) override
    {
        std::lock_guard<std::recursive_mutex> lock(m_delivery);
        // Unlike seek(), a step too far is cut to the range and still succeeds.
        moveTo(std::max(m_first, std::min(m_end, m_tick + (forward ? count : -count))));
        return true;
    }
    bool getTime(CTime& time) override
    {
        std::lock_guard<std::recursive_mutex> lock(m_delivery);
        // The division drops the part of a second: tick 60 reports two seconds after the
        // beginning.
        time = m_recording.begin + m_tick / 25;
        return true;
    }
    bool limit(const CTime& start, const CTime& end) override
    {
        std::lock_guard<std::recursive_mutex> lock(m_delivery);
        if (end < start)
            return false;
        // The new end cannot exceed the recording: 4 s into a 10 s one gives min(250, 100) = 100.
        // If the position is already beyond it, run() goes straight to the closing frame.
        m_end = std::min(m_recording.seconds * 25, int((end - m_recording.begin) * 25));
        return true;
    }
    bool getPacketType(int& type) override
    {
        std::lock_guard<std::recursive_mutex> lock(m_delivery);
        // The flag is set before the callback is called, so a callback may ask about the very
        // packet it is being given.
        type = m_lastWasEnd ? 1 : 0;
        return true;
    }
    bool getEncodeFormat(Json::Value& format) override
    {
        // Describes the sound deliverTick() sends, mu-law at 8000 Hz, and must change along with
        // it.
        format = Json::Value(Json::objectValue);
        format["AudioEnable"] = m_recording.audio;
        format["Audio"]["Channels"] = Json::Value(Json::arrayValue);
        format["Audio"]["Channels"].append(0);
        format["Audio"]["Compression"] = "G.711Mu";
        format["Audio"]["Frequency"] = 8000;
        return true;
    }
    bool newPlay() override
    {
        std::lock_guard<std::recursive_mutex> lock(m_delivery);
        moveTo(m_first);
        return true;
    }

private:
    static void note(const std::string& text)
    {
        if (Device* device = Device::current())
            device->noteRecordingControl(text);
    }
    bool set(bool& flag, bool value)
    {
        std::lock_guard<std::recursive_mutex> lock(m_delivery);
        flag = value;
        return true;
    }
    // Callers hold m_delivery. Clearing m_overSent lets a play that had finished send its closing
    // frame again after a move back.
    void moveTo(int tick)
    {
        m_tick = tick;
        m_overSent = false;
        m_lastWasEnd = false;
    }

    // Runs with m_delivery held and a callback set.
    void deliverTick()
    {
        const VideoClip& video = Video(VideoCodec::H264);
        const AudioClip& sound = Audio(AudioCodec::G711U);
        PieceInfo info;
        // Time and sequence follow the position in the recording, not the time played: tick 75 has
        // 3000 ms and sequence 76 even right after a seek.
        info.ptsMs = uint64_t(m_tick) * kPictureMs;
        info.sequence = uint32_t(m_tick + 1);
        const bool last = m_tick + 1 >= m_end;
        // Must agree with the clip's own key pictures. It does because the clip loops after 50
        // pictures and has its keys at 0 and 25.
        info.frameType = m_tick % 25 == 0 ? 'I' : 'P';
        // With sound, the picture of the last tick is not yet the last packet; the sound frame
        // after it is.
        m_lastWasEnd = last && !m_recording.audio;
        const Stream::CMediaFrame picture = WholeFrame(QxavPicture(video, size_t(m_tick), info.sequence, info.ptsMs), info);
        m_proc(picture);
        // Checked again because the picture's callback may have called stop(), which empties
        // m_proc.
        if (m_recording.audio && !m_proc.empty()) {
            info.kind = 'A';
            info.frameType = 'A';
            m_lastWasEnd = last;
            m_proc(WholeFrame(QxavSound(sound, size_t(m_tick), 0, info.sequence, info.ptsMs), info));
        }
        ++m_tick;
    }

    void run()
    {
        while (!m_quit) {
            // Copied under the lock so that the sleep below runs without it; otherwise control
            // calls would wait out every picture.
            float speed;
            {
                std::lock_guard<std::recursive_mutex> lock(m_delivery);
                speed = m_speed;
                if (!m_proc.empty() && !m_paused) {
                    if (m_tick < m_end) {
                        deliverTick();
                    } else if (!m_overSent) {
                        // Set before the call, so a callback that restarts the play with newPlay()
                        // does not have its reset overwritten.
                        m_overSent = true;
                        m_proc(Stream::CMediaFrame());
                    }
                }
            }
            // At speed 1 the pause is 40000 microseconds, at speed 2 it is 20000. Paused, stopped
            // and finished plays keep polling at the same pace.
            std::this_thread::sleep_for(std::chrono::microseconds(int64_t(kPictureMs * 1000 / speed)));
        }
    }

    const Recording m_recording;
    // Guards the callback and the play state. It is recursive because callbacks run with it held
    // and may call stop(), seek() or getPacketType() on the same thread.
    std::recursive_mutex m_delivery;
    FrameProc m_proc;
    std::thread m_thread;
    // Atomic because the destructor sets it without the lock.
    std::atomic<bool> m_quit{false};
    bool m_paused = false, m_overSent = false, m_lastWasEnd = false;
    float m_speed = 1.0f;
    int m_first = 0, m_end = 0, m_tick = 0;
};

CTime TimeOf(const Json::Value& v)
{
    // Anything but a string, such as a missing member, leaves the default time, which the callers
    // take as "not given" through makeTime() == 0.
    CTime t;
    if (v.isString())
        t.parse(v.asCString(), "yyyy-MM-dd HH:mm:ss");
    return t;
}

struct FileStreamFactory : Stream::IStreamSource::IFactory {
    ~FileStreamFactory() override { unregisterFactory(iid()); }
    const char* clsid() override { return "Local.MediaFileStream"; }
    using Stream::IStreamSource::IFactory::instance;

    Stream::IStreamSource* create(const char* path, const char* protocol) override
    {
        Device* device = Device::current();
        Recording r;
        if (device == nullptr || path == nullptr || protocol == nullptr || std::strcmp(protocol, "Velkor") != 0)
            return nullptr;
        // Noted before the search, so tests also see requests that match no recording.
        device->noteRecordingRequest(path);
        // The default end time plays the recording to its end. The caller owns the stream and ends
        // it with destroy().
        return device->findRecording(path, r) ? new FileStream(r, r.begin, CTime()) : nullptr;
    }
    // A time section {"Channel", "StartTime", "EndTime", ...}, or the track
    // array of a replay token whose first element names the channel.
    Stream::IStreamSource* create(const Json::Value& request, const char* protocol) override
    {
        Device* device = Device::current();
        if (device == nullptr || protocol == nullptr || std::strcmp(protocol, "Velkor") != 0)
            return nullptr;
        device->noteRecordingRequest(Json::FastWriter().write(request));
        const Json::Value& q = request.isArray() && request.size() > 0 ? request[0] : request;
        // An empty array also ends here, since it stays an array and is not an object.
        if (!q.isObject() || !q["Channel"].isInt())
            return nullptr;
        const CTime start = TimeOf(q["StartTime"]);
        Recording r;
        if (!device->findRecording(q["Channel"].asInt(), start, r))
            return nullptr;
        return new FileStream(r, start.makeTime() == 0 ? r.begin : start, TimeOf(q["EndTime"]));
    }
};

class RealStream;
std::mutex g_realMutex;
// Holds plain pointers without owning them; an entry lives until the stream's destroy() removes
// it. Guarded by g_realMutex.
std::map<std::pair<int, int>, RealStream*> g_realStreams;

// A local channel's live stream, shared per (channel, stream): the
// encoders' frames joined whole.
class RealStream : public Source<Stream::IStreamSource> {
public:
    RealStream(int channel, int stream) : m_channel(channel), m_stream(stream) {}
    ~RealStream() override { stopEncoders(); }
    void destroy() override
    {
        {
            // The entry goes before the object does, so instance() cannot hand out a deleted
            // stream. The lock is released before the delete, whose destructor calls into the
            // encoders.
            std::lock_guard<std::mutex> lock(g_realMutex);
            g_realStreams.erase({m_channel, m_stream});
        }
        delete this;
    }

    bool start(FrameProc proc) override
    {
        Component::TComPtr<Media::IDevVideoEnc> video;
        Component::TComPtr<Media::IDevAudioEnc> audio;
        {
            std::lock_guard<std::recursive_mutex> lock(m_mutex);
            // A callback registered twice is kept once, so it gets each frame once and a single
            // stop() removes it.
            if (std::find(m_procs.begin(), m_procs.end(), proc) == m_procs.end())
                m_procs.push_back(proc);
            // The encoders already run for an earlier callback; the new one simply joins the list.
            if (m_video)
                return true;
            m_video = Media::instanceOf<Media::IDevVideoEnc>(m_channel, 0, m_stream);
            m_audio = Media::instanceOf<Media::IDevAudioEnc>(m_channel, m_stream);
            if (!m_video)
                return false;
            // Own references keep the encoders usable below even if a stop() on another thread
            // empties the members meanwhile.
            video = m_video;
            audio = m_audio;
        }
        // The encoders deliver under their own lock and take m_mutex there:
        // they are started outside it.
        video->start(Media::EncodedFrameProc(&RealStream::onVideo, this));
        if (audio)
            audio->start(Media::EncodedFrameProc(&RealStream::onAudio, this));
        return true;
    }
    bool stop(FrameProc proc) override
    {
        bool last;
        {
            std::lock_guard<std::recursive_mutex> lock(m_mutex);
            const auto at = std::find(m_procs.begin(), m_procs.end(), proc);
            if (at == m_procs.end())
                return false;
            m_procs.erase(at);
            last = m_procs.empty();
        }
        // Called after m_mutex is released, for the same lock order as in start().
        if (last)
            stopEncoders();
        return true;
    }
    bool setIFrame() override { return m_video && m_video->setIFrame(); }

private:
    void stopEncoders()
    {
        Component::TComPtr<Media::IDevVideoEnc> video;
        Component::TComPtr<Media::IDevAudioEnc> audio;
        {
            std::lock_guard<std::recursive_mutex> lock(m_mutex);
            // Swapping under the lock hands the encoders to a single caller. A second call, such
            // as the destructor's after the last stop(), finds them null and does nothing.
            video.swap(m_video);
            audio.swap(m_audio);
        }
        if (video)
            video->stop(Media::EncodedFrameProc(&RealStream::onVideo, this));
        if (audio)
            audio->stop(Media::EncodedFrameProc(&RealStream::onAudio, this));
    }
    void onVideo(int, Memory::CPacket& piece)
    {
        const uint8_t* info = piece.getExtraData();
        if (info == nullptr || piece.getExtraSize() < Stream::MediaFrameInfo::size)
            return;
        // A new first piece discards whatever an unfinished frame left behind.
        if (info[Stream::MediaFrameInfo::beginMark])
            m_joined.clear();
        m_joined.insert(m_joined.end(), piece.getBuffer(), piece.getBuffer() + piece.size());
        if (!info[Stream::MediaFrameInfo::endMark])
            return;
        Stream::CMediaFrame whole(m_joined.size());
        if (!whole.valid())
            return;
        std::memcpy(whole.getBuffer(), m_joined.data(), m_joined.size());
        // The information comes from the last piece, so the end mark is already set, while the
        // begin mark is clear unless the frame came in one piece.
        std::memcpy(whole.getExtraData(), info, Stream::MediaFrameInfo::size);
        // Joined, the frame is its own first and last piece.
        whole.getExtraData()[Stream::MediaFrameInfo::beginMark] = 1;
        deliver(whole);
    }
    void onAudio(int, Memory::CPacket& frame) { deliver(Stream::CMediaFrame(frame)); }
    void deliver(const Stream::CMediaFrame& frame)
    {
        std::lock_guard<std::recursive_mutex> lock(m_mutex);
        // Iterates over a copy, because a callback may call stop() on this thread and change
        // m_procs. A callback removed during the round still gets this frame.
        for (const FrameProc& proc : std::vector<FrameProc>(m_procs))
            proc(frame);
    }

    const int m_channel, m_stream;
    std::recursive_mutex m_mutex;
    std::vector<FrameProc> m_procs;
    // The video pieces collected since the last begin mark; only onVideo() touches it, and m_mutex
    // is not held while it does.
    Bytes m_joined;
    Component::TComPtr<Media::IDevVideoEnc> m_video;
    Component::TComPtr<Media::IDevAudioEnc> m_audio;
};

struct RealStreamFactory : Stream::IStreamSource::IFactory {
    ~RealStreamFactory() override { unregisterFactory(iid()); }
    const char* clsid() override { return "Local.MediaRealStream"; }
    using Stream::IStreamSource::IFactory::create;
    Stream::IStreamSource* instance(int channel, int streamType, const char*) override
    {
        // Held from lookup to creation, so two callers asking for the same channel and stream get
        // one shared object.
        std::lock_guard<std::mutex> lock(g_realMutex);
        // The device relays no other device's channel itself: its remote
        // channels are reached through their own devices.
        Device* device = Device::current();
        if (device == nullptr || channel < 0 || channel >= device->videoInputs() || streamType < 0)
            return nullptr;
        // The lookup inserts a null entry for a new pair, which is filled at once below; the range
        // checks come first so that refused requests leave no entry.
        RealStream*& s = g_realStreams[{channel, streamType}];
        if (s == nullptr)
            s = new RealStream(channel, streamType);
        // Each caller holds a reference of its own, as with any shared instance.
        return static_cast<Stream::IStreamSource*>(Component::Detail::CComponentHelper::makeComponentInstance(s));
    }
};

} // namespace

void RegisterStreamSources(bool on)
{
    // Built on the first call and kept until the program ends, so registration can be switched on
    // and off repeatedly with the same objects. Switching off does not touch streams already
    // handed out.
    static FileStreamFactory files;
    static RealStreamFactory live;
    if (on) {
        files.registerFactory(files.iid());
        live.registerFactory(live.iid());
    } else {
        files.unregisterFactory(files.iid());
        live.unregisterFactory(live.iid());
    }
}

} // namespace FakeMedia
