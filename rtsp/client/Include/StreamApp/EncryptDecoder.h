#pragma once
// QXAV frame decryption offered to the server's encryption creator; frames
// without encryption are copied unchanged. Holds no state of its own.
#include "StreamRuv/AESEncrypt.h"

namespace Velkor {
namespace StreamApp {

class IEncryptDecoder {
public:
    virtual ~IEncryptDecoder() {}
    virtual int decodeQXFrame(const StreamRuv::CMediaFrame& in, StreamRuv::CMediaFrame& out, const unsigned char* key,
                              int workMode) = 0;
    virtual int decodeQXFrame(const StreamRuv::CMediaFrame& in, StreamRuv::CMediaFrame& out,
                              const StreamRuv::NRQEncryptConfig& config) = 0;
};

class CEncryptDecoder : public IEncryptDecoder {
public:
    // The back-channel key that the protected live stream `content` left
    // with the server's encryption helper. len: room on entry (it must
    // exceed the key), key length on return. 0, or -1 without a key. Built
    // with the server, where the helper lives.
    int getBacktalkDecryptInfo(const char* content, unsigned char* key, int& len);
    int decodeQXFrame(const StreamRuv::CMediaFrame& in, StreamRuv::CMediaFrame& out, const unsigned char* key,
                      int workMode) override
    {
        return StreamRuv::CAESEncrypt::aesDecodeQXFrame(in, out, key, StreamRuv::CAESEncrypt::workMode(workMode));
    }
    int decodeQXFrame(const StreamRuv::CMediaFrame& in, StreamRuv::CMediaFrame& out,
                      const StreamRuv::NRQEncryptConfig& config) override
    {
        return StreamRuv::CAESEncrypt::aesDecodeQXFrame(in, out, config);
    }
};

} // namespace StreamApp
} // namespace Velkor
