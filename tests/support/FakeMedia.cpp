/*
 * Stands in for a device's media layer: video and audio encoders, the encode table, a loudspeaker
 * and a logic device list, all reached through registered component factories. The living Device
 * holds the shared state, which tests change and read through its methods while the components
 * find it through g_device. Each encoder runs its own thread, which reads the current format at
 * each tick, turns a stored clip into QXAV pieces and hands them to the attached callbacks.
 * g_device is a plain pointer without a lock, so a Device is made before the components are used
 * and goes after their threads have ended.
 */
#include "FakeMediaState.h"

#include "Media/IDevEncoders.h"
#include "Media/IDevInputs.h"
#include "Media/ILogicDeviceManager.h"

#include <json/json.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>

namespace FakeMedia {

namespace {

using namespace Velkor;
// Set by the Device constructor and cleared by its destructor. There is one slot, so tests keep
// one Device alive at a time.
Device* g_device = nullptr;

// No default case, so a compiler that checks enum switches can point out a codec added without a
// name. A value outside the enum gives an empty name.
const char* VideoName(VideoCodec codec)
{
    switch (codec) {
    case VideoCodec::H264: return "H.264";
    case VideoCodec::H265: return "H.265";
    case VideoCodec::MJPEG: return "MJPG";
    case VideoCodec::MPEG4: return "MPEG4";
    }
    return "";
}

const char* AudioName(AudioCodec codec)
{
    switch (codec) {
    case AudioCodec::G711U: return "G.711Mu";
    case AudioCodec::G711A: return "G.711A";
    case AudioCodec::AAC: return "AAC";
    }
    return "";
}

Json::Value StreamObject(const Format& f)
{
    Json::Value o(Json::objectValue);
    o["VideoEnable"] = f.videoEnable;
    o["AudioEnable"] = f.audioEnable;
    o["Video"]["Compression"] = VideoName(f.video);
    o["Video"]["Width"] = f.width;
    o["Video"]["Height"] = f.height;
    o["Video"]["FPS"] = 25;
    // The key is left out altogether when the format has no layer, so a reader sees it as absent
    // and not as 0.
    if (f.hasSvctLayer)
        o["Video"]["SVCTLayer"] = 0;
    o["Audio"]["Compression"] = AudioName(f.audio);
    o["Audio"]["Frequency"] = Audio(f.audio).rate;
    o["Audio"]["Mix"] = f.audioMix;
    // Made an array before the loop, so a format without audio channels gives an empty list and
    // not a JSON null.
    o["Audio"]["Channels"] = Json::Value(Json::arrayValue);
    for (int c : f.audioChannels)
        o["Audio"]["Channels"].append(c);
    return o;
}

// Base of the fake components: a version and deletion.
template <class I>
class Component : public I {
public:
    // Components delete themselves, so they have to come from new, as the factories and
    // InstanceTable make them.
    void destroy() override { delete this; }
    Infra::CVersion getVersion() override { return Infra::CVersion("FakeMedia", 1, 0, 0, "", __DATE__); }
};

// One encoder thread: a tick every `periodMs` while the encoder lives; the
// callbacks are called under the delivery lock, so stop() never returns
// while its callback runs (it may be called from inside the callback).
template <class I>
class TickingEncoder : public Component<I> {
public:
    TickingEncoder(int channel, int stream) : m_channel(channel), m_stream(stream) {}

    // Attaching a callback that is already present succeeds without adding it again, so a single
    // stop() removes it however often it was started.
    bool start(const Media::EncodedFrameProc& proc) override
    {
        std::lock_guard<std::recursive_mutex> lock(m_delivery);
        if (std::find(m_procs.begin(), m_procs.end(), proc) != m_procs.end())
            return true;
        // Counts encoders that have at least one callback, not the callbacks: two receivers on one
        // encoder add 1.
        if (m_procs.empty())
            changeRunning(+1);
        m_procs.push_back(proc);
        // The thread is created at the first start and kept when the last callback goes. A later
        // start() joins the running clock, so time stamps go on and do not begin again at 0.
        if (!m_thread.joinable())
            m_thread = std::thread(&TickingEncoder::run, this);
        return true;
    }

