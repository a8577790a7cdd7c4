// The graph's frame protection: the watermark step, AES decryption with its
// key check, decryption through outside hooks, and the keys that callers set.
#include <zlib.h>

#include <cctype>
#include <cstdint>
#include <cstring>
#include <new>

#include "Logger.h"
#include "Utils/Md5.h"
#include "Utils/StreamKeyCheck.h"
#include "play/PlayGraph.h"

namespace qxplay {

int CPlayGraph::WaterMarkCheck(__SF_FRAME_INFO* frame)
{
    // With a watermark function registered every frame serves it alone.
    return m_callBackManager.OnWaterMarkCallBack(frame);
}

unsigned int CPlayGraph::GetCRC32(const unsigned char* data, unsigned int len)
{
    return static_cast<unsigned int>(crc32(0L, data, len));
}

bool CPlayGraph::CheckSecurityKey(__SF_FRAME_INFO* frame)
{
    std::memcpy(m_szKeyCheck + 32, Velkor::Utils::kStreamKeyCheckTag, 4);
    m_szKeyCheck[36] = static_cast<char>(frame->byKeyCheckSalt[0]);
    m_szKeyCheck[37] = static_cast<char>(frame->byKeyCheckSalt[1]);
    return GetCRC32(reinterpret_cast<const unsigned char*>(m_szKeyCheck), 38) == frame->nKeyCheckCRC;
}

bool CPlayGraph::TakeOwnCopy(__SF_FRAME_INFO* frame)
{
    // A frame read back from a file may lie in the parser's kept copy of it,
    // where every later reader of that frame finds it again: deciphered in
    // place, the next reader would decipher it a second time.
    const uintptr_t header = reinterpret_cast<uintptr_t>(frame->pHeader);
    const uintptr_t body = reinterpret_cast<uintptr_t>(frame->pContent);
    const uintptr_t own = reinterpret_cast<uintptr_t>(m_ownFrameBytes.data());
    if (frame->nFrameBodyLength == 0 || (body >= own && body < own + m_ownFrameBytes.size())) return true;
    // With the body inside its frame the header comes along, so that offsets
    // into the frame (a tiled frame's table) still hold.
    const bool whole = header != 0 && body >= header && body - header <= frame->nLength &&
                       frame->nFrameBodyLength <= frame->nLength - (body - header);
    const unsigned char* from = whole ? frame->pHeader : frame->pContent;
    const size_t length = whole ? frame->nLength : frame->nFrameBodyLength;
    try {
        m_ownFrameBytes.assign(from, from + length);
    } catch (const std::bad_alloc&) {
        return false;
    }
    if (whole) frame->pHeader = m_ownFrameBytes.data();
    frame->pContent = m_ownFrameBytes.data() + (whole ? body - header : 0);
    return true;
}

int CPlayGraph::ProcessAes(__SF_FRAME_INFO* frame)
{
    CSFAutoMutexLock lock(m_keyLock);
    if (frame->nEncryptType != 1 || frame->nFrameValid != 0) return 0;
    if (m_pAesCtx == nullptr) return -1;
    if (frame->nKeyCheckCRC != 0 && !CheckSecurityKey(frame)) return -2;
    // Only whole blocks inside the body are deciphered.
    if (frame->pContent == nullptr || frame->nEncryptOffset > frame->nFrameBodyLength) return 1;
    if (!TakeOwnCopy(frame)) return -3;  // no memory: dropped, but no key fault
    unsigned int len = frame->nEncryptLen;
    if (len > frame->nFrameBodyLength - frame->nEncryptOffset) len = frame->nFrameBodyLength - frame->nEncryptOffset;
    unsigned char* p = frame->pContent + frame->nEncryptOffset;
    aes_decrypt_blocks(m_pAesCtx, p, len);
    return 1;
}

int CPlayGraph::ProcessThirdPartyDecrypt(__SF_FRAME_INFO* frame)
{
    if (frame == nullptr || frame->nEncryptType < PLAY_ENCRYPT_OUTSIDE_FIRST) return 1;
    if (!m_pThirdDecrypt) {
        // Without its work buffer there is no decryptor; the frame fails and
        // the next one tries again.
        try {
            m_pThirdDecrypt.reset(new C3rdDecryptBase);
        } catch (const std::bad_alloc&) {
            return 0;
        }
    }
    if (frame->pContent != nullptr && !TakeOwnCopy(frame)) return 0;
    unsigned int length = frame->nFrameBodyLength;
    int ret = m_pThirdDecrypt->Decrypt(frame->nEncryptType, frame->pContent, length, frame->nEncryptOffset,
                                       frame->nEncryptLen);
    if (ret == 1) frame->nFrameBodyLength = length;
    return ret;
}

int CPlayGraph::SetSecurityKey(const unsigned char* key, unsigned int len)
{
    if (key == nullptr || len == 0 || len >= 64 || (len & (len - 1)) != 0) return 0;
    // A key that gives no AES schedule (1, 2, 4 or 8 bytes) is refused whole:
    // the port keeps its previous key and key check.
    init_aes();
    aes_ctx_t* ctx = aes_alloc_ctx(const_cast<unsigned char*>(key), len);
    if (ctx == nullptr) return 0;
    CSFAutoMutexLock lock(m_keyLock);
    Velkor::Utils::CMd5 md5;
    md5.update(key, len);
    char hex[32];
    md5.hex(hex);
    for (int i = 0; i < 32; ++i) m_szKeyCheck[i] = static_cast<char>(std::toupper(static_cast<unsigned char>(hex[i])));
    m_nKeyDigestLen = 32;
    aes_free_ctx(m_pAesCtx);
    m_pAesCtx = ctx;
    return 1;
}

int CPlayGraph::SetDecodeKey(const unsigned char* key, unsigned int len)
{
    m_videoDecode.SetDecodeKey(key, len);
    return 1;
}

}  // namespace qxplay
