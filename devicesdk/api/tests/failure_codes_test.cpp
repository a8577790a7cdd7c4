// Failures of the codec, the web pass-through, the media-file searches and
// the disk control leave an SDK error code with the caller's thread, and a
// text or record is read only as far as the caller said it reaches. The
// buffers are exactly as long as declared, so a sanitizer build sees any
// byte read past them.
#include <cstring>
#include <memory>
#include <string>

#include "ApiTestSupport.h"
#include "ScriptedDevice.h"
#include "codec/ConfigCodec.h"

using apitest::hex;

namespace failurecodes {

const int kCodesWait = 1000;

struct CodesLogin {
    apitest::Session sdk;
    devsdktest::FakeDevice fake;
    const LLONG login = sdk.Login(fake);
    devsdktest::ScriptedDevice script{fake};
};

// `text` in a heap block of exactly its length, without a terminator.
std::unique_ptr<char[]> unterminated(const std::string& text)
{
    std::unique_ptr<char[]> block(new char[text.size()]);
    memcpy(block.get(), text.data(), text.size());
    return block;
}

} // namespace failurecodes

TEST(FailureCodes, CodecFailuresLeaveABadParameter)
{
    apitest::Session sdk;
    char text[] = "{}";
    char out[64] = {};
    unsigned int length = 0;
    g_Manager.SetLastError(0);
    EXPECT_FALSE(CLIENT_ParseData("NoSuchConfiguration", text, out, sizeof out, &length));
    EXPECT_EQ(hex(0x80000007), hex(CLIENT_GetLastError()));
    g_Manager.SetLastError(0);
    EXPECT_FALSE(CLIENT_ParseData("ChannelTitle", text, out, 0, &length));
    EXPECT_EQ(hex(0x80000007), hex(CLIENT_GetLastError()));
    g_Manager.SetLastError(0);
    EXPECT_FALSE(CLIENT_PacketData("NoSuchConfiguration", out, sizeof out, text, sizeof text));
    EXPECT_EQ(hex(0x80000007), hex(CLIENT_GetLastError()));
}

TEST(FailureCodes, WebRequestIsReadWithinItsLengthAndAReplyOfNoRoomIsTooSmall)
{
    failurecodes::CodesLogin d;
    ASSERT_NE(0, d.login);
    d.script.start();
    char reply[256] = {};
    // Cut by its length, the request is whole JSON and goes out; read on, it
    // would not parse.
    const std::string request = R"({"method":"devVideoInput.getCaps"})";
    auto block = failurecodes::unterminated(request + "}}");
    EXPECT_TRUE(CLIENT_TransmitInfoForWeb(d.login, block.get(), static_cast<unsigned int>(request.size()), reply,
                                          sizeof reply, nullptr, failurecodes::kCodesWait))
        << hex(CLIENT_GetLastError());
    EXPECT_FALSE(d.script.lastSent("devVideoInput.getCaps").empty());
    auto whole = failurecodes::unterminated(request);
    EXPECT_FALSE(CLIENT_TransmitInfoForWeb(d.login, whole.get(), static_cast<unsigned int>(request.size()), reply, 0,
                                           nullptr, failurecodes::kCodesWait));
    EXPECT_EQ(hex(0x80000016), hex(CLIENT_GetLastError()));
}

TEST(FailureCodes, MediaFileSearchesRefuseWithCodes)
{
    failurecodes::CodesLogin d;
    ASSERT_NE(0, d.login);
    d.script.answerJson("mediaFileFind.factory.create", R"({"result":5})");
    d.script.start();
    NET_IN_MEDIA_QUERY_FILE condition{};
    g_Manager.SetLastError(0);
    EXPECT_EQ(0, CLIENT_FindFileEx(d.login, 4, &condition, nullptr, failurecodes::kCodesWait));
    EXPECT_EQ(hex(0x80000007), hex(CLIENT_GetLastError())) << "a condition of size 0";
    // A page buffer that cannot hold the first record's size holds no page.
    const LLONG unknown = static_cast<LLONG>(0x7f00cafe0000LL);
    for (int length : {0, 1, -1}) {
        std::unique_ptr<char[]> page(new char[length > 0 ? length : 1]());
        g_Manager.SetLastError(0);
        EXPECT_EQ(-1, CLIENT_FindNextFileEx(unknown, 1, page.get(), length, nullptr, failurecodes::kCodesWait)) << length;
        EXPECT_EQ(hex(0x80000007), hex(CLIENT_GetLastError())) << length;
    }
    g_Manager.SetLastError(0);
    EXPECT_FALSE(CLIENT_FindCloseEx(unknown));
    EXPECT_EQ(hex(0x80000004), hex(CLIENT_GetLastError()));
}

TEST(FailureCodes, DiskControlsNeedTheOperationInTheirRecordAndPassErrorsOn)
{
    failurecodes::CodesLogin d;
    ASSERT_NE(0, d.login);
    d.script.start();
    for (uint32_t size : {0u, 4u, 8u, 11u}) {
        std::unique_ptr<char[]> record(new char[size < 4 ? 4 : size]());
        memcpy(record.get(), &size, sizeof size);
        g_Manager.SetLastError(0);
        EXPECT_FALSE(CLIENT_ControlDevice(d.login, 2, record.get(), failurecodes::kCodesWait)) << size;
        EXPECT_EQ(hex(0x80000007), hex(CLIENT_GetLastError())) << size;
    }
    // The partition control on a device that does not answer its capability
    // read passes that read's error on.
    unsigned char partitions[8] = {1, 0, 10};
    g_Manager.SetLastError(0);
    EXPECT_FALSE(CLIENT_ControlDevice(d.login, 202, partitions, failurecodes::kCodesWait));
    EXPECT_EQ(0x80000000u, CLIENT_GetLastError() & 0xFFFF0000u) << hex(CLIENT_GetLastError());
}
