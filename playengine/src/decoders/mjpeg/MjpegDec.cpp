// Interface of the JPEG decoder and its marker loop over one image.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "Infra/ConsoleLog.h"
#include "MjpegContext.h"

using namespace mjpeg;

namespace {

// Walks the markers of one image from its start-of-image code, hands each segment to its reader
// through a bit reader placed just after the marker, and copies scan data into an unescaped,
// zero-padded buffer before decoding it. The C entry points wrap that loop and turn its byte count
// or -1 into sizes, strides and a usable flag. Huffman tables and the scan buffer persist in the
// decoder state between calls, while quantisation tables and header fields live in a context made
// afresh for each call. A scan is decoded only after a frame header has been accepted.
enum {
    SOF0 = 0xC0, SOF1 = 0xC1, DHT = 0xC4, SOI = 0xD8, EOI = 0xD9, SOS = 0xDA, DQT = 0xDB, DRI = 0xDD,
    APP0 = 0xE0, APP15 = 0xEF, COM = 0xFE,
};

bool IsUnsupportedCoding(int m)
{
    return m == 0xC2 || m == 0xC3 || (m >= 0xC5 && m <= 0xC7) || m == 0xC8 || (m >= 0xC9 && m <= 0xCB) ||
           (m >= 0xCD && m <= 0xCF) || m == 0xF7 || m == 0xF8;
}

// Copies the scan data without the byte after every 0xFF: stuffed zeros vanish
// and markers leave their 0xFF. Answers the copied length.
int Unescape(const uint8_t* src, int len, uint8_t* dst)
{
    // The bytes FF 00 12 become FF 12, and FF D9 becomes a lone FF. The output is never longer
    // than the input, so a buffer of `len` bytes is enough.
    int n = 0;
    for (int i = 0; i < len; ++i) {
        dst[n++] = src[i];
        if (src[i] == 0xFF) ++i;
    }
    return n;
}

void ReadComment(Context& c, const uint8_t* segment, int available)
{
    // An early return leaves the reader at position 0, so the marker search resumes right after
    // the marker instead of trusting a bad length.
    if (available < 2) return;
    const int len = segment[0] << 8 | segment[1];
    if (len < 2 || len > available) return;
    int textLen = len - 2;
    const char* text = reinterpret_cast<const char*>(segment + 2);
    // The length field counts its own two bytes. A segment length of 7 holding "AVID" and a
    // newline gives 5 text bytes, then 4 once the newline is dropped, and so sets the flag.
    if (textLen > 0 && text[textLen - 1] == '\n') --textLen;
    if (textLen == 4 && std::memcmp(text, "AVID", 4) == 0) c.avid = 1;
    c.reader.pos = len * 8;
}

void ReadRestartInterval(Context& c)
{
    // The segment length must be 4: two bytes for itself and two for the interval. Otherwise the
    // interval in force stays as it was.
    if (c.reader.Get(16) != 4) return;
    c.restartInterval = int(c.reader.Get(16));
    c.restartCount = 0;
}

// Room for `need` scan bytes and the 8 zeroed bytes after them, also when
// nothing follows the marker.
bool GrowScanBuffer(Context& c, int need)
{
    // The capacity leaves out the 8 padding bytes, so the comparison uses `need` alone. The null
    // test matters when `need` is 0, because the padding is still written then.
    if (c.state.pScan != nullptr && need <= c.state.nScanCapacity) return true;
    auto* grown = static_cast<uint8_t*>(JPEG_Dec_jd_malloc(size_t(need) + 8));
    if (grown == nullptr) {
        Velkor::Infra::printDiagnostic(2, "not enough memory\n");
        return false;
    }
    // The old buffer goes only after the new one exists, so a failed allocation leaves the state's
    // pointer and capacity matching. Its contents are not carried over, since each scan fills the
    // buffer anew.
    JPEG_Dec_jd_free(c.state.pScan);
    c.state.pScan = grown;
    c.state.nScanCapacity = need;
    return true;
}

}  // namespace