    bool stop(const Media::EncodedFrameProc& proc) override
    {
        std::lock_guard<std::recursive_mutex> lock(m_delivery);
        const auto at = std::find(m_procs.begin(), m_procs.end(), proc);
        if (at == m_procs.end())
            return false;
        m_procs.erase(at);
        if (m_procs.empty())
            changeRunning(-1);
        return true;
    }

protected:
    // A second finish() after the derived destructor's does nothing, because a joined thread is no
    // longer joinable.
    ~TickingEncoder() override { finish(); }

    // The derived destructor calls it before its own members go.
    void finish()
    {
        // The flag is set before the join, and the thread sees it after at most its current sleep
        // and delivery. m_delivery is not taken here, since the thread may need it for its last
        // round and the join would then wait forever. A thread cannot join itself, so destroy()
        // belongs outside the encoder's own callbacks.
        m_quit = true;
        if (m_thread.joinable())
            m_thread.join();
    }

    // Called under the delivery lock with callbacks present.
    virtual void tick(uint64_t ptsMs) = 0;
    virtual int periodMs() const = 0;

    // Walks a copy of the list, because a callback may call stop() and erase from m_procs during
    // the loop. The pieces are made anew for each callback, so no two receivers are handed the
    // same packet objects.
    template <class Make>
    void toEach(int channel, Make make)
    {
        for (const auto& proc : std::vector<Media::EncodedFrameProc>(m_procs))
            for (Memory::CPacket& piece : make())
                proc(channel, piece);
    }

    const int m_channel, m_stream;

private:
    // Runs with m_delivery held and takes the state mutex inside it. Code that holds the state
    // mutex must therefore not call into an encoder's start() or stop().
    static void changeRunning(int by)
    {
        if (g_device != nullptr) {
            std::lock_guard<std::recursive_mutex> lock(g_device->state().mutex);
            g_device->state().runningEncoders += by;
        }
    }

    void run()
    {
        // Each tick is due at a fixed distance from the start and not from the tick before, so
        // delays do not add up: at a period of 8 ms, tick 125 is due 1000 ms after the start.
        // After a long callback the overdue ticks follow without sleeping.
        const auto begin = std::chrono::steady_clock::now();
        for (uint64_t n = 0; !m_quit; ++n) {
            std::this_thread::sleep_until(begin + std::chrono::milliseconds(uint64_t(periodMs()) * n));
            std::lock_guard<std::recursive_mutex> lock(m_delivery);
            // The quit flag is looked at again because it may have been set during the sleep or
            // the wait for the lock. Without callbacks the round is skipped but n still counts, so
            // ptsMs follows real time through the gap.
            if (!m_procs.empty() && !m_quit && g_device != nullptr)
                tick(n * uint64_t(periodMs()));
        }
    }

    // Recursive so that a callback, which already runs under it, can call start() or stop() on the
    // same encoder.
    std::recursive_mutex m_delivery;
    std::vector<Media::EncodedFrameProc> m_procs;
    std::thread m_thread;
    // Atomic because finish() writes it without holding m_delivery.
    std::atomic<bool> m_quit{false};
};

// Shared instances per key: the factory hands out the living one.
template <class E>
class InstanceTable {
public:
    // Indexing by a new key inserts a null pointer, and the reference lets the new encoder be
    // stored in that same entry. Two calls for (0, 1) return one instance. The table neither owns
    // nor counts uses: an encoder leaves it through forget() when it is destroyed.
    E* get(int a, int b)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        E*& e = m_table[{a, b}];
        if (e == nullptr)
            e = new E(a, b);
        return e;
    }
    // Searches by pointer, since the caller passes only itself. Once the entry is gone, the next
    // get() for that key makes a new encoder.
    void forget(E* e)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        for (auto it = m_table.begin(); it != m_table.end(); ++it)
            if (it->second == e) {
                m_table.erase(it);
                return;
            }
    }

private:
    std::mutex m_mutex;
    std::map<std::pair<int, int>, E*> m_table;
};

