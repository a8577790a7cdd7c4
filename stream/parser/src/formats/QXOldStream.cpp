#include "QXOldStream.h"

#include "LegacyStreams.h"
#include "WindowBytes.h"

#include "../LogicData.h"
#include "../SPConvert.h"
#include "../SPErrors.h"

#include <cstring>
#include <new>

namespace Velkor {
namespace StreamParser {

namespace {

// How far ahead a QXPT id's length may point for detection to wait for it.
const int64_t kMaxWait = 1 << 20;

uint32_t IdAt(CLogicData* window, int64_t position) { return WindowBytes::WordAt(window, position); }

// Bytes that may begin a frame body: a start code, or a run of zeros.
bool LooksLikeStart(CLogicData* window, int64_t position)
{
    if (position < 0 || position + 4 > window->Size())
        return false;
    const uint32_t v = IdAt(window, position);
    return (v >> 8) == 0x000001 || v == 0 || v == 1;
}

bool RevealsVideo(uint32_t v)
{
    return v == kOldBlockId || v == 0x000001B0 || v == 0x000001B6 || v == kOldQXPTId || (v >= 0x000001FA && v <= 0x000001FD);
}

// An audio frame must be followed by the next one, by the first picture
// (which the format's parser will read), or by bytes not pushed yet.
bool AudioFollows(CLogicData* window, int64_t end)
{
    if (end + 4 > window->Size())
        return true;
    const uint32_t next = IdAt(window, end);
    return next == kOldAudioId || RevealsVideo(next);
}

// Whether the checks JudgeType makes at position reach past the window.
bool NeedsMoreBytes(CLogicData* window, uint32_t value, int position)
{
    const int64_t reach = static_cast<int64_t>(window->Size()) - position;
    switch (value) {
    case 0x000001FA:
    case 0x000001FC: return reach < 20;
    case 0x000001FB:
    case 0x000001FD: return reach < 24;
    case kOldQXPTId: {
        if (reach < 8)
            return true;
        const unsigned char* h = window->GetData(position, 8);
        const int64_t next = 12 + static_cast<int64_t>(h ? ReadLE32(h + 4) : 0);
        return next > reach && next <= kMaxWait;
    }
    default: return false;
    }
}

IStreamAnalzyer* CreateOldParser(int type)
{
    switch (type) {
    case 3: return new (std::nothrow) CQXPTStream();
    case 5: return new (std::nothrow) CHBStream();
    case 4:
    case 192:
    case 193: return new (std::nothrow) CNewStream(type);
    default: return nullptr;
    }
}

} // namespace

int CQXOldStream::JudgeType(CLogicData* window, uint32_t value, int position)
{
    const int64_t p = position;
    switch (value) {
    case kOldBlockId:
        return m_blockIds++ > 4 ? 5 : 0;
    case 0x000001FA:
    case 0x000001FC:
        if (LooksLikeStart(window, p + 8))
            return 4;
        if (LooksLikeStart(window, p + 16))
            return 192;
        return LooksLikeStart(window, p + 12) ? 193 : 0;
    case 0x000001FB:
    case 0x000001FD:
        if (p + 20 > window->Size())
            return 0;
        if (LooksLikeStart(window, p + 16))
            return 4;
        if (LooksLikeStart(window, p + 8))
            return 192;
        return LooksLikeStart(window, p + 20) ? 193 : 0;
    case kOldQXPTId: {
        const unsigned char* h = window->GetData(position, 8);
        return h && IdAt(window, p + 8 + ReadLE32(h + 4)) == kOldQXPTId ? 3 : 0;
    }
    default:
        return 0;
    }
}

int CQXOldStream::ParseData(CLogicData* window, IFrameCallBack* callback)
{
    if (!window || !callback)
        return SP_ERR_NULL_PARAM;
    if (m_parser)
        return m_parser->ParseData(window, callback);
    return ParseAudio(window, callback);
}

int CQXOldStream::Dispatch(CLogicData* window, IFrameCallBack* callback, bool& created)
{
    created = false;
    // Each position is judged once, in stream order, when the bytes its
    // check reads have come: the choice and the block count do not depend
    // on how the stream was cut into pushes.
    const int size = window->Size();
    uint32_t value = 0;
    if (m_judgedBytes.at == m_judged) {
        value = m_judgedBytes.bytes;
    } else {
        for (int k = 0; k < 3; ++k)
            value = (value << 8) | window->GetByte(m_judged + k);
    }
    m_judgedBytes.at = -1;
    int type = 0;
    for (; m_judged + 4 <= size && type == 0; ++m_judged) {
        value = (value << 8) | window->GetByte(m_judged + 3);
        if (NeedsMoreBytes(window, value, m_judged)) {
            m_judgedBytes = Carried{m_judged, value >> 8};
            return SP_OK;
        }
        type = JudgeType(window, value, m_judged);
    }
    if (type == 0) {
        if (m_judged + 3 <= size)
            m_judgedBytes = Carried{m_judged, value & 0xFFFFFF};
        return SP_OK;
    }
    m_parser.reset(CreateOldParser(type));
    if (!m_parser)
        return SP_ERR_NO_MEMORY;
    created = true;
    m_waiting.clear();
    m_parser->Init();
    return m_parser->ParseData(window, callback);
}

int CQXOldStream::Finish(CLogicData* window, IFrameCallBack* callback, const Scan& scan, int keepFrom)
{
    // Frames before the kept bytes go out; the others wait in them, found
    // once, for the next pass.
    size_t delivered = 0;
    for (; delivered < m_waiting.size() && m_waiting[delivered].start < keepFrom; ++delivered) {
        Waiting& w = m_waiting[delivered];
        unsigned char* p = window->GetData(w.start, static_cast<int>(w.frame.frameDataLen));
        if (!p)
            continue;
        w.frame.frameData = p;
        w.frame.frameBody = p + w.bodyOffset;
        window->SetKeyPos(w.start + w.bodyOffset, w.start);
        callback->OnFrame(&w.frame, nullptr);
    }
    m_waiting.erase(m_waiting.begin(), m_waiting.begin() + static_cast<long>(delivered));
    if (keepFrom > 0)
        for (Waiting& w : m_waiting)
            w.start -= keepFrom;
    // Positions in the next pass's window start at the kept bytes.
    auto rebase = [keepFrom](int position) { return position > keepFrom ? position - keepFrom : 0; };
    // Carried bytes stay valid where their position's bytes are kept.
    auto rebaseCarried = [keepFrom](Carried& carried, int position) {
        carried.at = carried.at == position && position >= keepFrom ? position - keepFrom : -1;
    };
    rebaseCarried(m_nextBytes, scan.next);
    rebaseCarried(m_judgedBytes, m_judged);
    m_next = rebase(scan.next);
    m_consumed = rebase(scan.consumed);
    m_judged = rebase(m_judged);
    m_reveal = scan.reveal >= keepFrom ? scan.reveal - keepFrom : -1;
    if (keepFrom >= window->Size()) {
        window->ConsumeAll();
        return SP_OK;
    }
    return window->KeepFrom(keepFrom);
}

int CQXOldStream::ParseAudio(CLogicData* window, IFrameCallBack* callback)
{
    // A pass goes on where the last one stopped: the bytes before were
    // examined already, and the frames found in them wait in m_waiting.
    // The first id that showed video without settling the format: the
    // bytes from it are kept for the parser still to be chosen (within
    // reach), so that no picture before the decision is lost; the new bytes
    // are judged at once.
    Scan scan{m_next, m_consumed, m_reveal};
    if (scan.reveal >= 0) {
        bool created = false;
        const int rc = Dispatch(window, callback, created);
        if (created)
            return rc;
    }
    const int size = window->Size();
    auto hold = [&](int position) { return scan.reveal >= 0 ? scan.reveal : position; };
    // Where the held bytes are judged again next time: at the id itself.
    auto stopAt = [&](int position) {
        scan.next = position;
        return Finish(window, callback, scan, hold(position));
    };
    uint32_t value = 0xFFFFFFFF;
    int from = scan.next;
    int i = from;
    if (m_nextBytes.at == from) {
        value = 0xFF000000u | m_nextBytes.bytes;
        i = from + 3;
    }
    m_nextBytes.at = -1;
    for (; i < size; ++i) {
        value = (value << 8) | window->GetByte(i);
        const int start = i - 3;
        if (start < from)
            continue;
        if (value == kOldAudioId) {
            SP_FRAME_INFO frame;
            std::memset(&frame, 0, sizeof(frame));
            bool follows = false;
            if (m_headerMode < 0) {
                SP_FRAME_INFO shortFrame, longFrame;
                std::memset(&shortFrame, 0, sizeof(shortFrame));
                std::memset(&longFrame, 0, sizeof(longFrame));
                if (!BuildOldAudioFrame(window, start, 8, shortFrame) ||
                    !BuildOldAudioFrame(window, start, 16, longFrame))
                    return stopAt(start);
                if (AudioFollows(window, static_cast<int64_t>(start) + shortFrame.frameDataLen)) {
                    m_headerMode = 0;
                    frame = shortFrame;
                    follows = true;
                } else if (AudioFollows(window, static_cast<int64_t>(start) + longFrame.frameDataLen)) {
                    m_headerMode = 1;
                    frame = longFrame;
                    follows = true;
                } else {
                    frame = shortFrame;
                }
                frame.streamType = m_headerMode == 1 ? 5 : 4;
            } else {
                if (!BuildOldAudioFrame(window, start, m_headerMode == 1 ? 16 : 8, frame))
                    return stopAt(start);
                frame.streamType = m_headerMode == 1 ? 5 : 4;
                follows = AudioFollows(window, static_cast<int64_t>(start) + frame.frameDataLen);
            }
            if (!follows) {
                // Not a frame after all: step over its id only.
                frame.frameStatus = SP_FRAME_STATUS_BORDER;
                frame.frameDataLen = 4;
                frame.frameBodyLen = 0;
                frame.frameBody = frame.frameData;
            }
            frame.frameSeq = static_cast<int32_t>(++m_audioSeq);
            m_waiting.push_back(Waiting{frame, static_cast<int>(frame.frameBody - frame.frameData), start});
            scan.consumed = start + static_cast<int>(frame.frameDataLen);
            from = scan.consumed;
            i = from - 1;
            value = 0xFFFFFFFF;
            continue;
        }
        if (RevealsVideo(value)) {
            // The audio frames met so far are read again by the format's
            // parser; without one they are still delivered.
            bool created = false;
            const int rc = Dispatch(window, callback, created);
            if (created)
                return rc;
            // An id whose check needs bytes not pushed yet is judged again
            // with them, whatever the push size.
            if (NeedsMoreBytes(window, value, start))
                return stopAt(start);
            if (scan.reveal < 0)
                scan.reveal = start;
        }
    }
    scan.next = size - 3 > from ? size - 3 : from;
    if (scan.next == size - 3)
        m_nextBytes = Carried{scan.next, value & 0xFFFFFF};
    if (scan.reveal >= 0 && size - scan.reveal <= kMaxWait)
        return Finish(window, callback, scan, scan.reveal);
    return Finish(window, callback, scan, size - 3 > scan.consumed ? size - 3 : scan.consumed);
}

int CQXOldFile::OnFrame(SP_FRAME_INFO* frame, SP_FRAME_INFO_EX*)
{
    if (!frame)
        return SP_OK;
    // HB recordings are not indexed: their pictures are rebuilt from blocks
    // that the index could not point at.
    if (frame->streamType == 5) {
        StopParse();
        return SP_OK;
    }
    // Frames of the oldest format (no format parser chosen: sound only) are
    // indexed without the file summary.
    return IndexFrame(frame, nullptr, StreamParser()->GetType() != 0);
}

} // namespace StreamParser
} // namespace Velkor
