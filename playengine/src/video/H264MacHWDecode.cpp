/*
 * Decodes H.264 on the platform's video decoder, giving at most one picture per Decode call. Parse
 * splits the input: slices are gathered in m_pConvBuf, while parameter sets are noted as pointers
 * into the input. GenExtraData builds a configuration record from them, and a record that differs
 * from the stored one replaces the decoder. DoDecode submits the sample, flushes, and takes a
 * picture from m_qOutput, which the decoder's callback fills under m_mutex. Each queued buffer
 * carries one retain, given back by Close or, after delivery, by ReleaseBuffer or ReleaseSurface.
 */
#include "H264MacHWDecode.h"

#include <arpa/inet.h>

#include <cstring>
#include <new>

#include "Logger.h"
#include "Utils/StartCodeSearch.h"

namespace qxplay {

namespace {

// Length of the start code at p (3 or 4), or 0 when there is none.
int StartCodeAt(const uint8_t* p, int remain)
{
    if (remain >= 4 && p[0] == 0 && p[1] == 0 && p[2] == 0 && p[3] == 1) return 4;
    if (remain >= 3 && p[0] == 0 && p[1] == 0 && p[2] == 1) return 3;
    return 0;
}

// Offset of the next start code (either form) at or after `from`, or `remain`.
int NextStartCode(const uint8_t* p, int from, int remain)
{
    const long i = remain < 3 ? -1 : Velkor::Utils::FindStartCode(p, unsigned(from), unsigned(remain));
    if (i < 0) return remain;
    // A zero just before the match makes it the four-byte form, so the result moves back by one: a
    // match at 21 with a zero at 20 gives 20. Otherwise that zero would count as payload of the
    // unit before it.
    return i > from && p[i - 1] == 0 ? int(i) - 1 : int(i);
}

}  // namespace

CH264MACHWDecode::~CH264MACHWDecode()
{
    Close();
}

bool CH264MACHWDecode::IsSupportMACHW()
{
    return VDADecoderSupported() != 0;
}

void CH264MACHWDecode::ReleaseSurface(void* surface)
{
    CVPixelBufferRelease(static_cast<CVPixelBufferRef>(surface));
}

// Only notes the picture size; the decoder is created in Decode, once a frame brings its parameter
// sets.
int CH264MACHWDecode::Open(DEC_OPEN_PARAM* param)
{
    if (param) {
        m_nWidth = param->nWidth;
        m_nHeight = param->nHeight;
    }
    return 1;
}

int CH264MACHWDecode::Close()
{
    // The decoder goes first, so that pictures its callback has queued by then are released below
    // too.
    UninitDecoder();
    {
        CSFAutoMutexLock lock(m_mutex);
        for (CVPixelBufferRef buffer : m_qOutput) CVPixelBufferRelease(buffer);
        m_qOutput.clear();
    }
    // Swapping with an empty vector gives the memory back, which clear() would not; AppendSample
    // allocates again when it finds the buffer empty.
    std::vector<uint8_t>().swap(m_pConvBuf);
    return 1;
}

int CH264MACHWDecode::QueryInterface(IVideoDecode_IID id, void** out)
{
    if (id == IID_ReleaseBuffer && out != nullptr) *out = static_cast<IReleaseBuffer*>(this);
    return 0;
}

// Gives back the retain that came with a delivered picture, so it may be called only once for
// each.
int CH264MACHWDecode::ReleaseBuffer(DEC_OUTPUT_PARAM* picture)
{
    if (picture) CVPixelBufferRelease(static_cast<CVPixelBufferRef>(picture->pSurface));
    return 1;
}

// Called by the decoder, with the object given to VDADecoderCreate as refCon. The buffer is
// guaranteed only for the duration of the callback, hence the retain, and the lock is there
// because the callback can run on another thread than DoDecode.
void CH264MACHWDecode::OnDecoderOutput(void* refCon, void*, OSStatus, uint32_t, CVPixelBufferRef buffer)
{
    auto* self = static_cast<CH264MACHWDecode*>(refCon);
    if (self == nullptr || buffer == nullptr) return;
    CVPixelBufferRetain(buffer);
    CSFAutoMutexLock lock(self->m_mutex);
    self->m_qOutput.push_back(buffer);
}

// The caller's input stays untouched: every slice is rewritten, with a 4-byte
// big-endian length in place of its start code, into the adapter's own buffer.
bool CH264MACHWDecode::AppendSample(const uint8_t* unit, int startCodeLen, int length)
{
    // A 14-byte unit with a four-byte start code has a payload of 10; it is stored as 00 00 00 0A
    // and those 10 bytes.
    const int payload = length - startCodeLen;
    try {
        if (m_pConvBuf.empty()) m_pConvBuf.resize(CONV_BUF_BYTES);
        // Growing keeps the slices already stored. The write position is taken from data() after
        // this, since resizing can move the buffer.
        if (size_t(m_nSampleLen) + 4 + payload > m_pConvBuf.size())
            m_pConvBuf.resize(size_t(m_nSampleLen) + 4 + payload);
    } catch (const std::bad_alloc&) {
        QXPLAY_LOG(2, "Out of Memory.");
        return false;
    }
    const uint32_t be = htonl(uint32_t(payload));
    std::memcpy(m_pConvBuf.data() + m_nSampleLen, &be, 4);
    std::memcpy(m_pConvBuf.data() + m_nSampleLen + 4, unit + startCodeLen, payload);
    m_nSampleLen += 4 + payload;
    return true;
}

// Walks the frame unit by unit. Bytes that do not form a unit are logged and skipped, so false
// means only that memory ran out.
bool CH264MACHWDecode::Parse()
{
    while (m_nRemain > 0) {
        const int code = StartCodeAt(m_pCursor, m_nRemain);
        if (code == 0 || code >= m_nRemain) {
            QXPLAY_LOG(2, "Parse error");
            // Searching from offset 1 guarantees progress. A start code with nothing after it ends
            // the frame.
            const int skip = code == 0 ? NextStartCode(m_pCursor, 1, m_nRemain) : m_nRemain;
            m_pCursor += skip;
            m_nRemain -= skip;
            continue;
        }
        // The low five bits are the unit type: 0x65 gives 5, an IDR slice, and 0x41 gives 1, a
        // non-IDR slice. 7 is an SPS, 8 a PPS and 6 SEI.
        const int type = m_pCursor[code] & 0x1F;
        // Each unit, slices included, ends at the next start code: a sample holds
        // one length-prefixed unit per slice.
        const int length = NextStartCode(m_pCursor, code, m_nRemain);
        if (type == 1 || type == 5) {
            if (!AppendSample(m_pCursor, code, length)) return false;
        } else if (type == 7) {
            // A later SPS in the same frame replaces this one, whereas PPS units add up. The
            // pointers include the start code and are valid only as long as the caller's input.
            m_pSPS = m_pCursor;
            m_nSPSLen = length;
        } else if (type == 8) {
            m_qPPS.push_back(m_pCursor);
            m_qPPSLen.push_back(length);
        } else if (type == 6) {
            QXPLAY_LOG(5, "ignore sei");
        }
        m_pCursor += length;
        m_nRemain -= length;
    }
    return true;
}

// Writes the avcC record and returns its length, a value above CONFIG_BYTES when the sets are too
// large, or -1 when they are unusable. The PPS queues are empty afterwards in each case.
int CH264MACHWDecode::GenExtraData(uint8_t* record)
{
    const int spsCode = StartCodeAt(m_pSPS, m_nSPSLen);
    const uint8_t* sps = m_pSPS + spsCode + 1;  // after the header byte
    const int spsLen = m_nSPSLen - spsCode - 1;
    int size = 8 + spsLen + 1;
    for (size_t i = 0; i < m_qPPS.size(); ++i) size += 3 + m_qPPSLen[i] - StartCodeAt(m_qPPS[i], m_qPPSLen[i]) - 1;
    // Three SPS bytes are copied into the record's head, and the PPS count has a single byte.
    if (spsLen < 3 || m_qPPS.size() > 255 || size > CONFIG_BYTES) {
        m_qPPS.clear();
        m_qPPSLen.clear();
        return size > CONFIG_BYTES ? size : -1;
    }
    int pos = 0;
    record[pos++] = 1;
    // Profile, compatibility flags and level, the first three bytes after the SPS header.
    std::memcpy(record + pos, sps, 3);
    pos += 3;
    // The low two bits hold the length size minus one: 3 stands for the four-byte lengths that
    // AppendSample writes.
    record[pos++] = 0xFF;
    // The low five bits are the SPS count, here 1.
    record[pos++] = 0xE1;
    // The length is big-endian and includes the header byte, which spsLen leaves out: spsLen 9 is
    // written as 00 0A.
    record[pos++] = uint8_t((spsLen + 1) >> 8);
    record[pos++] = uint8_t(spsLen + 1);
    // The header is written as a constant, so sets that differ only in their reference bits, such
    // as 0x27 and 0x67, give equal records.
    record[pos++] = 0x67;
    std::memcpy(record + pos, sps, spsLen);
    pos += spsLen;
    record[pos++] = uint8_t(m_qPPS.size());
    while (!m_qPPS.empty()) {
        const int code = StartCodeAt(m_qPPS.front(), m_qPPSLen.front());
        const int ppsLen = m_qPPSLen.front() - code - 1;
        record[pos++] = uint8_t((ppsLen + 1) >> 8);
        record[pos++] = uint8_t(ppsLen + 1);
        record[pos++] = 0x68;
        std::memcpy(record + pos, m_qPPS.front() + code + 1, ppsLen);
        pos += ppsLen;
        m_qPPS.pop_front();
        m_qPPSLen.pop_front();
    }
    return pos;
}

int CH264MACHWDecode::InitDecoder(const uint8_t* record, int length)
{
    // The size comes from Open, not from the SPS, and height precedes width in this structure.
    VDADecoderConfiguration config{m_nHeight, m_nWidth, kVDASourceFormat_avc1, record, length};
    // ExtractImageBuffer relies on this planar format for the layout header it reads.
    VDAImageBufferAttributes attributes{kCVPixelFormatType_420YpCbCr8Planar};
    // The callback receives this as refCon, so the object must not go away before the decoder is
    // destroyed.
    const OSStatus status = VDADecoderCreate(&config, &attributes, &CH264MACHWDecode::OnDecoderOutput, this, &m_hDecoder);
    if (status != kVDADecoderNoErr) {
        m_hDecoder = nullptr;
        QXPLAY_LOG(2, "vda create decoder fail %d %d %d", int(status), m_nWidth, m_nHeight);
        return -1;
    }
    QXPLAY_LOG(6, "vda create decoder success. %d %d", m_nWidth, m_nHeight);
    return 1;
}

void CH264MACHWDecode::UninitDecoder()
{
    if (m_hDecoder == nullptr) return;
    VDADecoderDestroy(m_hDecoder);
    QXPLAY_LOG(6, "vda desroy decoder success");
    m_hDecoder = nullptr;
}

int CH264MACHWDecode::Decode(__SF_FRAME_INFO*, DEC_INPUT_PARAM* in, DEC_OUTPUT_PARAM* out)
{
    if (in == nullptr || out == nullptr || in->pData == nullptr || in->nLen <= 0) return -1;
    // The pointers left from the frame before refer to input that may be gone, so they are cleared
    // before parsing.
    m_pSPS = nullptr;
    m_nSPSLen = 0;
    m_nSampleLen = 0;
    m_qPPS.clear();
    m_qPPSLen.clear();
    m_pCursor = in->pData;
    m_nRemain = in->nLen;
    if (!Parse()) return -1;
    // A frame without both kinds of parameter set goes to the decoder that already exists.
    if (m_pSPS != nullptr && m_nSPSLen != 0 && !m_qPPS.empty()) {
        uint8_t record[CONFIG_BYTES];
        const int length = GenExtraData(record);
        if (length > CONFIG_BYTES) {
            QXPLAY_LOG(2, "vt_extradata_size out of range!");
            return -1;
        }
        if (length < 0) {
            QXPLAY_LOG(2, "vda create decoder fail %d %d %d", -1, m_nWidth, m_nHeight);
            return -1;
        }
        if (length != m_nConfigLen || std::memcmp(record, m_aConfig, length) != 0) {
            UninitDecoder();
            if (InitDecoder(record, length) < 0) return -1;
            // Stored only after success, so a new record whose decoder could not be created is
            // tried again when it comes back.
            std::memcpy(m_aConfig, record, length);
            m_nConfigLen = length;
        }
    }
    return DoDecode(out, in->pRef);
}

int CH264MACHWDecode::DoDecode(DEC_OUTPUT_PARAM* out, DEC_REF_FRAME* ref)
{
    if (m_nSampleLen == 0 && m_hDecoder != nullptr) return 1;  // parameter sets only: nothing to show
    if (m_hDecoder == nullptr ||
        VDADecoderDecode(m_hDecoder, 0, m_pConvBuf.data(), m_nSampleLen, nullptr) != kVDADecoderNoErr) {
        QXPLAY_LOG(2, "vda decode fail %d", m_hDecoder == nullptr ? -1 : kVDADecoderDecoderFailedErr);
        return -1;
    }
    // Has the pending pictures delivered through the callback before the queue is read.
    VDADecoderFlush(m_hDecoder, kVDADecoderFlush_EmitFrames);
    CVPixelBufferRef buffer = nullptr;
    {
        CSFAutoMutexLock lock(m_mutex);
        if (!m_qOutput.empty()) {
            // One picture is taken per call, oldest first; others stay queued for later calls.
            buffer = m_qOutput.front();
            m_qOutput.pop_front();
        }
    }
    // A sample that yields no picture is not an error, and out is left as it was.
    if (buffer == nullptr) {
        QXPLAY_LOG(6, "vda get decode frame fail");
        return 1;
    }
    if (ref) out->index = ref->index;
    ExtractImageBuffer(buffer, out);
    return 1;
}

void CH264MACHWDecode::ExtractImageBuffer(CVPixelBufferRef buffer, DEC_OUTPUT_PARAM* out)
{
    CVPixelBufferLockBaseAddress(buffer, kCVPixelBufferLock_ReadOnly);
    const int w = int(CVPixelBufferGetWidth(buffer));
    const int h = int(CVPixelBufferGetHeight(buffer));
    uint8_t* base = static_cast<uint8_t*>(CVPixelBufferGetBaseAddress(buffer));
    CVPlanarPixelBufferInfo_YCbCrPlanar info;
    // For this planar format the base address points to a header of big-endian fields, not to
    // pixels. Its offsets count from the base, and ntohl turns the bytes 00 00 00 40 into 64.
    std::memcpy(&info, base, sizeof info);
    out->pY = base + ntohl(uint32_t(info.componentInfoY.offset));
    out->pU = base + ntohl(uint32_t(info.componentInfoCb.offset));
    out->pV = base + ntohl(uint32_t(info.componentInfoCr.offset));
    out->nStrideY = int(ntohl(info.componentInfoY.rowBytes));
    out->nStrideU = int(ntohl(info.componentInfoCb.rowBytes));
    out->nStrideV = int(ntohl(info.componentInfoCr.rowBytes));
    out->nWidthY = w;
    out->nWidthU = out->nWidthV = w / 2;
    out->nHeightY = h;
    out->nHeightU = out->nHeightV = h / 2;
    out->nIsUseful = 1;
    out->pSurface = buffer;  // the callback's retain now belongs to the picture
    CVPixelBufferUnlockBaseAddress(buffer, kCVPixelBufferLock_ReadOnly);
}

}  // namespace qxplay