// Declared ahead so that destroy() can reach the table from inside the class. The table stores
// only pointers, and get() is first used after the class is complete.
class VideoEnc;
InstanceTable<VideoEnc>& VideoEncoders()
{
    static InstanceTable<VideoEnc> table;
    return table;
}

class VideoEnc : public TickingEncoder<Media::IDevVideoEnc> {
public:
    VideoEnc(int channel, int stream) : TickingEncoder(channel, stream) {}
    void destroy() override
    {
        // Leaves the table before deletion, so the factory cannot hand out an encoder that is
        // already being torn down. The table's lock is free again before the destructor joins the
        // thread.
        VideoEncoders().forget(this);
        delete this;
    }

    // The temporary format is only stored and given back. What the encoder plays comes from the
    // Device's format in tick().
    bool getTemporaryFormat(Json::Value& format) override
    {
        std::lock_guard<std::mutex> lock(m_formatMutex);
        format = m_temporary;
        return true;
    }
    bool setTemporaryFormat(const Json::Value& format) override
    {
        std::lock_guard<std::mutex> lock(m_formatMutex);
        m_temporary = format;
        return true;
    }
    bool restorePresetFormat() override
    {
        std::lock_guard<std::mutex> lock(m_formatMutex);
        m_temporary = Preset();
        return true;
    }
    bool setIFrame() override
    {
        if (g_device != nullptr)
            g_device->countKeyFrameRequest();
        // Only leaves a mark for the next tick. Several requests before that tick are each counted
        // by the Device but cause one jump to a key frame.
        m_keyWanted = true;
        return true;
    }

private:
    // The thread has to end here and not just in the base destructor: by then tick() would be pure
    // virtual again and the members it uses gone.
    ~VideoEnc() override { finish(); }

    static Json::Value Preset()
    {
        Json::Value v;
        v["BitRate"] = 1024;
        v["FPS"] = 25;
        return v;
    }

    int periodMs() const override { return kPictureMs; }

    void tick(uint64_t ptsMs) override
    {
        // Read afresh for each picture, so a change made through setFormat() shows at the next
        // tick without restarting the encoder.
        const Format f = g_device->format(m_channel, m_stream);
        // Leaves before the sequence number and the key frame request are touched, so a pause in
        // video makes no gap in the numbers and a pending request is served when video returns.
        if (!f.videoEnable)
            return;
        const VideoClip& clip = Video(f.video, f.width, f.height);
        if (!clip.ok)
            return;
        int newFormat = 0;
        // Clips are told apart by address, which relies on Video() returning the same object for
        // the same format. The new-format mark is 1 only on the first picture after a change, and
        // 0 on the very first picture of the encoder's life.
        if (&clip != m_clip) {
            newFormat = m_clip != nullptr ? 1 : 0;
            m_clip = &clip;
            m_index = 0;
        }
        // The exchange takes the request and clears it in one step. If the next picture is a key
        // frame anyway, the clip runs on; otherwise it goes back to picture 0, which has to be a
        // key frame for this to work. Only the clip position moves back: sequence and time stamps
        // go on.
        if (m_keyWanted.exchange(false) && !clip.key[m_index % clip.frames.size()])
            m_index = 0;
        // The index is not wrapped itself; the modulo finds the picture. With a clip of 250
        // pictures, index 252 looks up the key mark of picture 2.
        const size_t index = m_index++;
        const bool key = clip.key[index % clip.frames.size()];
        const Bytes frame = QxavPicture(clip, index, ++m_sequence, ptsMs);
        PieceInfo info;
        info.frameType = key ? (clip.qxCode == 5 ? 'J' : 'I') : 'P';
        info.newFormat = newFormat;
        info.ptsMs = ptsMs;
        info.sequence = m_sequence;
        // Read at each tick, so a test can change the piece size while the encoder runs.
        const size_t pieceSize = g_device->pieceSize();
        toEach(m_channel, [&] { return Pieces(frame, pieceSize, info); });
    }

    // Guards only m_temporary, which callers use from their own threads. The clip position and
    // sequence below need no lock, since just the encoder thread touches them.
    std::mutex m_formatMutex;
    Json::Value m_temporary = Preset();
    std::atomic<bool> m_keyWanted{false};
    const VideoClip* m_clip = nullptr;
    size_t m_index = 0;
    uint32_t m_sequence = 0;
};

