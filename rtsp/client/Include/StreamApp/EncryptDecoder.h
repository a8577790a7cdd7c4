#pragma once
// QXAV frame decryption offered to the server's encryption creator; frames
// without encryption are copied unchanged. Stateless.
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
