/*
 * Writes video and audio frames into a transport stream through the TS package writer. The first
 * frame creates the stream's header, so a timestamp base has to be set before it to have any
 * effect. Video and two of the audio types are fed as they come, four other audio types are turned
 * into AAC first, and the rest are refused. What goes wrong while feeding is picked up from
 * m_error.
 */
#include "StreamConvertor/TSStreamConv.h"

#include "StreamConvertor/ConvertTools.h"

#include "StreamPackage/StreamPackageApi.h"
#include "StreamPackage/TsPackage.h"

#include <cstring>

namespace Velkor {
namespace StreamConvertor {

using StreamPackage::SG_FRAME_AUDIO;
using StreamPackage::SG_FRAME_VIDEO;

namespace {
const CStreamConvBase::Route kTsRoutes[] = {CStreamConvBase::ROUTE_STREAM, CStreamConvBase::ROUTE_FILE,
                                          CStreamConvBase::ROUTE_POSITION, CStreamConvBase::ROUTE_END};
} // namespace

CTSStreamConv::CTSStreamConv(int targetType) : CStreamConvBase(targetType, kTsRoutes)
{
    SGCreateParam param = WriterParam();
    m_writer = StreamPackage::CreateTsPackage(&param);
}

int CTSStreamConv::CreateContxt(void* context, int value)
{
    if (!context || !m_writer)
        return -1;
    // The value 1 makes `context` a file path; with other values it is handed on as the stream
    // route's context.
    if (value == 1)
        return OpenOwnFile(static_cast<const char*>(context)) ? 0 : -1;
    TakeStreamRoute(context);
    return 0;
}

int CTSStreamConv::SetParam(const char* name, long long value)
{
    if (!name || std::strcmp(name, "timestamp_base") != 0)
        return -1;
    m_timestampBase = value;
    // A separate flag, so that 0 can be a real base and is not taken for unset.
    m_baseSet = true;
    return 0;
}

// Gives -1 for an unset base as well as for an unknown or null name, so a base of -1 cannot be
// told from none.
long long CTSStreamConv::GetParam(const char* name) const
{
    return name && std::strcmp(name, "timestamp_base") == 0 && m_baseSet ? m_timestampBase : -1;
}

int CTSStreamConv::StreamConv(void*, int& length, SP_FRAME_INFO* frame)
{
    // Nothing is returned through the caller's buffer, so its length is reported as 0 on every
    // path.
    length = 0;
    if (!frame)
        return -1;
    if (!m_headerWritten) {
        SGHeaderInfo header;
        std::memset(&header, 0, sizeof(header));
        header.dwSize = sizeof(header);
        header.llTimeStampBase = m_timestampBase;
        // Without a set base the writer gets no header info at all, not one with a base of 0. The
        // flag is set only after success, so a failed attempt is repeated with the next frame.
        if (SG_CreateHeader(m_writer, m_baseSet ? &header : nullptr) != 0)
            return -1;
        m_headerWritten = true;
    }
    if (frame->frameType == SG_FRAME_VIDEO) {
        SGFrameInfo record;
        FillRecord(*frame, record);
        record.nTimeStamp = static_cast<uint32_t>(frame->timeStamp);
        record.nFrameSeq = static_cast<uint32_t>(frame->frameSeq);
        Feed(record);
        return m_error;
    }
    // Other frame types are skipped without an error, though one that comes first has already
    // caused the header to be written.
    if (frame->frameType != SG_FRAME_AUDIO)
        return 0;
    const int result = ConvertAudio(*frame);
    // A refusal by the audio conversion takes precedence over an error left by feeding.
    return result != 0 ? result : m_error;
}

int CTSStreamConv::ConvertAudio(const SP_FRAME_INFO& frame)
{
    switch (frame.encodeType) {
    // These go into the stream without being encoded again and keep their own time stamp and
    // sequence number.
    case 26: case 31: {
        SGFrameInfo record;
        FillRecord(frame, record);
        record.nSampleRate = static_cast<uint32_t>(frame.samplesPerSec);
        record.nTimeStamp = static_cast<uint32_t>(frame.timeStamp);
        record.nFrameSeq = static_cast<uint32_t>(frame.frameSeq);
        record.bFrameLost = FrameLost(frame);
        Feed(record);
        return 0;
    }
    case 7: case 14: case 16: case 22:
        return FeedAsAac(frame, AacBitRateFor(frame.samplesPerSec)); // AAC made here carries no time stamp
    default:
        return SC_CODEC_REFUSED;
    }
}

} // namespace StreamConvertor
} // namespace Velkor