class AudioEnc;
InstanceTable<AudioEnc>& AudioEncoders()
{
    static InstanceTable<AudioEnc> table;
    return table;
}

// The sound of audio channel a is that of channel a's encode table; its
// frames name audio channel a when a is 0 or 1.
class AudioEnc : public TickingEncoder<Media::IDevAudioEnc> {
public:
    AudioEnc(int audioChannel, int stream) : TickingEncoder(audioChannel, stream) {}
    void destroy() override
    {
        AudioEncoders().forget(this);
        delete this;
    }

private:
    ~AudioEnc() override { finish(); }

    // Only the step at which tick() looks whether sound is due; m_nextMs sets the actual pace by
    // the clip's frame length.
    int periodMs() const override { return 8; }

    void tick(uint64_t ptsMs) override
    {
        // Stream 5 has no row in the encode table, which covers streams 0 to 3. It takes the sound
        // format of stream 0 and plays even when that stream's audio is off.
        const Format f = g_device->format(m_channel, m_stream == 5 ? 0 : m_stream);
        const AudioClip& clip = Audio(f.audio);
        if (!clip.ok || (!f.audioEnable && m_stream != 5) || ptsMs < m_nextMs)
            return;
        int newFormat = 0;
        if (&clip != m_clip) {
            newFormat = m_clip != nullptr ? 1 : 0;
            m_clip = &clip;
        }
        // A frame goes out at the first tick at or after this time. Frames of 40 ms leave at 0, 40
        // and 80; a length that is no multiple of 8 waits for the next tick, so one of 20 ms is
        // followed at 24.
        m_nextMs = ptsMs + uint64_t(clip.frameMs);
        // Channels from 2 up are reported as 0, both in the frame and to the callback, though
        // their format is still read from their own table: audio channel 3 plays the format of
        // channel 3 under the number 0.
        const int frameChannel = m_channel < 2 ? m_channel : 0;
        const Bytes frame = QxavSound(clip, m_index++, frameChannel, ++m_sequence, ptsMs);
        PieceInfo info;
        info.kind = 'A';
        info.frameType = 'A';
        info.newFormat = newFormat;
        info.ptsMs = ptsMs;
        info.sequence = m_sequence;
        // Passes 0 and not the Device's piece size, so setPieceSize() has no bearing on sound.
        toEach(frameChannel, [&] { return Pieces(frame, 0, info); });
    }

    const AudioClip* m_clip = nullptr;
    uint64_t m_nextMs = 0;
    size_t m_index = 0;
    uint32_t m_sequence = 0;
};

class Encode : public Component<Media::IEncode> {
public:
    bool getConfigCaps(int, int, const Json::Value&, Json::Value& caps) override
    {
        caps = Json::Value(Json::objectValue);
        return g_device != nullptr;
    }
    bool getConfig(int channel, Json::Value& table) override
    {
        // The maximum keeps channel 0 usable on a device with no video inputs. With 4 inputs,
        // channels 0 to 3 are accepted.
        if (g_device == nullptr || channel < 0 || channel >= std::max(1, g_device->videoInputs()))
            return false;
        g_device->encodeTable(channel, table);
        return true;
    }
    bool attachRealEncodeProc(const RealEncodeProc& proc) override
    {
        if (g_device == nullptr)
            return false;
        // The callback list has its own mutex, which setFormat() holds while it calls the
        // callbacks. A detach from another thread therefore waits until a running notification is
        // over.
        std::lock_guard<std::recursive_mutex> lock(g_device->state().notifyMutex);
        // Duplicates are kept: a callback attached twice is called twice and needs two detaches.
        g_device->state().encodeProcs.push_back(proc);
        return true;
    }
    bool detachRealEncodeProc(const RealEncodeProc& proc) override
    {
        if (g_device == nullptr)
            return false;
        std::lock_guard<std::recursive_mutex> lock(g_device->state().notifyMutex);
        auto& procs = g_device->state().encodeProcs;
        const auto at = std::find(procs.begin(), procs.end(), proc);
        if (at == procs.end())
            return false;
        procs.erase(at);
        return true;
    }
};

