// SVAC streams of the test encoder played through a port: raw and in QXAV
// frames (encode type 11), the decode callback's pictures against the
// decoder's own pictures, the display height of 1088-row streams, an
// encrypted stream with its key, and the SEI time in the decode-info callback.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <unistd.h>

#include "PlayTestSupport.h"
#include "QxavBuilder.h"
#include "SvacEncoder.h"
#include "decoders/SvacDec.h"
#include "play/PlaySettingsApi.h"

using namespace playtest;
using namespace svactest;

namespace {

// A stream cut into pictures (the first carrying the parameter sets) with
// the digests of the pictures the decoder itself gives for it, as 8-bit I420.
struct CodedStream {
    std::vector<std::vector<uint8_t>> pictures;
    // Stays empty until DecoderDigests runs, which also sets the size from the last picture it
    // gets.
    std::vector<std::string> md5;
    int width = 0, height = 0;

    std::vector<uint8_t> bytes() const
    {
        std::vector<uint8_t> all;
        for (const auto& p : pictures) all.insert(all.end(), p.begin(), p.end());
        return all;
    }
};

// Hashes the visible samples only, leaving out the stride's padding, with both chroma planes at
// half size each way. A 96x64 picture gives 6144 + 2 * 1536 = 9216 bytes. It copies one byte per
// sample, so the picture must be 8-bit 4:2:0.
std::string I420Md5(const SvacPicture& p)
{
    std::vector<uint8_t> out;
    for (int plane = 0; plane < 3; ++plane) {
        const int w = plane ? p.width / 2 : p.width, h = plane ? p.height / 2 : p.height;
        for (int y = 0; y < h; ++y)
            out.insert(out.end(), p.plane[plane] + ptrdiff_t(y) * p.stride[plane],
                       p.plane[plane] + ptrdiff_t(y) * p.stride[plane] + w);
    }
    return Md5Hex(out.data(), out.size());
}

// Decodes the pictures with the decoder's own functions.
void DecoderDigests(CodedStream& s, const std::vector<uint8_t>& key = {})
{
    QX_SVAC_Dec_Init(QX_SVAC_Dec_GetCPUCaps());
    void* d = QX_SVAC_Dec_Open();
    // The key has to be in place before the first unit is decoded.
    if (!key.empty()) QX_SVAC_Set_Key(d, key.data(), unsigned(key.size()));
    static SvacExtInfo ext;
    for (const auto& units : s.pictures) {
        // One call may take only part of the buffer, such as a parameter set ahead of the slice.
        // The return value is the number of bytes taken and moves the start of the next call; zero
        // or an error gives up the rest of this picture's units.
        for (size_t at = 0; at < units.size();) {
            SvacInputUnit in{units.data() + at, int32_t(units.size() - at), 3};
            SvacPicture pic{};
            const int r = QX_SVAC_Dec_Decode(d, &in, &pic, &ext);
            // Looked at before the return value, so a picture delivered along with a result of
            // zero or less still counts.
            if (pic.got_picture) {
                s.md5.push_back(I420Md5(pic));
                s.width = pic.width;
                s.height = pic.height;
            }
            if (r <= 0) break;
            at += size_t(r);
        }
    }
    QX_SVAC_Dec_Close(d);
}

// An I picture and P pictures of consecutive frame numbers: shown in decoding order.
CodedStream MakeStream(
    const EncoderConfig& c, int count,
    const std::function<std::vector<uint8_t>(SvacEncoder&, const std::vector<uint8_t>&)>& wrap = nullptr)
{
    SvacEncoder enc(c);
    CodedStream s;
    for (int i = 0; i < count; ++i) {
        Picture src(16 * c.mb_width, 16 * c.mb_height, c.chroma_format, c.depth);
        // The gradient moves with the picture number, so the sources differ and a lost or swapped
        // picture shows in the digests. Sample (10, 5) of picture 2 is 30 + 10 + 18 = 58; sums
        // above 255 wrap.
        for (int y = 0; y < src.height; ++y)
            for (int x = 0; x < src.width; ++x) src.set(0, x, y, (x * 3 + y * 2 + 9 * i) & 255);
        // The planes keep to separate ranges, 110 to 141 and 160 to 191, so exchanged chroma
        // planes would change the digest.
        for (int p = 1; p < src.planes(); ++p)
            for (int y = 0; y < src.plane_height(p); ++y)
                for (int x = 0; x < src.plane_width(p); ++x) src.set(p, x, y, 60 + p * 50 + ((x + y + i) & 31));
        const PictureType type = i == 0 ? kPictureI : kPictureP;
        auto unit =
            enc.encode(src, type, i, cycling_planner(type, i, c.cabac, c.mb_width, c.mb_height, c.chroma_format));
        // Runs before the headers are put in front, so the parameter sets stay as the encoder
        // wrote them and come ahead of whatever the wrapper adds.
        if (wrap) unit = wrap(enc, unit);
        if (i == 0) unit = concat({enc.headers(), unit});
        s.pictures.push_back(unit);
    }
    return s;
}

// A port set up for one run: Play closes the stream at its end and waits for a file end count of
// exactly one. The callbacks keep the address of received, so a Port must stay where it was built.
struct Port {
    TakenPort taken;
    Received received;
    Port(const std::vector<uint8_t>& key = {})
    {
        if (taken.p < 0) {
            ADD_FAILURE() << "no free port";
        }
        EXPECT_EQ(PLAY_SetStreamOpenMode(taken.p, 1), 1);
        EXPECT_EQ(PLAY_OpenStream(taken.p, nullptr, 0, 4 * 1024 * 1024), 1);
        if (!key.empty()) {
            EXPECT_EQ(PLAY_SetDecodeKey(taken.p, key.data(), int(key.size())), 1);
        }
        // Registered before Play starts the port, so the first picture cannot be missed.
        EXPECT_EQ(PLAY_SetDecCallBackEx(taken.p, &OnDecode, &received), 1);
        EXPECT_EQ(PLAY_SetFileEndCallBack(taken.p, &OnFileEnd, &received), 1);
    }
    // Pushes everything, flushes and waits for the end; the pictures' digests.
    std::vector<std::string> Play(const std::vector<uint8_t>& bytes)
    {
        EXPECT_EQ(PLAY_Play(taken.p, nullptr), 1);
        // Pieces of 4096 bytes take no account of picture or frame borders, so the port has to
        // join them again.
        EXPECT_TRUE(PushAll(taken.p, bytes, 4096));
        EXPECT_EQ(PLAY_Flush(taken.p), 1);
        // The flush comes after the last push, and the file end shows that the buffered pictures
        // have been through the callback; stopping earlier could lose the last ones.
        EXPECT_TRUE(received.WaitFor([](Received& r) { return r.fileEnds == 1; }, 60));
        PLAY_Stop(taken.p);
        PLAY_CloseStream(taken.p);
        std::lock_guard<std::mutex> guard(received.lock);
        return received.pictureMd5;
    }
};

// 6 by 4 macroblocks are 96x64 samples, the size the tests pass to Qxav for this configuration.
EncoderConfig SmallConfig()
{
    EncoderConfig c;
    c.mb_width = 6;
    c.mb_height = 4;
    c.qp = 24;
    return c;
}

TEST(SvacPlay, RawStreamPlaysEveryPictureOfTheDecoder)
{
    CodedStream s = MakeStream(SmallConfig(), 6);
    DecoderDigests(s);
    ASSERT_EQ(s.md5.size(), 6u);
    Port port;
    // Comparing whole lists checks the number and the order of the pictures as well as their
    // samples.
    EXPECT_EQ(port.Play(s.bytes()), s.md5);
}

// The pictures as QXAV frames of encode type 11 (the raw stream parser
// decides on streams of several pictures only).
std::vector<uint8_t> Qxav(const CodedStream& s, int width, int height)
{
    std::vector<uint8_t> file;
    for (size_t i = 0; i < s.pictures.size(); ++i) {
        ParserTest::QxavFrame f;
        f.type = i == 0 ? 0xFD : 0xFC;
        f.seq = uint32_t(i + 1);
        // The 16-bit stamp wraps from picture 1639 on (1639 * 40 = 65560); the streams here have
        // at most six.
        f.timeStamp = uint16_t(i * 40);
        f.packedTime = ParserTest::PackTime(2024, 3, 1, 12, 0, 0);
        // Interlace code 1: progressive pictures (code 2 marks fields stacked
        // one above the other, which the engine weaves).
        if (i == 0)
            f.heads = ParserTest::Concat(
                {ParserTest::HeadSize(1, uint16_t(width), uint16_t(height)), ParserTest::HeadVideo(11, 25)});
        f.body = s.pictures[i];
        const auto frame = ParserTest::BuildFrame(f);
        file.insert(file.end(), frame.begin(), frame.end());
    }
    return file;
}

TEST(SvacPlay, QxavFramesOfEncodeTypeElevenPlay)
{
    CodedStream s = MakeStream(SmallConfig(), 6);
    DecoderDigests(s);
    Port port;
    EXPECT_EQ(port.Play(Qxav(s, 96, 64)), s.md5);
}

TEST(SvacPlay, RowsAddedForMacroblocksAreNotShown)
{
    EncoderConfig c;
    c.mb_width = 120;
    c.mb_height = 68;
    c.cabac = false;  // prediction only: a large picture stays quick
    c.loop_filter = false;
    CodedStream s = MakeStream(c, 2);
    DecoderDigests(s);
    ASSERT_EQ(s.md5.size(), 2u);
    EXPECT_EQ(s.width, 1920);
    // 68 macroblock rows make 1088 sample rows, of which the decoder reports 1080. I420Md5 hashes
    // just those, so equal digests mean that the port leaves out the other eight too.
    EXPECT_EQ(s.height, 1080);
    Port port;
    EXPECT_EQ(port.Play(Qxav(s, 1920, 1080)), s.md5);
    std::lock_guard<std::mutex> guard(port.received.lock);
    EXPECT_EQ(port.received.widths, (std::vector<int>{1920, 1920}));
}

// Encrypts through the openssl command line and two temporary files, whose names hold the process
// id so that parallel test runs do not collide. Without padding the output is as long as the
// input, which must be a multiple of 16 bytes or the command fails.
std::vector<uint8_t> AesEcb(const std::vector<uint8_t>& key, const std::vector<uint8_t>& data)
{
    const std::string base = std::string(testing::TempDir()) + "svacplay_" + std::to_string(getpid());
    // The temporary stream is closed at the end of this statement, so the data is on file before
    // openssl reads it.
    std::ofstream(base + ".in", std::ios::binary)
        .write(reinterpret_cast<const char*>(data.data()), std::streamsize(data.size()));
    std::string hex;
    for (uint8_t b : key) {
        char two[3];
        std::snprintf(two, sizeof two, "%02x", b);
        hex += two;
    }
    const std::string command =
        "openssl enc -aes-128-ecb -nopad -K " + hex + " -in " + base + ".in -out " + base + ".out";
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
    std::ifstream in(base + ".out", std::ios::binary);
    std::vector<uint8_t> out((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::remove((base + ".in").c_str());
    std::remove((base + ".out").c_str());
    return out;
}

TEST(SvacPlay, EncryptedStreamPlaysWithItsKey)
{
    const std::vector<uint8_t> key = {0x10, 0x32, 0x54, 0x76, 0x98, 0xBA, 0xDC, 0xFE, 1, 2, 3, 4, 5, 6, 7, 8};
    EncoderConfig c = SmallConfig();
    c.whole_blocks = true;
    SecurityParameterSet set;
    set.encryption = 1;
    set.encryption_type = 2;  // AES
    CodedStream s = MakeStream(c, 4, [&](SvacEncoder& enc, const std::vector<uint8_t>&) {
        // Takes the encoder's last payload instead of the finished unit, because the encryption
        // has to happen before nal() wraps the bytes. A security parameter set goes ahead of each
        // slice.
        const auto sealed = AesEcb(key, enc.last_payload());
        EXPECT_EQ(sealed.size(), enc.last_payload().size());
        return concat({nal(kSecurity, security_parameter_set(set)), nal(enc.last_unit_type(), sealed, true)});
    });
    DecoderDigests(s, key);
    ASSERT_EQ(s.md5.size(), 4u);
    Port port(key);
    EXPECT_EQ(port.Play(Qxav(s, 96, 64)), s.md5);
    // Without the key no picture may come out, yet Play still expects the file end to arrive.
    Port keyless;
    EXPECT_TRUE(keyless.Play(Qxav(s, 96, 64)).empty());
}

struct TimeSeen {
    std::mutex lock;
    std::vector<SvacExtInfo> infos;
    std::vector<int> types;
};

void OnDecInfo(int, DEC_EXT_INFO_DATA* info, void* user, int)
{
    auto* seen = static_cast<TimeSeen*>(user);
    std::lock_guard<std::mutex> guard(seen->lock);
    SvacExtInfo copy{};
    // A block of another length is not copied. The zeroed entry is stored all the same, so the
    // test fails on its fields rather than on an empty list.
    if (info->nInfoLength == int(sizeof copy)) std::memcpy(&copy, info->pInfoData, sizeof copy);
    seen->infos.push_back(copy);
    seen->types.push_back(info->nInfoType);
}

TEST(SvacPlay, SeiTimeReachesTheDecodeInfoCallback)
{
    SeiTime t;
    t.hour = 13;
    t.minute = 45;
    t.second = 7;
    t.fraction = 1234;
    t.has_date = true;
    // The stream holds two digits of the year; the callback is expected to report 2026.
    t.year = 26;
    t.month = 12;
    t.day = 17;
    BitWriter w;
    sei_time(w, t);
    w.trailing();
    const auto sei = nal(kSei, w.bytes());
    CodedStream s = MakeStream(SmallConfig(), 2, [&](SvacEncoder&, const std::vector<uint8_t>& unit) {
        return concat({sei, unit});
    });
    // Declared before the port so that it outlives it, as the callback writes through its address.
    TimeSeen seen;
    Port port;
    ASSERT_EQ(PLAY_SetDecInfoCallBack(port.taken.p, &OnDecInfo, &seen), 1);
    EXPECT_EQ(port.Play(Qxav(s, 96, 64)).size(), 2u);
    std::lock_guard<std::mutex> guard(seen.lock);
    ASSERT_FALSE(seen.infos.empty());
    const SvacExtInfo& info = seen.infos.front();
    EXPECT_EQ(info.flags & SVAC_EXT_TIME, SVAC_EXT_TIME);
    EXPECT_EQ(info.year, 2026);
    EXPECT_EQ(info.month, 12);
    EXPECT_EQ(info.day, 17);
    EXPECT_EQ(info.hour, 13);
    EXPECT_EQ(info.minute, 45);
    EXPECT_EQ(info.second, 7);
    EXPECT_EQ(info.fraction, 1234);
    // The same number that Qxav puts in the video head as the encode type.
    EXPECT_EQ(seen.types.front(), 11);
}

}  // namespace