namespace mjpeg {

int FrameLoop(Context& c, const uint8_t* data, int len, bool parseOnly, JPEG_PARSER_SIZE* size)
{
    c.picturePresent = 0;
    c.marker = -1;
    c.restartInterval = c.restartCount = 0;
    if (data == nullptr || len <= 0) return -1;
    int soi = 0;
    while (soi + 1 < len && !(data[soi] == 0xFF && data[soi + 1] == SOI)) ++soi;
    // When no start code is found, `soi` stops at the last byte, so this test also rejects data
    // without one.
    if (len - soi < 3) return -1;

    int next = soi + 2;
    for (;;) {
        int m = next;
        while (m + 1 < len && !(data[m] == 0xFF && data[m + 1] >= 0xC0 && data[m + 1] <= 0xFE)) ++m;
        // No further marker means the rest of the data belongs to this image. The count can be
        // positive with nothing decoded, which DecodeInto checks for.
        if (m + 1 >= len) return len - soi;
        const int rest = len - (m + 2);
        // `rest` shrinks as the search moves forward, so the buffer sized at the first marker
        // serves the later ones too.
        if (!parseOnly && !GrowScanBuffer(c, rest)) return -1;
        c.marker = data[m + 1];
        const uint8_t* body = data + m + 2;
        c.reader.Point(body, rest, rest);

        if (c.marker == SOS) {
            if (!parseOnly) {
                // The copy runs to the end of the data, not to the end of the scan, because the
                // scan's length is known only once it has been decoded.
                const int n = Unescape(body, rest, c.state.pScan);
                std::memset(c.state.pScan + n, 0, 8);
                c.reader.Point(c.state.pScan, n, int64_t(n) + 8);
                if (c.picturePresent) {
                    if (DecodeScan(c) < 0) return -1;
                    // With a restart interval or the AVID flag, the loop ends at the first decoded
                    // scan. Going on would make the marker search stop at the restart markers
                    // inside the scan data.
                    if (c.avid || c.restartInterval) return m + 2 + c.reader.BytesConsumed() - soi;
                }
                c.reader.pos = c.picturePresent ? c.reader.pos : 0;
            }
        } else if (c.marker >= APP0 && c.marker <= APP15) {
            // The length includes its own two bytes, so it can serve directly as the position: a
            // length of 16 gives 128 bits, which BytesConsumed turns back into 16.
            c.reader.pos = rest >= 2 ? int32_t((body[0] << 8 | body[1]) * 8) : 16;
        } else if (c.marker == SOF0 || c.marker == SOF1) {
            if (ReadFrameHeader(c) < 0) return -1;
            if (parseOnly) {
                size->nWidth = c.width;
                size->nHeight = c.height;
                return 0;
            }
        } else if (c.marker == DHT) {
            if (ReadHuffmanTables(c) < 0) {
                Velkor::Infra::printDiagnostic(2, "huffman table decode error\n");
                return -1;
            }
        } else if (c.marker == DQT) {
            ReadQuantTables(c);  // a broken table is passed over
        } else if (c.marker == DRI) {
            ReadRestartInterval(c);
        } else if (c.marker == COM) {
            ReadComment(c, body, rest);
        } else if (c.marker == EOI) {
            if (!c.avid && !c.restartInterval && c.picturePresent) return m + 2 - soi;
        } else if (IsUnsupportedCoding(c.marker)) {
            Velkor::Infra::printDiagnostic(2, "mjpeg: unsupported coding type (%x)\n", c.marker);
            return -1;
        }

        // After a scan the consumed count is in unescaped bytes, so this lands at or before the
        // scan's real end. The search then passes over stuffed FF 00 pairs, since 00 is below C0,
        // and reaches the next marker.
        next = m + 2 + c.reader.BytesConsumed();
        if (next >= len) return c.picturePresent ? next - soi : -1;
    }
}

}  // namespace mjpeg

namespace {

// One image into the given planes. A count with no decoded picture (the data
// ended before a frame header or a complete scan) is a failure: the planes hold
// nothing usable.
int DecodeInto(MJPEG_DEC_STATE* state, const uint8_t* data, int len, int mode, uint8_t* const planes[3],
               const int64_t planeBytes[3], int strides[3], int* width, int* height)
{
    Context c{};
    // The copy shares its pointers with the caller's state. It must be written back on failure
    // too, since the loop may have freed or replaced the buffer and tables those pointers name.
    c.state = *state;
    c.outputMode = mode;
    for (int i = 0; i < 3; ++i) {
        c.planes[i] = planes[i];
        c.planeBytes[i] = planeBytes[i];
    }
    int ret = FrameLoop(c, data, len, false, nullptr);
    *state = c.state;
    if (ret > 0 && !c.scanDecoded) ret = -1;
    // Strides are filled in even when decoding fails after the frame header, and stay 0 if none
    // was accepted.
    for (int i = 0; i < 3; ++i) strides[i] = c.lineSize[i];
    *width = c.width;
    *height = c.height;
    JPEG_Dec_clear_asm();
    return ret;
}

MJPEG_DEC_STATE* OpenState()
{
    // Zeroed memory gives null buffer and table pointers, which GrowScanBuffer, ReserveEntries and
    // FreeState all take as "nothing allocated yet".
    auto* s = static_cast<MJPEG_DEC_STATE*>(std::calloc(1, sizeof(MJPEG_DEC_STATE)));
    if (s == nullptr) Velkor::Infra::printDiagnostic(2, "not enough memory\n");
    return s;
}

void CloseState(MJPEG_DEC_STATE* s)
{
    if (s == nullptr) return;
    FreeState(*s);
    std::free(s);
}

}  // namespace

