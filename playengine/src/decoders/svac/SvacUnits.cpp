// Splitting a buffer into NAL units, removing emulation prevention bytes and
// dispatching each unit by type.
#include <cstdio>
#include <cstring>

#include "SvacContext.h"
#include "SvacSecurity.h"

namespace {

enum UnitType : int {
    kSliceBase = 1,
    kIdrBase = 2,
    kSliceEnh = 3,
    kIdrEnh = 4,
    kSei = 5,
    kSps = 7,
    kPps = 8,
    kSecurity = 9,
};

bool is_start_code(const uint8_t* p) { return p[0] == 0 && p[1] == 0 && p[2] == 1; }

// Finds where the payload at p (n bytes) ends: at the next start code, or
// reports that it holds emulation prevention bytes to be removed on copy.
int scan_payload(const uint8_t* p, int n, bool* escaped)
{
    *escaped = false;
    // Looking at every second byte is enough, because two adjacent zeros always include an even
    // index. For 00 00 01 at bytes 3 to 5, i = 4 finds a zero, j steps back to 3 and 3 is
    // returned.
    for (int i = 0; i + 1 < n; i += 2) {
        if (p[i]) continue;
        int j = i;
        if (j > 0 && p[j - 1] == 0) --j;
        if (j + 2 < n && p[j + 1] == 0 && p[j + 2] < 4) {
            if (p[j + 2] == 3) {
                *escaped = true;
                // The end is not known yet in this case; unescape finds it while copying.
                return n;
            }
            return j;
        }
    }
    return n;
}

// Copies an escaped payload without its 03 bytes; returns the input bytes
// consumed, the copy's length in *out_len.
int unescape(const uint8_t* p, int n, uint8_t* out, int* out_len)
{
    int i = 0, o = 0;
    while (i < n) {
        if (i + 2 < n && p[i] == 0 && p[i + 1] == 0) {
            // 00 00 03 01 is copied as 00 00 01, with 4 bytes consumed.
            if (p[i + 2] == 3) {
                out[o++] = 0;
                out[o++] = 0;
                i += 3;
                continue;
            }
            // Two zeros followed by 0, 1 or 2 end the payload, and i stays on the first zero.
            if (p[i + 2] < 3) break;
        }
        out[o++] = p[i++];
    }
    *out_len = o;
    return i;
}

// Bits of the payload without its trailing zero bytes and stop bit.
int64_t payload_bits(const uint8_t* p, int len)
{
    while (len > 1 && p[len - 1] == 0) --len;
    if (len <= 0) return 0;
    const uint8_t last = p[len - 1];
    // The stop bit is the lowest set bit: a last byte of 0x50 has 4 zeros below it, so 5 bits go
    // and 3 bytes hold 19.
    const int t = last ? __builtin_ctz(last) + 1 : 0;
    return int64_t(len) * 8 - t;
}

int dispatch(SvacContext* s, int type, int* got_picture)
{
    switch (type) {
    case kIdrBase:
    case kIdrEnh: {
        SvacLayer& layer = s->layers[type == kIdrBase ? 0 : 1];
        // Only the first IDR unit of a layer clears its references and opens the layer.
        if (!layer.started) {
            QX_SVACDEC_frame_put(&layer.ref0);
            QX_SVACDEC_frame_put(&layer.ref1);
            layer.started = 1;
        }
    }
        [[fallthrough]];
    case kSliceBase:
    case kSliceEnh: {
        *got_picture = 0;
        s->current_layer = type <= kIdrBase ? 0 : 1;
        // Slices that come before their layer's first IDR unit are dropped without an error.
        if (!s->layers[s->current_layer].started) return 0;
        if (!s->br.data) return -2;
        return svac_decode_slice(s, got_picture);
    }
    case kSei:
        svac_decode_sei(s);
        return 0;
    case kSps:
        return s->br.data ? svac_decode_sps(s) : -2;
    case kPps:
        return s->br.data ? svac_decode_pps(s) : -2;
    case kSecurity:
        return s->br.data ? QX_SVACDEC_decode_secure_parameter_set(s) : -2;
    default:
        return 0;
    }
}

}  // namespace

// Returns the bytes consumed, or a negative error. It stops once a picture is ready, so the caller
// passes the rest in again; the output frames are released by the next call.
int svac_decode_frame(SvacContext* s, int* got_picture, const uint8_t* data, int size)
{
    *got_picture = 0;
    QX_SVACDEC_frame_put(&s->layers[0].output);
    QX_SVACDEC_frame_put(&s->layers[1].output);
    if (size < 4 || !data) return 0;

    int pos = 0;
    while (size - pos >= 4) {
        if (!is_start_code(data + pos)) {
            ++pos;
            continue;
        }
        if (*got_picture) return pos;
        int at = pos + 3;
        const uint8_t header = data[at++];
        // 0x1E, for example, is type 7, encrypted and not authenticated.
        s->nal_unit_type = (header >> 2) & 0x0F;
        s->nal_encrypted = (header >> 1) & 1;
        s->nal_authenticated = header & 1;
        if (s->nal_authenticated && at < size) ++at;

        const uint8_t* payload = data + at;
        const int n = size - at;
        bool escaped = false;
        int len = scan_payload(payload, n, &escaped);
        int consumed = len;
        if (escaped) {
            // n bytes are enough, as unescaping never lengthens the payload.
            s->payload = static_cast<uint8_t*>(QX_SVACDEC_svac_fast_realloc(s->payload, &s->payload_capacity, n));
            if (!s->payload) return -1;
            consumed = unescape(payload, n, s->payload, &len);
            payload = s->payload;
        }
        // Counted in input bytes, before payload and len come to describe the copy.
        pos = at + consumed;
        // Decryption works on unescaped bytes and comes before the search for the stop bit, which
        // is visible only in the plain payload.
        if (s->nal_encrypted && s->encryption_flag && s->cipher && len > 0) {
            // An unescaped payload is already in the buffer and is decrypted in place; otherwise
            // room is made so the input stays unchanged.
            if (payload != s->payload) {
                s->payload = static_cast<uint8_t*>(QX_SVACDEC_svac_fast_realloc(s->payload, &s->payload_capacity, len));
                if (!s->payload) return -1;
            }
            QX_SVACDEC_crypto_decrypt(s->cipher, s->payload, payload, size_t(len));
            payload = s->payload;
        }

        const int64_t bits = payload_bits(payload, len);
        if (len <= 0 || bits <= 0) continue;
        svac_bits_init(&s->br, payload, bits);
        const int r = dispatch(s, s->nal_unit_type, got_picture);
        if (r < 0) return r;
    }
    return pos;
}
