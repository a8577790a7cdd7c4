/*
 * Turns incoming frames into a file of the MP4 family and hands it out piece by piece through
 * Emit, which gives each piece its file position. Init must come first to build the boxes;
 * CreateHeader then writes ftyp, the free reserve and, for seekable variants, an mdat header. Each
 * accepted frame ends in WriteSample, which enters it in the moov index and emits it at
 * m_position, the running end of the file. CreateTailer writes the finished index and goes back to
 * fill in the mdat header. The entry points for header, frames and tailer share m_work as scratch
 * space and hold m_mutex while they use it.
 */
#include "Mp4Packet.h"

#include "Mp4MovieBoxes.h"
#include "StreamPackage/AvcConvert.h"

#include <cstring>

namespace Velkor {
namespace StreamPackage {

namespace {

int VariantOf(unsigned int type)
{
    switch (type) {
    case 6: return MP4_VARIANT_MOV;
    case 12: return MP4_VARIANT_NOSEEK;
    case 14: return MP4_VARIANT_MP464;
    case 15: return MP4_VARIANT_MOV64;
    default: return MP4_VARIANT_MP4;
    }
}

// Durations pass through signed 32-bit fields: a track never grows past them.
const uint64_t kMaxDuration = 0x7FFFFFFF;

} // namespace

CMp4Packet::CMp4Packet(unsigned int type, const SGCreateParam* param)
    : CPackage(type, param), m_variant(VariantOf(type))
{
    // A failed allocation is not reported here: the header, frame and tailer calls test m_work and
    // refuse.
    m_work = static_cast<unsigned char*>(Alloc(WORK_BUFFER_SIZE));
}

CMp4Packet::~CMp4Packet()
{
    DeleteBoxes();
    if (m_backup)
        Release(m_backup, static_cast<int>(m_backupSize));
    if (m_moovBuffer)
        Release(m_moovBuffer, static_cast<int>(m_moovBufferSize));
    if (m_work)
        Release(m_work, WORK_BUFFER_SIZE);
}

int CMp4Packet::Init()
{
    DeleteBoxes();
    m_ftyp.reset(new CBox_ftyp(m_variant));
    m_free.reset(new CBox_free(m_variant));
    m_moov.reset(new CBox_moov(m_variant));
    m_mdat.reset(new CBox_mdat(m_variant));
    return 0;
}

int CMp4Packet::Deinit()
{
    m_videoStarted = m_audioStarted = false;
    DeleteBoxes();
    return 0;
}

void CMp4Packet::DeleteBoxes()
{
    m_ftyp.reset();
    m_free.reset();
    m_mdat.reset();
    m_moov.reset();
}

// The NOSEEK variant cannot return to patch one big mdat header, so each sample carries its own
// 8-byte header and must leave room for it.
uint32_t CMp4Packet::SampleHeaderRoom() const
{
    return m_variant == MP4_VARIANT_NOSEEK ? 8 : 0;
}

void CMp4Packet::Emit(const unsigned char* data, uint32_t length, uint64_t position)
{
    Output(data, length, SG_SEEK_SET, static_cast<int64_t>(position));
}

int CMp4Packet::CreateHeader(SGHeaderInfo* info, unsigned int)
{
    CSGAutoMutexLock lock(m_mutex);
    if (!m_ftyp || !m_free || !m_work)
        return SG_ERR_REFUSED;
    // The reserve is written from the work buffer, so it must fit there.
    if (info && info->nReserveSize > WORK_BUFFER_SIZE - 8)
        return SG_ERR_REFUSED;
    uint32_t n = m_ftyp->Write(m_work);
    Emit(m_work, n, m_position);
    m_position += n;

    m_free->Init(info ? info->nReserveSize : 0, nullptr);
    // Kept so that CreateTailer can rewrite this reserve in place if the index turns out to fit.
    m_freePosition = m_position;
    n = m_free->Write(m_work);
    Emit(m_work, n, m_position);
    m_position += n;

    if (m_variant == MP4_VARIANT_NOSEEK)
        return SG_OK;
    // The sizes are not known yet. This header holds the place, and CreateTailer writes it again
    // at the same position once all samples are counted.
    m_mdatPosition = m_position;
    n = m_mdat->Write(m_work);
    Emit(m_work, n, m_position);
    m_position += n;
    return SG_OK;
}

int CMp4Packet::InputData(SGFrameInfo* frame, unsigned int)
{
    CSGAutoMutexLock lock(m_mutex);
    if (!frame || !frame->pData || frame->nDataLen == 0 || !m_work)
        return SG_ERR_REFUSED;
    switch (frame->nFrameType) {
    case SG_FRAME_VIDEO: return InputVideo(*frame);
    case SG_FRAME_AUDIO: return InputAudio(*frame);
    case SG_FRAME_EXTENSION: return InputExtension(*frame);
    default: return SG_ERR_REFUSED;
    }
}

int CMp4Packet::InputVideo(const SGFrameInfo& frame)
{
    if (!m_mdat || !m_moov)
        return SG_OK;
    const uint32_t encode = frame.nEncodeType;
    if (encode < 1 || encode > 4)
        return SG_NOT_CARRIED;
    if (m_videoStarted && encode != m_videoEncode)
        return SG_NOT_CARRIED; // one codec per track
    // The converter gets the same limit as a plain copy: 3145728 bytes, or 3145720 when the NOSEEK
    // header takes its 8.
    const uint32_t room = WORK_BUFFER_SIZE - SampleHeaderRoom();
    const bool avc = encode == 2 || encode == 4;
    // A frame the work buffer cannot hold is refused, never cut or written past it.
    if (!avc && frame.nDataLen > room)
        return SG_ERR_REFUSED;
    if (!m_videoStarted) {
        // The sample description is built from the first frame's own data, so the track waits for
        // a sync frame; earlier frames are dropped with SG_OK.
        if (!IsSyncSubType(frame.nFrameSubType))
            return SG_OK;
        BoxVideoInfo info = {frame.pData, frame.nDataLen, frame.nWidth, frame.nHeight,
                             frame.nFrameRate ? frame.nFrameRate : 25, encode};
        m_moov->Init(TRACK_VIDEO, &info);
        m_videoStarted = true;
        m_videoEncode = encode;
    }
    unsigned char* at = m_work + SampleHeaderRoom();
    uint32_t length;
    if (avc) {
        length = CAvcConvert::H264ToAvc(frame.pData, frame.nDataLen, at, room);
        // Nothing has been indexed at this point, so dropping the frame leaves m_position and the
        // sample tables in step.
        if (length == 0 || length == CAvcConvert::NO_BUFFER)
            return SG_OK;
    } else {
        std::memcpy(at, frame.pData, frame.nDataLen);
        length = frame.nDataLen;
    }
    return WriteSample(TRACK_VIDEO, at, length, frame.nFrameSubType, true);
}

int CMp4Packet::InputAudio(const SGFrameInfo& frame)
{
    if (!m_mdat || !m_moov)
        return SG_OK;
    const uint32_t encode = frame.nEncodeType;
    if (encode != 26 && encode != 31)
        return SG_NOT_CARRIED;
    // Audio ahead of the first video sync frame is dropped, so the video track is the one that
    // starts the file.
    if (!m_videoStarted)
        return SG_OK;
    if (frame.nDataLen > WORK_BUFFER_SIZE - SampleHeaderRoom())
        return SG_ERR_REFUSED;
    if (!m_audioStarted) {
        BoxAudioInfo info = {encode, frame.nChannels, frame.nBitsPerSample, frame.nSampleRate};
        m_moov->Init(TRACK_AUDIO, &info);
        m_audioStarted = true;
        m_audioEncode = encode;
    } else if (encode != m_audioEncode) {
        return SG_NOT_CARRIED;
    }
    return WriteSample(TRACK_AUDIO, frame.pData, frame.nDataLen, frame.nFrameSubType, false);
}

int CMp4Packet::InputExtension(const SGFrameInfo& frame)
{
    if (!m_moov || !m_mdat)
        return SG_OK;
    if (!m_extensionStarted) {
        if (!m_videoStarted)
            return SG_OK;
        m_moov->Init(TRACK_EXTENSION, nullptr);
        m_extensionStarted = true;
    }
    if (frame.nDataLen > WORK_BUFFER_SIZE - SampleHeaderRoom())
        return SG_ERR_REFUSED;
    return WriteSample(TRACK_EXTENSION, frame.pData, frame.nDataLen, frame.nFrameSubType, false);
}

int CMp4Packet::WriteSample(unsigned kind, const unsigned char* data, uint32_t length, uint32_t subType,
                            bool inWorkBuffer)
{
    const uint32_t headerRoom = SampleHeaderRoom();
    // The offset names the sample data, not the header before it: at position 1000 a NOSEEK sample
    // is indexed at 1008.
    BoxSampleInfo sample = {data, length, subType, m_position + headerRoom};

    // 32-bit variants cannot point past 4 GiB, and no track may pass the
    // duration its header fields can carry: further samples are refused.
    if (!Is64BitVariant(m_variant) && m_position + headerRoom + length > UINT32_MAX)
        return SG_ERR_REFUSED;
    // Leaves four seconds of headroom (360000 ticks at 90 kHz), so a track is refused once its
    // duration exceeds 2147123647. Both limits are tested before anything is indexed, so a refused
    // sample changes no state.
    if (kind != TRACK_EXTENSION && uint64_t(m_moov->TrackDuration(kind)) + 90000 * 4 > kMaxDuration)
        return SG_ERR_REFUSED;

    // The index goes first because it may advance pData and shrink nDataLen, as CBox_esds does
    // when it takes out configuration. The steps below must therefore use the fields of sample,
    // not the arguments.
    m_moov->InputData(kind, &sample);
    m_mdat->InputData(sample.nDataLen, nullptr);

    unsigned char* out = m_work;
    // A trimmed sample has to move down to the offset already indexed. Source and target may
    // overlap inside m_work, hence memmove.
    if (!inWorkBuffer || sample.pData != m_work + headerRoom)
        std::memmove(m_work + headerRoom, sample.pData, sample.nDataLen);
    if (headerRoom)
        m_mdat->Write(out);
    const uint32_t chunk = headerRoom + sample.nDataLen;
    Emit(out, chunk, m_position);
    m_position += chunk;
    return SG_OK;
}

// Old contents are not kept when the buffer grows. On failure the buffer is null and the capacity
// 0, so the destructor has nothing left to release.
bool CMp4Packet::Reserve(unsigned char*& buffer, uint32_t& capacity, uint32_t size)
{
    if (buffer && capacity >= size)
        return true;
    if (buffer)
        Release(buffer, static_cast<int>(capacity));
    buffer = static_cast<unsigned char*>(Alloc(static_cast<int>(size)));
    capacity = buffer ? size : 0;
    return buffer != nullptr;
}

int CMp4Packet::CreateTailer(SGTailerInfo*, unsigned int)
{
    CSGAutoMutexLock lock(m_mutex);
    if (!m_moov || !m_free || !m_work)
        return SG_ERR_REFUSED;
    // Sizes must be settled before Size() is read, since the buffer and the placement below both
    // depend on it.
    m_moov->Update();
    const uint32_t moovSize = m_moov->Size();
    const bool haveBuffer = Reserve(m_moovBuffer, m_moovBufferSize, moovSize);

    const uint32_t freeSize = m_free->Size();
    // The new free box and the moov together fill the old reserve exactly. With a free box of 1008
    // bytes and a moov of 600, the payload becomes 400, the free box 408, and the moov ends at
    // byte 1008.
    if (uint64_t(moovSize) + 8 <= freeSize) {
        // The index fits the reserve: a shorter free box, then the moov.
        m_free->Init(freeSize - moovSize - 8, nullptr);
        const uint32_t n = m_free->Write(m_work);
        Emit(m_work, n, m_freePosition);
        m_moovPosition = m_freePosition + n;
    } else {
        m_moovPosition = m_position;
    }
    if (!haveBuffer)
        return 4;
    m_moov->Write(m_moovBuffer);
    Emit(m_moovBuffer, moovSize, m_moovPosition);
    m_position += moovSize;

    if (m_variant != MP4_VARIANT_NOSEEK) {
        const uint32_t n = m_mdat->Write(m_work);
        Emit(m_work, n, m_mdatPosition);
    }
    return SG_OK;
}

// Gives a snapshot of the index without ending the file: m_position stays where it is. The data
// remains owned by the packer and is overwritten or released by a later call. The result is the
// length, or 0 when there is no index or it exceeds the work buffer size.
int CMp4Packet::GetFileHeader(SGOutputData* out)
{
    if (!m_moov)
        return 0;
    CSGAutoMutexLock lock(m_mutex);
    m_moov->Update();
    const uint32_t moovSize = m_moov->Size();
    if (moovSize > WORK_BUFFER_SIZE)
        return 0;
    if (!Reserve(m_backup, m_backupSize, moovSize))
        return SG_ERR_REFUSED;
    m_moov->Write(m_backup);
    out->pData = m_backup;
    out->nDataLen = moovSize;
    out->nSeekMode = SG_SEEK_SET;
    out->nOffset = static_cast<uint32_t>(m_position);
    return static_cast<int>(moovSize);
}

} // namespace StreamPackage
} // namespace Velkor