extern "C" {

void MJPEG_Dec_Init(void) {}
void MJPEG_Dec_DeInit(void) {}
void JPEG_Dec_Init(void) {}
void JPEG_Dec_DeInit(void) {}

MJPEG_DEC_STATE* MJPEG_Dec_Open(DEC_OPEN_PARAM*)
{
    return OpenState();
}
MJPEG_DEC_STATE* JPEG_Dec_Open(void)
{
    return OpenState();
}
MJPEG_DEC_STATE* JPEG_Parser_Open(void)
{
    return OpenState();
}
void MJPEG_Dec_Close(MJPEG_DEC_STATE* state)
{
    CloseState(state);
}
void JPEG_Dec_Close(MJPEG_DEC_STATE* state)
{
    CloseState(state);
}
void JPEG_Parser_Close(MJPEG_DEC_STATE* state)
{
    // JPEG_Parser_Start puts nothing into the state, so only the structure itself is released. A
    // state that has been through a decode call holds a buffer and tables and needs CloseState.
    std::free(state);
}

int MJPEG_Dec_Decode(MJPEG_DEC_STATE* state, DEC_INPUT_PARAM* in, DEC_OUTPUT_PARAM* out)
{
    if (state == nullptr || in == nullptr || out == nullptr || in->pRef == nullptr) return -1;
    DEC_REF_FRAME* ref = in->pRef;
    out->pY = ref->pY;
    out->pU = ref->pU;
    out->pV = ref->pV;
    out->index = ref->index;
    uint8_t* const planes[3] = {ref->pY, ref->pU, ref->pV};
    // The pool frame bounds every write, whatever size the image declares.
    const int64_t room[3] = {RefFrameLumaBytes(*ref), RefFrameChromaBytes(*ref), RefFrameChromaBytes(*ref)};
    int strides[3] = {0, 0, 0};
    int width = 0, height = 0;
    const int ret = DecodeInto(state, in->pData, in->nLen, in->nOutputFormat, planes, room, strides, &width, &height);
    // Sizes become 0 on failure, but the plane pointers and index set above remain, so callers
    // must look at `nIsUseful` or the return value.
    const bool ok = ret > 0;
    out->nWidthY = ok ? width : 0;
    out->nWidthU = out->nWidthV = ok ? width >> 1 : 0;
    out->nHeightY = ok ? height : 0;
    out->nHeightU = out->nHeightV = ok ? height >> 1 : 0;
    out->nIsUseful = ok ? 1 : 0;
    out->nStrideY = strides[0];
    out->nStrideU = strides[1];
    out->nStrideV = strides[2];
    return ret;
}

int JPEG_Dec_Decode(MJPEG_DEC_STATE* state, JPEG_DEC_INPUT* in, JPEG_DEC_OUTPUT* out)
{
    if (state == nullptr || in == nullptr || out == nullptr) return -1;
    uint8_t* const planes[3] = {out->pY, out->pU, out->pV};
    // Zero room turns off the size check in FitsInPlanes, so the planes must hold whole MCUs, not
    // just the declared picture. A 17x17 image in 4:2:0 writes 32 rows of 32 luma bytes, 1024 in
    // all.
    const int64_t room[3] = {0, 0, 0};  // the caller's planes: as large as the caller made them
    int strides[3] = {0, 0, 0};
    int width = 0, height = 0;
    const int ret = DecodeInto(state, in->pData, in->nLen, in->nOutputFormat, planes, room, strides, &width, &height);
    const bool ok = ret > 0;
    out->nWidth = ok ? width : 0;
    out->nHeight = ok ? height : 0;
    out->nIsUseful = ok ? 1 : 0;
    out->nStrideY = strides[0];
    out->nStrideU = strides[1];
    out->nStrideV = strides[2];
    return ret;
}

int JPEG_Parser_Start(MJPEG_DEC_STATE* state, JPEG_DEC_INPUT* in, JPEG_PARSER_SIZE* size)
{
    if (state == nullptr || in == nullptr || size == nullptr) return -1;
    // A fresh context: tables the parser reads are its own and go with it.
    Context c{};
    // `size` is filled only when the result is 0, which means a frame header was read.
    const int ret = FrameLoop(c, in->pData, in->nLen, true, size);
    FreeState(c.state);
    return ret;
}

}  // extern "C"
