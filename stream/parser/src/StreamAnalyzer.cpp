#include "StreamAnalyzer.h"

#include "SPLog.h"

#include <algorithm>
#include <cstring>
#include <new>

namespace Velkor {
namespace StreamParser {

namespace {
const int kMaxUndetectedBytes = 4194304;
}

CStreamAnalyzer::CStreamAnalyzer(int bufferSize) : m_bufferSize(bufferSize) {}

CStreamAnalyzer::~CStreamAnalyzer()
{
    Uninit();
}

int CStreamAnalyzer::Init()
{
    int rc = m_window.Init(m_bufferSize);
    if (rc == SP_OK)
        rc = m_detectWindow.Init(m_bufferSize);
    return rc == SP_OK ? SP_OK : Fail(rc);
}

int CStreamAnalyzer::InitEx(int streamType)
{
    m_streamType = streamType;
    return Init();
}

int CStreamAnalyzer::Uninit()
{
    ClearQueues();
    m_window.ClearBuffer();
    m_parser.reset();
    return SP_OK;
}

void CStreamAnalyzer::ClearQueues()
{
    // Every push starts here, and after a push of a few bytes the queue is
    // mostly empty already.
    if (!m_frames.empty()) {
        m_frames.clear();
        m_queued->store(0, std::memory_order_release);
    }
    m_detached.Clear();
}

void CStreamAnalyzer::DetachQueuedFrames()
{
    for (QueuedFrame& queued : m_frames) {
        SP_FRAME_INFO& f = queued.frame;
        unsigned char* data = f.frameData;
        const uint32_t length = f.frameDataLen;
        unsigned char* copy = data && length ? m_detached.InsertBuffer(data, length) : nullptr;
        // A pointer into the frame's bytes moves with them; one elsewhere
        // gets a copy of its own.
        auto move = [&](unsigned char*& p, uint32_t n) {
            if (!p)
                return;
            if (copy && p >= data && p + n <= data + length)
                p = copy + (p - data);
            else
                p = n ? m_detached.InsertBuffer(p, n) : nullptr;
        };
        move(f.frameBody, f.frameBodyLen);
        move(f.signData, f.signLen);
        move(f.b0Data, f.b0DataLen);
        move(f.b1Data, f.b1DataLen);
        f.frameData = copy;
    }
}

int CStreamAnalyzer::AnalyzeStreamType(bool atEnd)
{
    if (m_streamType == 0) {
        m_streamType = m_creator.GetAnalyType(&m_detectWindow, atEnd);
        if (m_streamType == 0)
            return Fail(SP_ERR_IVS_VERSION);
    }
    std::unique_ptr<IStreamAnalzyer> parser(CParserCreator::CreateStreamAnalyzer(m_streamType));
    if (!parser) {
        // No stream parser reads the type (MP4 and Matroska are read from
        // files only): every push and the flush say so, instead of taking
        // bytes that would never give a frame. The answer tells the caller,
        // and a player reading an MP4 file through a stream handle meets it
        // in normal use: no line at the default level.
        SP_LOG(SP_LOG_DEBUG, "stream type %d has no stream parser", m_streamType);
        m_refused = true;
        return SP_OK;
    }
    if (parser->Init() != 0) {
        SP_LOG(SP_LOG_ERROR, "stream parser of type %d refused to start", m_streamType);
        return Fail(SP_ERR_NO_MEMORY);
    }
    // Settings given before the type was known.
    for (const Setting& setting : m_settings)
        parser->SetParam(setting.name.c_str(), setting.value);
    if (m_cleared)
        parser->StartsAtLanding();
    m_parser = std::move(parser);
    return SP_OK;
}

int CStreamAnalyzer::ParseData(const unsigned char* data, int length)
{
    // A refused push leaves the frames waiting and the bytes kept as they were.
    if (!data || length < 0)
        return Fail(SP_ERR_NULL_PARAM);
    ClearQueues();
    int rc = m_window.JoinData(data, length);
    if (rc != SP_OK)
        return Fail(rc);
    if (!m_ready) {
        rc = m_detectWindow.JoinData(data, length);
        if (rc != SP_OK)
            return Fail(rc);
        rc = AnalyzeStreamType();
        if (rc != SP_OK) {
            if (m_window.Size() <= kMaxUndetectedBytes) {
                m_window.SetCurParseIndex(0);
            } else {
                SP_LOG(SP_LOG_WARN, "stream type not recognised in %d bytes; starting over", m_window.Size());
                m_window.SetCurParseIndex(m_window.Size() - 4);
                m_detectWindow.ClearBuffer();
                m_creator.Restart();
            }
            return Fail(rc);
        }
        m_ready = true;
        m_detectWindow.ClearBuffer();
    }
    if (!m_parser)
        return m_refused ? Fail(SP_ERR_STREAM_TYPE) : SP_OK;
    if (m_haveKey)
        m_parser->SetExtInfo(m_keyKind, m_key.Data(), static_cast<int>(m_key.Length()));
    rc = m_parser->ParseData(&m_window, this);
    return rc != SP_OK ? Fail(rc) : SP_OK;
}

int CStreamAnalyzer::GetOneFrame(SP_FRAME_INFO* frame, SP_FRAME_INFO_EX* ext)
{
    if (m_frames.empty())
        return SP_ERR_LIST_EMPTY;
    const QueuedFrame& queued = m_frames.front();
    if (frame)
        *frame = queued.frame;
    if (ext && queued.hasExt)
        *ext = queued.ext;
    m_frames.pop_front();
    m_queued->store(m_frames.size(), std::memory_order_release);
    return SP_OK;
}

int CStreamAnalyzer::GetRemainData(unsigned char** data, int* length)
{
    int rc = m_window.GetRemainData(data, length);
    return rc == SP_OK ? SP_OK : Fail(rc);
}

int CStreamAnalyzer::FlushBuffer()
{
    // As with a push, frames not pulled by now point into bytes the flush
    // moves; they are dropped rather than handed out dangling.
    ClearQueues();
    // The end of the stream settles a type that waited for more bytes. The
    // caller's last block is gone: both windows keep only their copies.
    if (!m_ready) {
        static const unsigned char kNothing = 0;
        m_detectWindow.JoinData(&kNothing, 0);
        m_window.JoinData(&kNothing, 0);
        if (AnalyzeStreamType(true) != SP_OK) {
            m_window.KeepFrom(0);
            return Fail(SP_ERR_IVS_VERSION);
        }
        m_ready = true;
        m_detectWindow.ClearBuffer();
        if (m_parser) {
            if (m_haveKey)
                m_parser->SetExtInfo(m_keyKind, m_key.Data(), static_cast<int>(m_key.Length()));
            const int rc = m_parser->ParseData(&m_window, this);
            if (rc != SP_OK)
                return Fail(rc);
            DetachQueuedFrames();
        }
    }
    if (!m_parser)
        return Fail(m_refused ? SP_ERR_STREAM_TYPE : SP_ERR_IVS_VERSION);
    int rc = m_parser->FlushBuffer(&m_window, this);
    return rc == SP_OK ? SP_OK : Fail(rc);
}

int CStreamAnalyzer::ClearBuffer()
{
    ClearQueues();
    m_window.ClearBuffer();
    if (!m_ready) {
        // No type yet: the detector forgets the bytes it judged, as a fresh
        // handle never saw them (a stream whose marks come first, such as
        // FLV's header, is otherwise never recognised after a clear).
        m_detectWindow.ClearBuffer();
        m_creator.Restart();
        m_cleared = true;
        return SP_OK;
    }
    // What the parser held of the bytes before the clear (a frame begun, a
    // search under way, its counters and clocks) goes with them: a parser of
    // the same type starts afresh, with the settings the caller gave.
    return m_parser ? RestartParser() : SP_OK;
}

int CStreamAnalyzer::RestartParser()
{
    std::unique_ptr<IStreamAnalzyer> parser(CParserCreator::CreateStreamAnalyzer(m_streamType));
    if (!parser || parser->Init() != 0)
        return Fail(SP_ERR_NO_MEMORY);
    for (const Setting& setting : m_settings)
        parser->SetParam(setting.name.c_str(), setting.value);
    parser->StartsAtLanding();
    m_parser = std::move(parser);
    return SP_OK;
}

int CStreamAnalyzer::SetExtInfo(unsigned int kind, const unsigned char* data, int length)
{
    m_keyKind = kind;
    if (!data || length <= 0) {
        m_key = CESHead();
        m_haveKey = false;
        return SP_OK;
    }
    CESHead key;
    if (key.SetData(data, static_cast<unsigned int>(length)) != SP_OK)
        return Fail(SP_ERR_NO_MEMORY);
    m_key = key;
    m_haveKey = true;
    return SP_OK;
}

bool CStreamAnalyzer::EnsureParser()
{
    if (m_ready)
        return true;
    if (AnalyzeStreamType() != SP_OK)
        return false;
    m_ready = true;
    return true;
}

bool CStreamAnalyzer::SetParam(const char* name, long long value)
{
    // A handle given its type makes its parser now; one left to detection
    // keeps the setting until the detection makes one.
    if (m_streamType != 0)
        EnsureParser();
    if (name) {
        // The latest value of each name, in the order they were last set:
        // the parser the detection makes, and a restarted one, are given
        // them again.
        try {
            m_settings.erase(std::remove_if(m_settings.begin(), m_settings.end(),
                                            [&](const Setting& s) { return s.name == name; }),
                             m_settings.end());
            m_settings.push_back(Setting{name, value});
        } catch (const std::bad_alloc&) {
            Fail(SP_ERR_NO_MEMORY);
            return false;
        }
    }
    return m_parser ? m_parser->SetParam(name, value) : true;
}

bool CStreamAnalyzer::GetParam(const char* name, long long& value)
{
    // What the caller set, until a parser answers for itself.
    value = 0;
    if (name) {
        for (const Setting& s : m_settings)
            if (s.name == name)
                value = s.value;
    }
    if (m_streamType != 0)
        EnsureParser();
    return m_parser ? m_parser->GetParam(name, value) : true;
}

int CStreamAnalyzer::OnFrame(SP_FRAME_INFO* frame, SP_FRAME_INFO_EX* ext)
{
    if (!frame)
        return SP_OK;
    try {
        QueuedFrame queued;
        queued.frame = *frame;
        queued.hasExt = ext != nullptr;
        if (ext)
            queued.ext = *ext;
        else
            std::memset(&queued.ext, 0, sizeof(queued.ext));
        m_frames.push_back(queued);
        m_queued->store(m_frames.size(), std::memory_order_release);
    } catch (const std::bad_alloc&) {
        return Fail(SP_ERR_NO_MEMORY);
    }
    return SP_OK;
}

} // namespace StreamParser
} // namespace Velkor
