// The key-management adapter over the stand-in library libqxkmc.so (real SM4
// through libcrypto): binding, the type-4 hook's functions, the set-up through
// the exported function, and encrypted QXAV frames played end to end.
#include "../video/VideoTestSupport.h"
#include "PlayTestSupport.h"
#include "ProtectionTestSupport.h"
#include "QxavBuilder.h"
#include "play/KtKMCAdapater.h"
#include "play/PlayApi.h"
#include "play/ThirdDecrypt.h"

using namespace protectiontest;
using qxplay::C3rdDecryptBase;
using qxplay::CKtKMCAdapater;

namespace {

const Bytes kKey = {0x01, 0x23, 0x45, 0x67, 0x89, 0xab, 0xcd, 0xef, 0xfe, 0xdc, 0xba, 0x98, 0x76, 0x54, 0x32, 0x10};
const Bytes kIv = {0xa0, 0xa1, 0xa2, 0xa3, 0xa4, 0xa5, 0xa6, 0xa7, 0xa8, 0xa9, 0xaa, 0xab, 0xac, 0xad, 0xae, 0xaf};

TEST(KmcAdapter, InitialRefusesMissingAndOverlongTexts)
{
    const std::string longest(63, 'a');
    const std::string tooLong(64, 'a');
    struct Case {
        const char* address;
        const char* mac;
        int expected;
    };
    const Case cases[] = {
        {nullptr, "00:11:22:33:44:55", 0},
        {"10.1.2.3", nullptr, 0},
        {tooLong.c_str(), "00:11:22:33:44:55", 0},
        {"10.1.2.3", tooLong.c_str(), 0},
        {longest.c_str(), longest.c_str(), 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CKtKMCAdapater::Initial(c.address, 7000, c.mac), c.expected)
            << (c.address ? std::strlen(c.address) : 0) << " " << (c.mac ? std::strlen(c.mac) : 0);
    EXPECT_EQ(PLAY_InitThirdPartyLibrary(-1, "10.1.2.3", 7000, "mac"), 0);
    EXPECT_EQ(PLAY_InitThirdPartyLibrary(512, "10.1.2.3", 7000, "mac"), 0);
}

TEST(KmcAdapter, HookFunctionsDecryptRealSm4AndKeepTrackOfPipes)
{
    LogLines log;
    ASSERT_EQ(CKtKMCAdapater::Initial("10.1.2.3", 7000, "00:11:22:33:44:55"), 1);
    FakeKmcSetKey(kKey, kIv);
    ASSERT_EQ(CKtKMCAdapater::Init(), 1);

    void* pipe = CKtKMCAdapater::Open();
    ASSERT_NE(pipe, nullptr);
    EXPECT_TRUE(LogLines::Contains("CKtKMCAdapater Open handle:"));

    const Bytes plain = ParserTest::Pattern(1000, 7);
    const Bytes cipher = OpensslSm4CbcEncrypt(kKey, kIv, plain);
    ASSERT_EQ(cipher.size(), 1008u);  // padded to whole blocks
    Bytes out(2048, 0);
    unsigned int outLen = static_cast<unsigned int>(out.size());
    Bytes in = cipher;
    ASSERT_EQ(CKtKMCAdapater::Decrypt(pipe, in.data(), static_cast<unsigned int>(in.size()), out.data(), &outLen), 1);
    ASSERT_EQ(outLen, plain.size());
    EXPECT_EQ(Bytes(out.begin(), out.begin() + outLen), plain);

    // Cipher text cut inside a block: the library fails and says why.
    outLen = static_cast<unsigned int>(out.size());
    EXPECT_EQ(CKtKMCAdapater::Decrypt(pipe, in.data(), 1001, out.data(), &outLen), 0);
    EXPECT_EQ(outLen, 0u);
    EXPECT_TRUE(LogLines::Has("CKtKMCAdapater Decrypt Error. nRet:3, errString:bad cipher text"));
    // No pipe: nothing is touched.
    outLen = 77;
    EXPECT_EQ(CKtKMCAdapater::Decrypt(nullptr, in.data(), 16, out.data(), &outLen), 0);
    EXPECT_EQ(outLen, 77u);
    // The library is not told the room behind out: input larger than it is refused.
    outLen = 1007;
    EXPECT_EQ(CKtKMCAdapater::Decrypt(pipe, in.data(), 1008, out.data(), &outLen), 0);

    const FakeKmcRecord before = FakeKmcCalls();
    LogLines::Clear();
    EXPECT_EQ(CKtKMCAdapater::Close(pipe), 1);
    EXPECT_TRUE(LogLines::Has("CKtKMCAdapater Close. erase ok."));
    // A pipe never opened still goes to the library's close.
    int stranger = 0;
    LogLines::Clear();
    EXPECT_EQ(CKtKMCAdapater::Close(&stranger), 1);
    EXPECT_FALSE(LogLines::Has("CKtKMCAdapater Close. erase ok."));
    const FakeKmcRecord after = FakeKmcCalls();
    EXPECT_EQ(after.closeCalls - before.closeCalls, 2);
    EXPECT_EQ(after.lastClosedPipe, &stranger);
    EXPECT_EQ(CKtKMCAdapater::Close(nullptr), 1);
    EXPECT_EQ(FakeKmcCalls().closeCalls, after.closeCalls);

    EXPECT_EQ(CKtKMCAdapater::DeInit(), 1);
    EXPECT_EQ(FakeKmcCalls().uninitCalls - after.uninitCalls, 1);
}

// H.264 frames in QXAV whose key frames are SM4-encrypted (a stretch inside
// the body, so the bytes around it stay plain) must decode to the very
// pictures ffmpeg decodes from the plain stream.
TEST(KmcAdapter, EncryptedQxavFramesPlayAfterKeyManagementSetUp)
{
    const std::string path = videotest::MakeStream(
        "kmc_h264.264", "-f lavfi -i testsrc=size=352x288:rate=25 -t 1 -pix_fmt yuv420p -c:v libx264 -preset ultrafast "
                        "-g 10 -bf 0 -f h264");
    const Bytes es = videotest::ReadFile(path);
    const auto units = videotest::SplitAccessUnits(es, AV_CODEC_ID_H264);
    const std::vector<std::string> expected = videotest::FrameMd5(path);
    ASSERT_EQ(units.size(), expected.size());
    ASSERT_GE(units.size(), 20u);

    ParserTest::Bytes stream;
    for (size_t i = 0; i < units.size(); ++i) {
        ParserTest::QxavFrame f;
        const bool key = i % 10 == 0;
        f.type = key ? 0xFD : 0xFC;
        f.seq = static_cast<uint32_t>(i + 1);
        f.timeStamp = static_cast<uint16_t>(i * 40);
        f.packedTime = ParserTest::PackTime(2024, 3, 1, 12, 0, 0);
        f.body = units[i];
        if (key) {
            const size_t offset = 5, length = 301;
            ASSERT_GT(units[i].size(), offset + length);
            const Bytes cipher = OpensslSm4CbcEncrypt(
                kKey, kIv, Bytes(units[i].begin() + offset, units[i].begin() + offset + length));
            ASSERT_EQ(cipher.size(), 304u);
            f.body.assign(units[i].begin(), units[i].begin() + offset);
            f.body.insert(f.body.end(), cipher.begin(), cipher.end());
            f.body.insert(f.body.end(), units[i].begin() + offset + length, units[i].end());
            // Cipher code 3 is encryption type 4, the key-management hook's.
            f.heads = ParserTest::Concat({ParserTest::HeadSize(2, 352, 288), ParserTest::HeadVideo(2, 25),
                                          ParserTest::HeadCipher(3, offset, static_cast<uint32_t>(cipher.size()))});
        }
        const ParserTest::Bytes frame = ParserTest::BuildFrame(f);
        stream.insert(stream.end(), frame.begin(), frame.end());
    }

    LogLines log;
    unsigned int port = 0;
    ASSERT_EQ(PLAY_GetFreePort(&port), 1);
    const int p = static_cast<int>(port);
    ASSERT_EQ(PLAY_InitThirdPartyLibrary(p, "192.168.7.1", 9600, "00:11:22:33:44:55"), 1);
    EXPECT_TRUE(LogLines::Has("CKtKMCAdapater Initial Success. 192.168.7.1, 9600, 00:11:22:33:44:55"));
    FakeKmcSetKey(kKey, kIv);

    playtest::Received received;
    ASSERT_EQ(PLAY_SetStreamOpenMode(p, 1), 1);
    ASSERT_EQ(PLAY_OpenStream(p, nullptr, 0, 4 * 1024 * 1024), 1);
    ASSERT_EQ(PLAY_SetDecCallBackEx(p, &playtest::OnDecode, &received), 1);
    ASSERT_EQ(PLAY_SetFileEndCallBack(p, &playtest::OnFileEnd, &received), 1);
    ASSERT_EQ(PLAY_Play(p, nullptr), 1);
    ASSERT_TRUE(playtest::PushAll(p, stream, 1000));
    ASSERT_EQ(PLAY_Flush(p), 1);
    EXPECT_TRUE(received.WaitFor([](playtest::Received& r) { return r.fileEnds == 1; }, 60));
    {
        std::lock_guard<std::mutex> guard(received.lock);
        EXPECT_EQ(received.pictureMd5, expected);
    }
    EXPECT_TRUE(LogLines::Has("3rd Decrypt. nRet:1, nOutLen:301"));
    EXPECT_EQ(PLAY_Stop(p), 1);
    EXPECT_EQ(PLAY_CloseStream(p), 1);
    // The port's decryptor closed its pipe with the port.
    EXPECT_TRUE(LogLines::Has("CKtKMCAdapater Close. erase ok."));
}

// --- Tests that need a process of their own.

TEST(KmcAdapterOwnProcess, DISABLED_LastInitialReachesTheLibraryInit)
{
    LogLines log;
    EXPECT_EQ(CKtKMCAdapater::Initial("10.0.0.1", 9000, "aa:aa:aa:aa:aa:aa"), 1);
    EXPECT_EQ(CKtKMCAdapater::Initial("10.0.0.2", 0x12345, "bb:bb:bb:bb:bb:bb"), 1);
    EXPECT_TRUE(LogLines::Has("CKtKMCAdapater Initial Success. 10.0.0.2, 74565, bb:bb:bb:bb:bb:bb"));
    // One registration: type 4 is taken.
    ThirdDecryptHook other{CKtKMCAdapater::KMC_ENCRYPT_TYPE, nullptr, nullptr, nullptr, nullptr, nullptr};
    EXPECT_EQ(PLAY_Register3rdDecryptHook(&other), 0);

    FakeKmcSetKey(kKey, kIv);
    const Bytes plain = ParserTest::Pattern(40, 3);
    const Bytes cipher = OpensslSm4CbcEncrypt(kKey, kIv, plain);
    Bytes frame = cipher;
    unsigned int length = static_cast<unsigned int>(frame.size());
    {
        C3rdDecryptBase decryptor;
        ASSERT_EQ(decryptor.Decrypt(4, frame.data(), length, 0, length), 1);
    }
    EXPECT_EQ(Bytes(frame.begin(), frame.begin() + length), plain);
    const FakeKmcRecord calls = FakeKmcCalls();
    EXPECT_EQ(calls.initCalls, 1);
    EXPECT_STREQ(calls.address, "10.0.0.2");
    EXPECT_EQ(calls.port, 0x2345);  // the low 16 bits
    EXPECT_STREQ(calls.mac, "bb:bb:bb:bb:bb:bb");
    EXPECT_TRUE(LogLines::Has("CKtKMCAdapater Init. nRet:0, errString:ok"));
    FreshProcessDone();
}

TEST(KmcAdapter, LastInitialReachesTheLibraryInit)
{
    EXPECT_TRUE(RunInFreshProcess("KmcAdapterOwnProcess.DISABLED_LastInitialReachesTheLibraryInit"));
}

// Run where libqxkmc.so is missing or is not a key-management library.
TEST(KmcAdapterOwnProcess, DISABLED_WithoutUsableLibrary)
{
    LogLines log;
    const char* expectedLine = std::getenv("KMC_EXPECTED_LINE");
    ASSERT_NE(expectedLine, nullptr);
    EXPECT_EQ(CKtKMCAdapater::Initial("10.0.0.1", 9000, "aa:aa:aa:aa:aa:aa"), 0);
    EXPECT_TRUE(LogLines::Has(expectedLine)) << expectedLine;
    unsigned int port = 0;
    ASSERT_EQ(PLAY_GetFreePort(&port), 1);
    EXPECT_EQ(PLAY_InitThirdPartyLibrary(static_cast<int>(port), "10.0.0.1", 9000, "aa:aa:aa:aa:aa:aa"), 0);
    EXPECT_EQ(PLAY_ReleasePort(static_cast<int>(port)), 1);
    // Frames of type 4 then find no hook.
    LogLines::Clear();
    C3rdDecryptBase decryptor;
    Bytes frame(32, 1);
    unsigned int length = 32;
    EXPECT_EQ(decryptor.Decrypt(4, frame.data(), length, 0, 32), 0);
    EXPECT_TRUE(LogLines::Has("3rd Decrypt get type failed."));
    FreshProcessDone();
}

TEST(KmcAdapter, InitialFailsWhenTheLibraryIsMissingOrIncomplete)
{
    {
        TempFolder empty;
        ASSERT_FALSE(empty.Path().empty());
        EXPECT_TRUE(RunInFreshProcess("KmcAdapterOwnProcess.DISABLED_WithoutUsableLibrary", empty.Path(),
                                      {"KMC_EXPECTED_LINE=LoadKMCLibrary Failed."}));
    }
    {
        // A real shared library under the expected name, without the entries.
        TempFolder wrong;
        ASSERT_TRUE(wrong.Link("/lib/x86_64-linux-gnu/libz.so.1", CKtKMCAdapater::kLibraryName));
        EXPECT_TRUE(RunInFreshProcess("KmcAdapterOwnProcess.DISABLED_WithoutUsableLibrary", wrong.Path(),
                                      {"KMC_EXPECTED_LINE=LoadKMCLibrary Failed. Symbol is null."}));
    }
}

}  // namespace