// Plays nothing. The bytes passed to decode() are appended in order to the Device's state, where a
// test reads them through Device::decoded().
class Loudspeaker : public Media::IAudioDecChannel {
public:
    bool start() override { return true; }
    void stop() override {}
    bool decode(const unsigned char* data, int length, int) override
    {
        if (g_device == nullptr || data == nullptr || length < 0)
            return false;
        std::lock_guard<std::recursive_mutex> lock(g_device->state().mutex);
        g_device->state().decoded.insert(g_device->state().decoded.end(), data, data + length);
        return true;
    }
};

class AudioDec : public Component<Media::IAudioDec> {
public:
    // The returned channel is a member of this object: the caller does not delete it, and it lasts
    // until destroy(). The Device keeps one interrupt callback, so a later open() replaces the
    // earlier one.
    Media::IAudioDecChannel* open(int, int, const InterruptProc& interrupt) override
    {
        if (g_device == nullptr)
            return nullptr;
        std::lock_guard<std::recursive_mutex> lock(g_device->state().mutex);
        g_device->state().interrupt = interrupt;
        return &m_channel;
    }
    void close(int, int) override
    {
        if (g_device == nullptr)
            return;
        std::lock_guard<std::recursive_mutex> lock(g_device->state().mutex);
        // An empty callback makes a later takeLoudspeaker() do nothing.
        g_device->state().interrupt = InterruptProc();
    }

private:
    Loudspeaker m_channel;
};

class LogicDevices : public Component<Media::ILogicDeviceManager> {
public:
    bool getVideoInputChannels(int& first, int& second) override
    {
        const auto types = g_device->logicDevices();
        // The first count is the entries named exactly "Local", the second all others: Local,
        // Remote, Local gives 2 and 1.
        first = int(std::count(types.begin(), types.end(), "Local"));
        second = int(types.size()) - first;
        return true;
    }
    bool getCameraInfo(int index, Json::Value& info) override
    {
        const auto types = g_device->logicDevices();
        if (index < 0 || size_t(index) >= types.size())
            return false;
        info = Json::Value(Json::objectValue);
        info["Type"] = types[size_t(index)];
        return true;
    }
};

// The factories, registered while a device lives.
template <class Factory>
struct Registered : Factory {
    // The factories are statics that go at process exit, so this takes them out of the registry
    // even if a Device is still registered then.
    ~Registered() override { Factory::unregisterFactory(Factory::iid()); }
    const char* clsid() override { return "Local"; }
};

// A negative count is still written but reported as failure, so a test can set the inputs to -1 to
// see how a caller handles a failed query.
int Count(int value, int& count)
{
    count = value;
    return value >= 0;
}

struct VideoInFactory : Registered<Media::IDevVideoIn::IFactory> {
    bool getChannelCount(int& count) override { return g_device != nullptr && Count(g_device->videoInputs(), count); }
};
struct AudioInFactory : Registered<Media::IDevAudioIn::IFactory> {
    bool getChannelCount(int& count) override { return g_device != nullptr && Count(g_device->audioInputs(), count); }
};
struct VideoEncFactory : Registered<Media::IDevVideoEnc::IFactory> {
    Media::IDevVideoEnc* create(int channel, int, int stream) override
    {
        // Channel 0 is allowed even without video inputs, as in Encode::getConfig(). Streams 0 to
        // 3 match the rows that encodeTable() writes.
        if (g_device == nullptr || channel < 0 || channel >= std::max(1, g_device->videoInputs()) || stream < 0 ||
            stream > 3)
            return nullptr;
        return VideoEncoders().get(channel, stream);
    }
};
struct AudioEncFactory : Registered<Media::IDevAudioEnc::IFactory> {
    Media::IDevAudioEnc* create(int audioChannel, int stream) override
    {
        // Unlike video, sound needs at least one audio input. Streams go up to 5 to let in the one
        // that AudioEnc::tick() treats specially.
        if (g_device == nullptr || audioChannel < 0 || stream < 0 || stream > 5 || g_device->audioInputs() <= 0)
            return nullptr;
        return AudioEncoders().get(audioChannel, stream);
    }
};
struct EncodeFactory : Registered<Media::IEncode::IFactory> {
    Media::IEncode* create() override { return g_device != nullptr ? new Encode : nullptr; }
};
struct AudioDecFactory : Registered<Media::IAudioDec::IFactory> {
    Media::IAudioDec* create() override { return g_device != nullptr ? new AudioDec : nullptr; }
};
struct LogicDevicesFactory : Registered<Media::ILogicDeviceManager::IFactory> {
    Media::ILogicDeviceManager* create() override
    {
        // With an empty type list there is no manager at all, so callers meet a device that lacks
        // this component.
        return g_device != nullptr && !g_device->logicDevices().empty() ? new LogicDevices : nullptr;
    }
};

