/*
 * Cuts bare H.264 into pictures by walking its start codes. ParseData handles a unit only when the
 * next counted start code shows where it ends, so each step acts on the unit before the one just
 * found. OnSliceUnit reads a finished slice and decides whether the picture, or a pair of fields,
 * is complete; BuildFrame labels a range using the slice types gathered and the last SPS values.
 * The offsets and field state live on between calls, and offsets count from the start of the kept
 * window.
 */
#include "RawH264Stream.h"

#include "ESLog.h"
#include "SPErrors.h"

#define ES_LOG_SOURCE "Src/StreamAnalzyer/RawStream/RawH264Stream"

namespace Velkor {
namespace StreamParser {

namespace {

// Slice and sequence readers look at no more than this many bytes.
const int kUnitReadLimit = 260;

} // namespace

// Needs frame.frameDataLen set beforehand. Both frame pointers refer to what GetData returned; no
// bytes are copied here.
bool CRawH264Stream::BuildFrame(CLogicData* data, int start, SP_FRAME_INFO& frame, SP_FRAME_INFO_EX& /*ext*/)
{
    unsigned char* bytes = data->GetData(start, static_cast<int>(frame.frameDataLen));
    if (!bytes)
        return false;
    frame.frameData = bytes;
    frame.frameBody = bytes;
    frame.frameType = SP_FRAME_TYPE_VIDEO;
    frame.encodeType = ES_ENCODE_H264;
    frame.streamType = 22;
    frame.deinterlace = 2;
    frame.frameSeq = static_cast<int32_t>(m_helper.NextVideoSeq());
    int rank = -1;
    for (int type : m_sliceTypes) {
        const int r = (type == 2 || type == 4 || type == 7 || type == 9) ? 2 : ((type == 1 || type == 6) ? 1 : 0);
        if (r > rank)
            rank = r;
    }
    m_sliceTypes.clear();
    frame.frameSubType = rank == 2 ? 0 : (rank == 1 ? 2 : 1);
    frame.width = m_width;
    frame.height = m_height;
    frame.frameRate = m_frameRate;
    return true;
}

// The last frame number may stay as it is: it is compared only when m_accStructure is non-zero,
// which takes a newer slice.
void CRawH264Stream::ResetPicture(int position)
{
    m_accStructure = 0;
    m_frameStart = position;
    m_prevStart = position;
    m_repeat = false;
    m_frameNumChanged = false;
}

// The previous unit was a slice; t is the type of the unit starting at pos.
void CRawH264Stream::OnSliceUnit(CLogicData* window, int pos, int t, int header)
{
    const int length = pos - m_prevStart;
    unsigned char* unit = window->GetData(m_prevStart, length < kUnitReadLimit ? length : kUnitReadLimit);
    if (!unit) {
        ES_LOG(2, ES_LOG_SOURCE, "[%s:%d] tid:%d, pSlice is NULL, Something is wrong!\n");
        m_prevStart = pos;
        return;
    }
    h264Slice slice{};
    m_es.ParseSlice(unit, static_cast<unsigned int>(length < kUnitReadLimit ? length : kUnitReadLimit), slice);
    m_sliceTypes.push_back(slice.sliceType);
    // Structures work as bits: 1 and 2 are single fields, 3 a full frame. A repeat means the
    // pending field cannot pair with this slice.
    m_repeat = m_accStructure == slice.picStructure ||
               (slice.picStructure == 3 && (m_accStructure == 1 || m_accStructure == 2));
    m_frameNumChanged = m_accStructure != 0 && slice.frameNum != m_latestFrameNum;
    m_latestStructure = slice.picStructure;
    m_latestFrameNum = slice.frameNum;

    // SEI, SPS, PPS and delimiter units come ahead of a picture's first slice, so one after a
    // slice closes the picture.
    if (t >= 6 && t <= 9) {
        DeliverRange(window, m_frameStart, pos, SP_FRAME_STATUS_OK);
        ResetPicture(pos);
        return;
    }
    // The slice header opens with its first macroblock number in Exp-Golomb code, where zero is a
    // single 1 bit. A set top bit therefore means a slice at macroblock 0.
    const bool newPicture = (t == 1 || t == 5) && (window->GetByte(header + 1) & 0x80);
    if (!newPicture) {
        m_prevStart = pos;
        return;
    }
    // Field 1 followed by field 2 gives 1 | 2 = 3, and a full frame gives 0 | 3 = 3; both go out
    // up to pos.
    if ((m_accStructure | m_latestStructure) == 3 && !m_frameNumChanged) {
        DeliverRange(window, m_frameStart, pos, SP_FRAME_STATUS_OK);
        ResetPicture(pos);
    } else if (m_accStructure == 0) {
        m_accStructure = m_latestStructure;
        m_prevStart = pos;
    } else if ((m_repeat || m_frameNumChanged) && m_frameStart < m_prevStart) {
        // A field without its partner: delivered alone and marked.
        DeliverRange(window, m_frameStart, m_prevStart, SP_FRAME_STATUS_TRAILER_LENGTH);
        // The slice just read becomes the new pending field, so the frame restarts at that slice
        // and not at pos.
        m_accStructure = m_latestStructure;
        m_frameStart = m_prevStart;
        m_prevStart = pos;
        m_repeat = false;
        m_frameNumChanged = false;
    } else {
        m_accStructure |= m_latestStructure;
        m_prevStart = pos;
    }
}

int CRawH264Stream::ParseData(CLogicData* window, IFrameCallBack* callback)
{
    if (!window || !callback)
        return SP_ERR_NULL_PARAM;
    const int size = window->Size();
    if (m_resume >= size) {
        ES_LOG(2, ES_LOG_SOURCE, "[%s:%d] tid:%d, m_nCurParseIndex >= logicDataSize ! It's impossible!\n");
        m_resume = 0;
        if (size > 0)
            window->SetCurParseIndex(size - 1);
        return SP_OK;
    }
    m_callback = callback;
    DoInit();

    // Start codes (00 00 00 01 or 00 00 01) beginning at or after pos, up
    // to size - 6; the scan goes on after each unit header.
    int pos = m_resume;
    for (;;) {
        const int prefix = window->FindStartCode(pos);
        if (prefix < 0) {
            pos = pos > size - 5 ? pos : size - 5;
            break;
        }
        const int code = prefix > pos && window->GetByte(prefix - 1) == 0 ? prefix - 1 : prefix;
        // A 4-byte code at size - 6 has its header at size - 2, leaving the one byte after it that
        // OnSliceUnit reads. Later codes wait for more data.
        if (code > size - 6) {
            pos = code;
            break;
        }
        pos = code;
        const int header = prefix + 3;
        const int t = window->GetByte(header) & 0x1F;
        // These types do not close the unit before them; their bytes run on as part of it.
        if (t == 0 || (t >= 14 && t <= 18) || t > 19) {
            pos = header;
            continue;
        }
        if (!m_started) {
            if (t == 5 || t == 7) {
                m_started = true;
                // With a delimiter at 10, SEI at 16 and SPS at 40, the frame starts at 10 while
                // the current unit starts at 40.
                m_frameStart = m_leadStart >= 0 ? m_leadStart : pos;
                m_prevStart = pos;
                m_prevType = t;
            } else if (t == 6 || t == 9) {
                if (m_leadStart < 0)
                    m_leadStart = pos;
            } else {
                m_leadStart = -1;
            }
            pos = header;
            continue;
        }
        if (m_prevType == 1 || m_prevType == 5) {
            OnSliceUnit(window, pos, t, header);
        } else if (m_prevType == 7) {
            const int length = pos - m_prevStart;
            const int fetch = length < kUnitReadLimit ? length : kUnitReadLimit;
            unsigned char* unit = window->GetData(m_prevStart, fetch);
            if (unit) {
                h264SPS sps{};
                m_es.ParseSPS(unit, static_cast<unsigned int>(fetch), sps);
                m_width = sps.width;
                m_height = sps.height;
                m_frameRate = sps.frameRate;
            } else {
                ES_LOG(2, ES_LOG_SOURCE, "[%s:%d] tid:%d, pSPS is NULL, Something is wrong!\n");
            }
            m_prevStart = pos;
        } else {
            // Only the unit start moves. m_frameStart stays, so parameter sets and SEI go out in
            // front of their picture.
            m_prevStart = pos;
        }
        m_prevType = t;
        pos = header;
    }

    if (!m_started) {
        // Nothing before pos can start the stream: keep only what is left to
        // scan, and the units that lead into the first picture.
        m_frameStart = m_leadStart >= 0 ? m_leadStart : (pos < size ? pos : size - 1);
        m_prevStart = m_frameStart;
        if (m_leadStart >= 0)
            m_leadStart = 0;
    }
    // Rebases the offsets on the pending frame: with frame 500, unit 800 and pos 1000, they become
    // 0, 300 and a resume point of 500. m_frameStart must be cleared last.
    window->SetCurParseIndex(m_frameStart);
    m_resume = pos - m_frameStart;
    m_prevStart -= m_frameStart;
    m_frameStart = 0;
    return SP_OK;
}

int CRawH264Stream::FlushBuffer(CLogicData* window, IFrameCallBack* callback)
{
    // A parameter-set start code ends the pending picture.
    static const unsigned char kTerminator[6] = {0, 0, 0, 1, 0x67, 0x4D};
    if (!window || !callback)
        return SP_ERR_NULL_PARAM;
    // The six bytes put the code exactly at size - 6, the last place the scan accepts, and 0x67 &
    // 0x1F = 7 closes a waiting slice.
    if (window->JoinData(kTerminator, sizeof(kTerminator)) != SP_OK)
        return SP_OK;
    ParseData(window, callback);
    return SP_OK;
}

} // namespace StreamParser
} // namespace Velkor

#undef ES_LOG_SOURCE
