// QXAV frames built here, read back by the stream parser; frame encryption
// checked against openssl; the format's checksums.

#include "SessionFixtures.h"
#include "StreamParser/StreamParserApi.h"
#include "StreamRuv/AESEncrypt.h"
#include "StreamRuv/DataVerify.h"
#include "StreamRuv/QXFrame.h"
#include "StreamRuv/QxframeModify.h"

#include <cstring>
#include <gtest/gtest.h>

using namespace Velkor::StreamRuv;
using MediaTools::Bytes;

namespace {

const unsigned char kAesKey[16] = {0x2b, 0x7e, 0x15, 0x16, 0x28, 0xae, 0xd2, 0xa6,
                                0xab, 0xf7, 0x15, 0x88, 0x09, 0xcf, 0x4f, 0x3c};

Bytes Pattern(size_t n, int seed)
{
    Bytes b(n);
    for (size_t i = 0; i < n; ++i)
        b[i] = uint8_t(i * 7 + seed * 13 + (i >> 8));
    return b;
}

struct Built {
    Bytes frame;
    int headerLen;
};

Built Build(unsigned char type, const Bytes& payload, unsigned short w = 320, unsigned short h = 240, int optimize = 0)
{
    CQXFrame qx;
    qx.SetFrameType(type);
    qx.SetChannelID(1);
    qx.SetFrameSeq(7);
    qx.SetFramePts(1234);
    qx.SetFrameUtc(1600000000ULL);
    qx.SetFrameCodec(2);
    qx.SetFrameRes(w, h);
    qx.SetFrameRate(25);
    qx.SetQXType(type == 'A' ? 14 : 2);
    qx.SetAudioParams(9, 16);
    qx.SetAudioChannel(1, 0);
    qx.setOptimizingFlag(optimize);
    Built b;
    const int total = qx.SetLength(int(payload.size()), b.headerLen);
    b.frame.assign(size_t(total), 0);
    std::memcpy(b.frame.data() + b.headerLen, payload.data(), payload.size());
    EXPECT_EQ(qx.Make(b.frame.data(), total), b.headerLen);
    return b;
}

CMediaFrame ToFrame(const Bytes& bytes, int type)
{
    CMediaFrame f(unsigned(bytes.size()), CMediaFrame::memPacket);
    f.putBuffer(const_cast<unsigned char*>(bytes.data()), unsigned(bytes.size()));
    f.setType(type);
    f.setPts(99);
    return f;
}

Bytes ToBytes(const CMediaFrame& f) { return Bytes(f.getBuffer(), f.getBuffer() + f.size()); }

struct Parsed {
    unsigned status;
    Bytes body;
};

std::vector<Parsed> ParseWithStreamParser(Bytes stream)
{
    std::vector<Parsed> out;
    const intptr_t h = SP_CreateStreamParser(0x100000);
    if (h == 0)
        return out;
    SP_ParseData(h, stream.data(), int(stream.size()));
    SP_FRAME_INFO info;
    while (std::memset(&info, 0, sizeof(info)), SP_GetOneFrame(h, &info) == 0)
        out.push_back({info.frameStatus, Bytes(info.frameBody, info.frameBody + info.frameBodyLen)});
    SP_Destroy(h);
    return out;
}

Bytes OpensslEcb(const Bytes& plain)
{
    const std::string dir = SessionTest::Dir();
    const std::string in = dir + "/aes_in_" + std::to_string(::getpid()), out = in + ".enc";
    MediaTools::WriteFile(in, plain.data(), plain.size());
    char key[33];
    for (int i = 0; i < 16; ++i)
        std::snprintf(key + 2 * i, 3, "%02x", kAesKey[i]);
    const std::string command = "openssl enc -aes-128-ecb -nopad -K " + std::string(key) + " -in " +
                                MediaTools::Quote(in) + " -out " + MediaTools::Quote(out);
    Bytes result;
    if (std::system(command.c_str()) == 0)
        result = MediaTools::ReadFile(out);
    ::unlink(in.c_str());
    ::unlink(out.c_str());
    return result;
}

TEST(QXFrame, HeaderLengthsFollowTheRecords)
{
    struct Case {
        unsigned char type;
        unsigned short w, h;
        int optimize;
        int header;
    } cases[] = {
        {'I', 1920, 1080, 1, 32}, {'I', 1920, 1080, 0, 40}, {'I', 2560, 1440, 1, 36}, {'I', 2560, 1440, 0, 44},
        {'A', 0, 0, 1, 32},       {'A', 0, 0, 0, 40},       {'P', 1920, 1080, 0, 32}, {'W', 0, 0, 1, 24},
    };
    for (const Case& c : cases) {
        const Built b = Build(c.type, Pattern(100, 1), c.w, c.h, c.optimize);
        EXPECT_EQ(b.headerLen, c.header) << c.type << " " << c.w;
        EXPECT_EQ(b.frame.size(), size_t(c.header + 100 + 8));
        EXPECT_EQ(b.frame[23], xor_verify(reinterpret_cast<const char*>(b.frame.data()), 23));
        EXPECT_EQ(std::memcmp(b.frame.data() + b.frame.size() - 8, "qxav", 4), 0);
    }
    CQXFrame q;
    q.SetFrameUtc(1600000000ULL);
    unsigned long long back = 0;
    q.GetFrameUtc(back);
    EXPECT_EQ(back, 1600000000ULL);
}

TEST(QXFrame, StreamParserReadsOurFramesWithStatusZero)
{
    const Bytes video = Pattern(3000, 2), pvideo = Pattern(800, 3), audio = Pattern(200, 4);
    Bytes stream;
    for (const Built& b : {Build('I', video), Build('P', pvideo), Build('A', audio), Build('I', video, 2560, 1440)})
        stream.insert(stream.end(), b.frame.begin(), b.frame.end());
    const std::vector<Parsed> frames = ParseWithStreamParser(stream);
    ASSERT_EQ(frames.size(), 4u);
    const Bytes* bodies[] = {&video, &pvideo, &audio, &video};
    for (size_t i = 0; i < frames.size(); ++i) {
        EXPECT_EQ(frames[i].status, 0u) << i;
        EXPECT_EQ(frames[i].body, *bodies[i]) << i;
    }
}

TEST(QXFrame, ChecksumsAndExtensionWalk)
{
    const char ff02[] = {char(0xFF), 0x02};
    EXPECT_EQ(xor_verify(ff02, 2), 1);
    const unsigned char five[] = {1, 0, 0, 0, 2};
    EXPECT_EQ(sum_32_verify(reinterpret_cast<const int*>(five), 5), 3u);
    EXPECT_EQ(crc32(reinterpret_cast<const unsigned char*>("123456789"), 9), 0xCBF43926u);
    EXPECT_EQ(_velkor_sp_data_verify.crc32(nullptr, 0), 0u);
    const unsigned char ext[] = {0x81, 0, 0, 0, 0x77, 0, 0, 0, 0x88, 0, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(CAESEncrypt::FindExtFlagLocate(ext, 16, 0x88), -1);
    EXPECT_EQ(CAESEncrypt::FindExtFlagLocate(ext + 8, 8, 0x88), 0);
}

TEST(QXFrame, OsdRoomIsReservedOnceInKeyFrames)
{
    CQxframeModify* modify = CQxframeModify::instance();
    modify->resetForTest();
    initQxframeModifyComponent();
    EXPECT_FALSE(modify->setOsdConfig(201));
    ASSERT_TRUE(modify->setOsdConfig(10));
    unsigned char len = 0;
    modify->getOsdConfig(len);
    EXPECT_EQ(len, 16);
    EXPECT_FALSE(modify->setOsdConfig(10));
    const Built key = Build('I', Pattern(64, 5), 320, 240, 1);
    EXPECT_EQ(key.headerLen, 32 + 16);
    EXPECT_EQ(key.frame[32], 0xB1);
    EXPECT_EQ(Build('P', Pattern(64, 5), 320, 240, 1).headerLen, 24);
    modify->resetForTest();
}

TEST(FrameEncryption, FirstSchemeMatchesOpensslAndRoundTrips)
{
    const Built key = Build('I', Pattern(100 - 8, 6), 320, 240, 1);  // body with trailer: 100 bytes
    const CMediaFrame in = ToFrame(key.frame, 'I');
    CMediaFrame out;
    ASSERT_EQ(CAESEncrypt::aesEncodeQXFrame(in, out, kAesKey, CAESEncrypt::keyFramesOnly), 0);
    const Bytes enc = ToBytes(out);
    ASSERT_EQ(enc.size(), size_t(key.headerLen + 112));
    EXPECT_TRUE(std::equal(key.frame.begin(), key.frame.begin() + key.headerLen, enc.begin()));
    Bytes plain(key.frame.begin() + key.headerLen, key.frame.end());
    plain.resize(112, 0);
    const Bytes reference = OpensslEcb(plain);
    ASSERT_EQ(reference.size(), 112u) << "openssl enc failed";
    EXPECT_TRUE(std::equal(reference.begin(), reference.end(), enc.begin() + key.headerLen));
    EXPECT_EQ(out.getPts(), 99u);

    CMediaFrame back;
    ASSERT_EQ(CAESEncrypt::aesDecodeQXFrame(out, back, kAesKey, CAESEncrypt::keyFramesOnly), 0);
    EXPECT_EQ(ToBytes(back), key.frame);

    const Built p = Build('P', Pattern(50, 7));
    CMediaFrame pOut;
    ASSERT_EQ(CAESEncrypt::aesEncodeQXFrame(ToFrame(p.frame, 'P'), pOut, kAesKey, CAESEncrypt::keyFramesOnly), 0);
    EXPECT_EQ(ToBytes(pOut), p.frame);

    Bytes truncated = enc;
    truncated.resize(truncated.size() - 16);
    CMediaFrame bad;
    EXPECT_EQ(CAESEncrypt::aesDecodeQXFrame(ToFrame(truncated, 'I'), bad, kAesKey, CAESEncrypt::keyFramesOnly), -1);
    EXPECT_FALSE(bad.valid());
}

TEST(FrameEncryption, SecondSchemeEncryptsTheAnnouncedRegion)
{
    const Bytes payload = Pattern(300, 8);
    const Built key = Build('I', payload);
    NRQEncryptConfig cfg;
    cfg.scheme = 1;
    cfg.level = 1;
    cfg.offset = 4;
    cfg.length = 20;
    std::memcpy(cfg.key, kAesKey, 16);
    CMediaFrame out;
    ASSERT_EQ(CAESEncrypt::aesEncodeQXFrame(ToFrame(key.frame, 'I'), out, cfg), 0);
    const Bytes enc = ToBytes(out);
    ASSERT_EQ(enc.size(), key.frame.size() + 8);
    const unsigned char* record = enc.data() + key.headerLen;
    EXPECT_EQ(record[0], 0x95);
    EXPECT_EQ(record[2] | record[3] << 8, 4);
    EXPECT_EQ(record[4] | record[5] << 8, 16);
    const int newHeader = key.headerLen + 8;
    const Bytes reference = OpensslEcb(Bytes(payload.begin() + 4, payload.begin() + 20));
    ASSERT_EQ(reference.size(), 16u);
    EXPECT_TRUE(std::equal(reference.begin(), reference.end(), enc.begin() + newHeader + 4));
    EXPECT_TRUE(std::equal(payload.begin() + 20, payload.end(), enc.begin() + newHeader + 20));

    CMediaFrame back;
    ASSERT_EQ(CAESEncrypt::aesDecodeQXFrame(out, back, cfg), 0);
    EXPECT_EQ(ToBytes(back), key.frame);
    const std::vector<Parsed> parsed = ParseWithStreamParser(ToBytes(back));
    ASSERT_EQ(parsed.size(), 1u);
    EXPECT_EQ(parsed[0].status, 0u);

    // A level this library does not know refuses the frame instead of sending it in the clear.
    cfg.level = 4;
    CMediaFrame refused;
    EXPECT_EQ(CAESEncrypt::aesEncodeQXFrame(ToFrame(key.frame, 'I'), refused, cfg), -1);
    EXPECT_FALSE(refused.valid());
}

} // namespace