// Expands to one call for each factory. The braces of an initializer list guarantee left-to-right
// order, and the comma with 0 turns each call's result into an int for the list.
template <class... Factories>
void RegisterAll(bool on, Factories&... factories)
{
    (void)std::initializer_list<int>{
        (on ? factories.registerFactory(factories.iid()) : factories.unregisterFactory(factories.iid()), 0)...};
}

void RegisterComponents(bool on)
{
    // Statics, because the registry refers to them beyond this call. The same objects are
    // registered again by the next Device.
    static VideoInFactory videoIn;
    static AudioInFactory audioIn;
    static VideoEncFactory videoEnc;
    static AudioEncFactory audioEnc;
    static EncodeFactory encode;
    static AudioDecFactory audioDec;
    static LogicDevicesFactory logic;
    RegisterAll(on, videoIn, audioIn, videoEnc, audioEnc, encode, audioDec, logic);
    RegisterStreamSources(on);
}

} // namespace

Device::Device(int videoInputs, int audioInputs) : m_state(new State)
{
    m_state->videoInputs = videoInputs;
    m_state->audioInputs = audioInputs;
    // Set before the factories are registered, so a component asked for at once already finds the
    // Device.
    g_device = this;
    RegisterComponents(true);
}

Device::~Device()
{
    // The reverse of the constructor: the factories go first, so no new component is asked for
    // once the pointer is null.
    RegisterComponents(false);
    g_device = nullptr;
}

Device* Device::current() { return g_device; }

void Device::setFormat(int channel, int stream, const Format& format)
{
    // The table is built in the same locked step as the change, so it shows this format. The state
    // mutex is then released before the callbacks run, so they do not block other threads reading
    // the Device. The callback list is copied because a callback may detach itself, and each
    // callback gets all four streams of the channel even if one changed.
    Json::Value table;
    {
        std::lock_guard<std::recursive_mutex> lock(m_state->mutex);
        m_state->formats[{channel, stream}] = format;
        encodeTable(channel, table);
    }
    std::lock_guard<std::recursive_mutex> lock(m_state->notifyMutex);
    for (const auto& proc : std::vector<Velkor::Media::IEncode::RealEncodeProc>(m_state->encodeProcs))
        proc(channel, table);
}

Format Device::format(int channel, int stream) const
{
    std::lock_guard<std::recursive_mutex> lock(m_state->mutex);
    const auto it = m_state->formats.find({channel, stream});
    // A stream that was never set has the default Format, and asking for it adds no entry.
    return it != m_state->formats.end() ? it->second : Format();
}

void Device::encodeTable(int channel, Json::Value& table) const
{
    table = Json::Value(Json::arrayValue);
    // Each format() call takes the recursive state mutex again. Alone, this may mix rows from
    // before and after a change; setFormat() avoids that by holding the mutex around the whole
    // call.
    for (int stream = 0; stream < 4; ++stream)
        table.append(StreamObject(format(channel, stream)));
}

// Makes a locked setter and getter pair for one State field. The getter returns by value, so the
// caller's copy stays valid after the lock is released.
#define FAKE_MEDIA_FIELD(Set, Get, Type, field)                \
    void Device::Set(Type value)                               \
    {                                                          \
        std::lock_guard<std::recursive_mutex> lock(m_state->mutex); \
        m_state->field = value;                                \
    }                                                          \
    Type Device::Get() const                                   \
    {                                                          \
        std::lock_guard<std::recursive_mutex> lock(m_state->mutex); \
        return m_state->field;                                 \
    }
