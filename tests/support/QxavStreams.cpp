/*
 * Turns the frames of a media file into QXAV byte streams in memory, by two separate routes that
 * share only the parsing pass. Rewrite feeds every parsed frame to the stream package's writer and
 * gathers what its callback delivers. Protect keeps the video frames alone, enciphers part of each
 * body and assembles the frames by hand with the test builder, so it chooses each head itself.
 */
#include "QxavStreams.h"

#include <algorithm>

#include "MediaFixture.h"
#include "QxavBuilder.h"
#include "StreamPackage/StreamPackageApi.h"

namespace QxavStreams {

Bytes Rewrite(const std::string& sourcePath)
{
    std::vector<ParserTest::PulledFrame> frames = ParserTest::StreamPass(12, ParserTest::ReadAll(sourcePath), 65536);
    Bytes out;
    SGCreateParam param = {};
    param.pUserData = &out;
    // May run during any writer call, so `out` has to outlive the handle; each chunk is copied at
    // once and appended in the order it arrives.
    param.pfnDataCallback = [](SGOutputData* chunk, void* user) {
        auto* bytes = static_cast<Bytes*>(user);
        bytes->insert(bytes->end(), chunk->pData, chunk->pData + chunk->nDataLen);
    };
    void* writer = SG_CreateHandle(3, &param);
    SG_CreateHeader(writer, nullptr);
    for (ParserTest::PulledFrame& f : frames) {
        SGFrameInfo info = {};
        info.dwSize = sizeof(info);
        info.pData = f.body.data();
        info.nDataLen = static_cast<uint32_t>(f.body.size());
        info.nFrameType = static_cast<uint32_t>(f.info.frameType);
        info.nFrameSubType = static_cast<uint32_t>(f.info.frameSubType);
        // Video is labelled 2 whatever the parser reported; other frames keep their own encode
        // type.
        info.nEncodeType = f.info.frameType == 1 ? 2 : static_cast<uint32_t>(f.info.encodeType);
        info.nTimeStamp = static_cast<uint32_t>(f.info.timeStamp);
        // A fixed date instead of the clock: two tests that make the same
        // fixture at once write the same bytes.
        info.nUtcTime = 1700000000u + info.nTimeStamp / 1000;
        info.nWidth = static_cast<uint32_t>(f.info.width);
        info.nHeight = static_cast<uint32_t>(f.info.height);
        info.nFrameRate = 25;
        info.nSampleRate = static_cast<uint32_t>(f.info.samplesPerSec);
        info.nBitsPerSample = 16;
        info.nChannels = static_cast<uint32_t>(f.info.channels);
        SG_InputFrame(writer, &info);
    }
    SG_DestroyHandle(writer);
    return out;
}

Bytes Protect(const std::string& sourcePath, const Bytes& key, uint32_t check, uint8_t check1, uint8_t check2)
{
    const std::vector<ParserTest::PulledFrame> video =
        ParserTest::OfFrameType(ParserTest::StreamPass(12, ParserTest::ReadAll(sourcePath), 65536), 1);
    // ECB enciphers block by block: every frame's range in one openssl call.
    const size_t skip = 64;
    Bytes plain;
    std::vector<size_t> lengths;
    for (const ParserTest::PulledFrame& f : video) {
        // Whole 16-byte blocks only: a 100-byte body gives (100 - 64) / 16 * 16 = 32, so bytes 64
        // to 95 are enciphered and the last 4 stay clear.
        lengths.push_back(f.body.size() > skip ? (f.body.size() - skip) / 16 * 16 : 0);
        plain.insert(plain.end(), f.body.begin() + skip, f.body.begin() + long(skip + lengths.back()));
    }
    const Bytes cipher = ParserTest::OpensslEncrypt(key, plain);
    // The ranges are cut back out of `cipher` by their plain lengths, so output of another size,
    // padded for instance, would not line up.
    if (video.empty() || cipher.size() != plain.size())
        return {};
    Bytes stream;
    size_t at = 0;
    for (size_t i = 0; i < video.size(); ++i) {
        const ParserTest::PulledFrame& f = video[i];
        const bool keyFrame = f.info.frameSubType == 0;
        ParserTest::QxavFrame frame;
        frame.type = keyFrame ? 0xFD : 0xFC;
        frame.seq = static_cast<uint32_t>(i + 1);
        // Spaced 40 apart regardless of the source's times, and wraps at 16 bits: frame 1638 gets
        // 65520, frame 1639 gets 24.
        frame.timeStamp = static_cast<uint16_t>(i * 40);
        frame.body = f.body;
        std::copy(cipher.begin() + long(at), cipher.begin() + long(at + lengths[i]), frame.body.begin() + long(skip));
        at += lengths[i];
        // Only key frames carry the size and video heads. The check value is split, low half
        // before the two check bytes and high half after: 0x11223344 gives 44 33, check1, check2,
        // 22 11.
        frame.heads = ParserTest::Concat(
            {keyFrame ? ParserTest::Concat({ParserTest::HeadSize(2, uint16_t(f.info.width), uint16_t(f.info.height)),
                                            ParserTest::HeadVideo(2, 25)})
                      : Bytes(),
             ParserTest::HeadCipher(0, uint16_t(skip), uint32_t(lengths[i])),
             ParserTest::Head({0xB3, 8, uint8_t(check), uint8_t(check >> 8), check1, check2, uint8_t(check >> 16),
                               uint8_t(check >> 24)})});
        const Bytes built = ParserTest::BuildFrame(frame);
        stream.insert(stream.end(), built.begin(), built.end());
    }
    return stream;
}

} // namespace QxavStreams
