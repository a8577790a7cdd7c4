/*
 * Encrypts and decrypts QXAV frames with AES-128 in two independent ways. The workMode pair covers
 * everything behind the header, pads it with zeros and leaves the header alone, so the length
 * stored there tells the decoder how much padding to cut. The NRQEncryptConfig pair covers one
 * range of the payload and describes it in an 8-byte 0x95 record added to the header extension,
 * which the decoder finds, applies and removes. In both, frames not selected are handed on as they
 * came, and the output frame is assigned only on success.
 */
#include "StreamRuv/AESEncrypt.h"

#include "StreamRuv/DataVerify.h"
#include "StreamRuv/PrintLog.h"
#include "WireNumbers.h"

#include <cstring>
#include <openssl/evp.h>

namespace Velkor {
namespace StreamRuv {

namespace {

// Size of the fixed header. Byte 22 holds the length of the extension behind it, so the payload
// starts at 24 plus that byte.
const int kMainHeader = 24;

// AES-128 ECB over whole 16-byte blocks, in place; false when the cipher refuses.
bool aesEcb(const unsigned char* key, unsigned char* data, size_t len, bool encrypt)
{
    EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
    if (ctx == nullptr)
        return false;
    // With padding off, one update gives out as many bytes as it takes in and no final call is
    // needed. A length of 20 would yield 16 bytes when encrypting and fail the size comparison.
    bool ok = EVP_CipherInit_ex(ctx, EVP_aes_128_ecb(), nullptr, key, nullptr, encrypt ? 1 : 0) == 1 &&
              EVP_CIPHER_CTX_set_padding(ctx, 0) == 1;
    int outLen = 0;
    if (ok && len > 0)
        ok = EVP_CipherUpdate(ctx, data, &outLen, data, int(len)) == 1 && size_t(outLen) == len;
    EVP_CIPHER_CTX_free(ctx);
    return ok;
}

// A QXAV frame held in a packet, with a header that lies inside it.
bool isQxFrame(const CMediaFrame& frame)
{
    const unsigned char* p = frame.getBuffer();
    return p != nullptr && frame.size() >= unsigned(kMainHeader) && std::memcmp(p, "QXAV", 4) == 0 &&
           unsigned(kMainHeader + p[22]) <= frame.size();
}

bool isKeyFrameByte(unsigned char type) { return type == 0xFD || type == 0xFB; }

// A new packet frame of `size` bytes that carries the input's sending facts.
CMediaFrame newFrame(unsigned size)
{
    CMediaFrame out(size, CMediaFrame::memPacket);
    if (out.valid())
        out.resize(size);
    return out;
}

// With everyPts the sequence, the slice and all six kinds of timestamp are copied; without it only
// the type, the level and the default timestamp are.
void takeOver(const CMediaFrame& in, CMediaFrame& out, bool everyPts)
{
    out.setType(in.getType());
    out.setLevel(in.getLevel());
    if (!everyPts) {
        out.setPts(in.getPts());
        return;
    }
    out.setSequence(in.getSequence());
    out.setSlice(in.getSlice());
    for (int k = 0; k <= 5; ++k)
        out.setPts(in.getPts(Stream::CMediaFrame::PtsType(k)), Stream::CMediaFrame::PtsType(k));
}

// Recomputes the 0x88 payload checksum of a frame whose header is headerLen bytes.
int refreshChecksum(unsigned char* frame, int headerLen, int payloadLen, const char* failText)
{
    // The search starts behind the fixed header, so the offset it returns is relative to the
    // extension and needs kMainHeader added back. A frame without a 0x88 record makes the caller
    // fail.
    const int at = CAESEncrypt::FindExtFlagLocate(frame + kMainHeader, headerLen - kMainHeader, 0x88);
    if (at < 0) {
        SRLOG(SRLOG_ERR, failText, at);
        return -1;
    }
    unsigned char* record = frame + kMainHeader + at;
    putLe32(record + 1, sum_32_verify(reinterpret_cast<const int*>(frame + headerLen), payloadLen));
    record[7] = 0;
    return 0;
}

} // namespace

// Walks the extension record by record, since a tag value may also occur inside another record's
// data. Returns the offset from ext: with a 4-byte 0x80 record in front, a 0x88 record is found at
// 4. A null or empty extension gives -1.
int CAESEncrypt::FindExtFlagLocate(const unsigned char* ext, int len, unsigned char tag)
{
    int pos = 0;
    while (ext != nullptr && pos < len) {
        const unsigned char flag = ext[pos];
        if (flag == tag)
            return pos;
        switch (flag) {
        case 0x82: case 0x88: case 0x8C: case 0x91: case 0x92: case 0x93: case 0x95: case 0x9A: case 0x9B:
            pos += 8;
            break;
        case 0x80: case 0x81: case 0x83: case 0x84: case 0x94: case 0x96:
            pos += 4;
            break;
        default:
            // The length of an unknown record is not known either, so the walk cannot step over it
            // and gives up.
            SRLOG(SRLOG_ERR, "we do not recognize extend flag, may be need update, Flag=%2x\n", flag);
            return -1;
        }
    }
    return -1;
}

int CAESEncrypt::aesEncodeQXFrame(const CMediaFrame& in, CMediaFrame& out, const unsigned char* key, workMode mode)
{
    if (!isQxFrame(in) || key == nullptr) {
        SRLOG(SRLOG_ERR, "invalid QX frame.\n");
        return -1;
    }
    const unsigned char* src = in.getBuffer();
    const unsigned char type = src[4];
    const bool selected = mode == keyFramesOnly ? isKeyFrameByte(type) : type != 0xF1;
    if (!selected) {
        out = in;
        return 0;
    }
    const unsigned headerLen = kMainHeader + src[22];
    const unsigned body = in.size() - headerLen;
    // Rounds up to whole cipher blocks: a body of 100 bytes becomes 112, one of 96 stays 96.
    const unsigned padded = (body + 15) / 16 * 16;
    CMediaFrame result = newFrame(headerLen + padded);
    if (!result.valid()) {
        SRLOG(SRLOG_ERR, "Get packet fail.\n");
        return -1;
    }
    unsigned char* dst = result.getBuffer();
    // The header is copied unchanged and stays readable, because the decoder needs its type,
    // extension length and frame length before it can decrypt.
    std::memcpy(dst, src, in.size());
    std::memset(dst + in.size(), 0, padded - body);
    if (!aesEcb(key, dst + headerLen, padded, true)) {
        SRLOG(SRLOG_ERR, "set encrypt key failed!\n");
        return -1;
    }
    takeOver(in, result, true);
    out = result;
    return 0;
}

int CAESEncrypt::aesDecodeQXFrame(const CMediaFrame& in, CMediaFrame& out, const unsigned char* key, workMode mode)
{
    if (!isQxFrame(in) || key == nullptr) {
        SRLOG(SRLOG_ERR, "invalid QX frame.\n");
        return -1;
    }
    const unsigned char* src = in.getBuffer();
    if (mode == keyFramesOnly && !isKeyFrameByte(src[4])) {
        out = in;
        return 0;
    }
    const unsigned headerLen = kMainHeader + src[22];
    const unsigned size = in.size();
    const uint32_t total = getLe32(src + 12);
    if ((size - headerLen) % 16 != 0) {
        SRLOG(SRLOG_ERR, "failed to decode with AES raw_size is %d \n", int(size - headerLen));
        return -1;
    }
    // Guards the final resize, which would otherwise cut into the header.
    if (total < headerLen) {
        SRLOG(SRLOG_ERR, "invalid QX frame length parameter: head->frame_len=%u, head_len=%u.\n", total, headerLen);
        return -1;
    }
    // Padding adds 0 to 15 bytes, so the real size may exceed the stored one by no more than that:
    // a frame of 132 bytes may arrive with 132 to 147. The sum is taken in 64 bits so that it
    // cannot wrap.
    if (size < total || size >= uint64_t(total) + 16) {
        SRLOG(SRLOG_ERR,
              "the QX frame length parameter is not equal ro the real frame size, head->frame_len = %d, "
              "inFrame.size = %d.\n",
              int(total), int(size));
        return -1;
    }
    CMediaFrame result = newFrame(size);
    if (!result.valid()) {
        SRLOG(SRLOG_ERR, "Get packet fail.\n");
        return -1;
    }
    unsigned char* dst = result.getBuffer();
    std::memcpy(dst, src, size);
    if (!aesEcb(key, dst + headerLen, size - headerLen, false)) {
        SRLOG(SRLOG_ERR, "set decrypt key failed!\n");
        return -1;
    }
    // Drops the zero padding that the encoder added.
    result.resize(total);
    out = result;
    return 0;
}

int CAESEncrypt::aesEncodeQXFrame(const CMediaFrame& in, CMediaFrame& out, const NRQEncryptConfig& cfg)
{
    if (!isQxFrame(in)) {
        SRLOG(SRLOG_ERR, "invalid QX frame.\n");
        return -1;
    }
    // A level this library does not know must not send the frame in the clear.
    if (cfg.level > 3 || cfg.level < 0) {
        SRLOG(SRLOG_ERR, "User Config Error, please check!\n");
        return -1;
    }
    const int type = in.getType();
    const bool keyFrame = type == 'I' || type == 'J' || type == 1;
    // Level 0 encrypts nothing, level 1 the types 'I', 'J' and 1, and levels 2 and 3 also type
    // 'A'. The type comes from the frame object here, not from the header byte.
    const bool selected = cfg.level >= 1 && (keyFrame || (cfg.level >= 2 && type == 'A'));
    if (!selected) {
        out = in;
        return 0;
    }
    const unsigned char* src = in.getBuffer();
    const unsigned ext = src[22];
    const uint32_t total = getLe32(src + 12);
    // A frame is the 24-byte header, the extension, the payload and 8 closing bytes, hence 32 +
    // ext as the least length.
    if (total < 32 + ext || total > in.size()) {
        SRLOG(SRLOG_ERR, "Frame Length err, frame len :%d!\n", int(total));
        return -1;
    }
    const uint32_t payload = total - 32 - ext;
    if (payload < uint64_t(cfg.offset) + cfg.length) {
        out = in;
        return 0;
    }
    // Only whole blocks are encrypted, so a length of 100 covers 96 bytes. This rounded value is
    // what the record carries.
    const uint32_t encLen = cfg.length / 16 * 16;
    const unsigned headerLen = kMainHeader + ext;
    // The extension length is a single byte, so 247 is the largest one that can still take the
    // record.
    if (ext + 8 > 255) {
        SRLOG(SRLOG_ERR, "expand_len: %d is too long \n", int(ext + 8));
        return -1;
    }
    CMediaFrame result = newFrame(total + 8);
    if (!result.valid()) {
        SRLOG(SRLOG_ERR, "Get packet fail.\n");
        return -1;
    }
    unsigned char* dst = result.getBuffer();
    std::memcpy(dst, src, headerLen);
    // The record goes to the end of the extension and moves the payload by 8. With ext 8 and a
    // payload of 1000, the frame grows from 1040 to 1048, the record sits at 32 and the payload
    // starts at 40.
    unsigned char* record = dst + headerLen;
    record[0] = 0x95;
    record[1] = cfg.scheme;
    record[2] = uint8_t(cfg.offset);
    record[3] = uint8_t(cfg.offset >> 8);
    putLe32(record + 4, encLen);
    std::memcpy(dst + headerLen + 8, src + headerLen, total - headerLen);
    dst[22] = uint8_t(ext + 8);
    putLe32(dst + 12, total + 8);
    // The last four bytes of the frame repeat its length and must change together with the header
    // field.
    putLe32(dst + total + 8 - 4, total + 8);
    // The check byte covers bytes 0 to 22, so it is computed after the lengths are written. The
    // later checksum update touches only the extension and does not affect it.
    dst[23] = xor_verify(reinterpret_cast<const char*>(dst), 23);
    const unsigned newHeader = headerLen + 8;
    if (!aesEcb(cfg.key, dst + newHeader + cfg.offset, encLen, true)) {
        SRLOG(SRLOG_ERR, "set encrypt key failed!\n");
        return -1;
    }
    // Must follow the encryption, because the sum is taken over the payload as it is sent.
    if (refreshChecksum(dst, int(newHeader), int(payload), "Locate 0x88 fail,locate :%d!\n") != 0)
        return -1;
    takeOver(in, result, true);
    out = result;
    return 0;
}

int CAESEncrypt::aesDecodeQXFrame(const CMediaFrame& in, CMediaFrame& out, const NRQEncryptConfig& cfg)
{
    if (!isQxFrame(in)) {
        SRLOG(SRLOG_ERR, "invalid QX frame.\n");
        return -1;
    }
    const unsigned char* src = in.getBuffer();
    const unsigned ext = src[22];
    const unsigned headerLen = kMainHeader + ext;
    const int at = FindExtFlagLocate(src + kMainHeader, int(ext), 0x95);
    // No complete 0x95 record means there is no range to decrypt, and the frame passes through
    // unchanged.
    if (at < 0 || unsigned(at) + 8 > ext) {
        out = in;
        return 0;
    }
    const uint32_t total = getLe32(src + 12);
    if (total <= 7 || total > in.size() || total < headerLen + 8) {
        SRLOG(SRLOG_ERR, "Frame Length err, frame len :%d!\n", int(total));
        return -1;
    }
    const unsigned char* record = src + kMainHeader + at;
    const unsigned offset = record[2] | record[3] << 8;
    const uint32_t encLen = getLe32(record + 4);
    const uint32_t payload = total - headerLen - 8;
    // The record comes with the frame, so its range is checked against the payload, in 64 bits to
    // avoid a wrap, before anything is decrypted.
    if (uint64_t(offset) + encLen > payload || encLen % 16 != 0) {
        SRLOG(SRLOG_ERR, "Encrypt length is bigger than raw size, enc len :%d, offset :%d, raw size :%d\n",
              int(encLen), int(offset), int(payload));
        return -1;
    }
    CMediaFrame result = newFrame(total - 8);
    if (!result.valid()) {
        SRLOG(SRLOG_ERR, "Get packet fail.\n");
        return -1;
    }
    unsigned char* dst = result.getBuffer();
    // The two copies close the gap left by the record: with the record at 32 in a frame of 1048,
    // bytes 0 to 31 stay and the 1008 bytes from 40 on move down to 32.
    const unsigned before = kMainHeader + at;
    std::memcpy(dst, src, before);
    std::memcpy(dst + before, src + before + 8, total - before - 8);
    dst[22] = uint8_t(ext - 8);
    putLe32(dst + 12, total - 8);
    putLe32(dst + total - 8 - 4, total - 8);
    dst[23] = xor_verify(reinterpret_cast<const char*>(dst), 23);
    const unsigned newHeader = headerLen - 8;
    if (!aesEcb(cfg.key, dst + newHeader + offset, encLen, false)) {
        SRLOG(SRLOG_ERR, "set decrypt key failed!\n");
        return -1;
    }
    // The sum now has to match the decrypted payload, so it is taken after the cipher has run.
    if (refreshChecksum(dst, int(newHeader), int(payload), "Locate 0x88 fail, locate :%d!\n") != 0)
        return -1;
    takeOver(in, result, false);
    out = result;
    return 0;
}

} // namespace StreamRuv
} // namespace Velkor