FAKE_MEDIA_FIELD(setVideoInputs, videoInputs, int, videoInputs)
FAKE_MEDIA_FIELD(setAudioInputs, audioInputs, int, audioInputs)
FAKE_MEDIA_FIELD(setPieceSize, pieceSize, size_t, pieceSize)
FAKE_MEDIA_FIELD(noteRecordingRequest, lastRecordingRequest, std::string, lastRecordingRequest)
#undef FAKE_MEDIA_FIELD

std::vector<std::string> Device::recordingControls() const
{
    std::lock_guard<std::recursive_mutex> lock(m_state->mutex);
    return m_state->recordingControls;
}

void Device::noteRecordingControl(const std::string& text)
{
    std::lock_guard<std::recursive_mutex> lock(m_state->mutex);
    m_state->recordingControls.push_back(text);
}

void Device::setLogicDevices(const std::vector<std::string>& types)
{
    std::lock_guard<std::recursive_mutex> lock(m_state->mutex);
    m_state->logicDevices = types;
}

std::vector<std::string> Device::logicDevices() const
{
    std::lock_guard<std::recursive_mutex> lock(m_state->mutex);
    return m_state->logicDevices;
}

int Device::keyFrameRequests() const
{
    std::lock_guard<std::recursive_mutex> lock(m_state->mutex);
    return m_state->keyFrameRequests;
}

void Device::countKeyFrameRequest()
{
    std::lock_guard<std::recursive_mutex> lock(m_state->mutex);
    ++m_state->keyFrameRequests;
}

int Device::encodeCallbacks() const
{
    // Takes notifyMutex, as that is the lock that guards the callback list, so the call waits
    // while another thread is notifying.
    std::lock_guard<std::recursive_mutex> lock(m_state->notifyMutex);
    return int(m_state->encodeProcs.size());
}

int Device::runningEncoders() const
{
    std::lock_guard<std::recursive_mutex> lock(m_state->mutex);
    return m_state->runningEncoders;
}

std::vector<uint8_t> Device::decoded() const
{
    std::lock_guard<std::recursive_mutex> lock(m_state->mutex);
    return m_state->decoded;
}

void Device::takeLoudspeaker()
{
    // Copied under the lock and called outside it, so the callback can wait for another thread
    // that needs the Device's state. It is empty when nobody has the loudspeaker open.
    Velkor::Media::IAudioDec::InterruptProc interrupt;
    {
        std::lock_guard<std::recursive_mutex> lock(m_state->mutex);
        interrupt = m_state->interrupt;
    }
    if (!interrupt.empty())
        interrupt(Json::Value(Json::objectValue));
}

void Device::addRecording(const Recording& recording)
{
    std::lock_guard<std::recursive_mutex> lock(m_state->mutex);
    m_state->recordings.push_back(recording);
}

bool Device::findRecording(const std::string& name, Recording& out) const
{
    std::lock_guard<std::recursive_mutex> lock(m_state->mutex);
    // The first match in the order of addRecording() wins, so a second recording under the same
    // name stays hidden.
    for (const Recording& r : m_state->recordings)
        if (r.name == name) {
            out = r;
            return true;
        }
    return false;
}

bool Device::findRecording(int channel, const Velkor::Infra::CTime& from, Recording& out) const
{
    std::lock_guard<std::recursive_mutex> lock(m_state->mutex);
    // Takes the first recording of the channel that ends after the given time, including one that
    // begins later. For a recording from 10:00:00 lasting 600 seconds, 09:00:00 and 10:05:00 match
    // but 10:10:00 does not. Recordings are not sorted, so they have to be added in time order for
    // the earliest to be found.
    for (const Recording& r : m_state->recordings)
        if (r.channel == channel && from < r.begin + r.seconds) {
            out = r;
            return true;
        }
    return false;
}

} // namespace FakeMedia
