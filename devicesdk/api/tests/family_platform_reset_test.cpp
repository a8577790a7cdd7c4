// Platform blocks, the serial port's state and the web password reset
// through the exported functions against the scripted stand-in device: the
// room a reply needs and the codes of refusals arrive as the last error; the
// reset's envelope is opened on the device side with openssl.
#include <cstring>
#include <string>
#include <vector>

#include <cstdint>
#include "devicesdk/DeviceSdk.h"
#include "rpc/LegacyOperationTypes.h"

#include "ApiTestSupport.h"
#include "OpensslTool.h"
#include "ScriptedDevice.h"

using devsdktest::ScriptedDevice;

namespace {

const int kResetWait = 5000;

} // namespace

TEST(FamilyPlatformReset, PlatformBlocksAndSerialState)
{
    apitest::Session sdk;
    devsdktest::FakeDevice fake;
    const LLONG login = sdk.Login(fake);
    ASSERT_NE(0, login);
    ScriptedDevice device(fake);
    device.answerBinary(0xA3, [](const std::string& packet) -> std::vector<std::string> {
        return {devsdktest::makePacket(0xB3, std::string(40, 'b'), {{16, static_cast<unsigned char>(packet[16])}})};
    });
    device.answerBinary(0x20, [](const std::string& packet) -> std::vector<std::string> {
        return {devsdktest::makePacket(0x20, "States:1\r\nBaudBase:9600\r\nDataBits:8\r\nStopBits:1\r\n",
                                       {{8, static_cast<unsigned char>(packet[8] - 1)}, {9, 5}})};
    });
    device.start();

    char small[16];
    unsigned int returned = 0;
    EXPECT_FALSE(CLIENT_GetPlatFormInfo(login, 140, 1, 0, small, sizeof small, &returned, kResetWait));
    EXPECT_EQ(0x80000003u, CLIENT_GetLastError());
    EXPECT_EQ(40u, returned);
    char large[64];
    EXPECT_TRUE(CLIENT_GetPlatFormInfo(login, 140, 1, 0, large, sizeof large, &returned, kResetWait));
    EXPECT_EQ(std::string(40, 'b'), std::string(large, 40));

    QX_COMM_STATE state{};
    EXPECT_FALSE(CLIENT_QueryTransComParams(login, 0, &state, kResetWait));
    EXPECT_EQ(0x8000015au, CLIENT_GetLastError());
    EXPECT_EQ(9600, state.uBaudRate);
}

TEST(FamilyPlatformReset, WebPasswordResetProvesAuthorityWithTheLoginPassword)
{
    ASSERT_FALSE(devsdktest::deviceKey().modulus.empty()) << "openssl could not make a key";
    apitest::Session sdk;
    devsdktest::FakeDevice fake;
    const LLONG login = sdk.Login(fake, "pa55word");
    ASSERT_NE(0, login);
    ScriptedDevice device(fake);
    const devsdktest::DeviceKey& key = devsdktest::deviceKey();
    device.answerJson("Security.getEncryptInfo", R"({"result":true,"params":{"asymmetric":"RSA","pub":"N:)" +
                                                     key.modulus + ",E:" + key.exponent + R"(","cipher":[]}})");
    device.answerJson("UnboundUser.resetPassword", R"({"result":true,"params":null})");
    device.start();

    tagNET_IN_REST_WEB_PWD in{};
    in.dwSize = sizeof in;
    strcpy(in.szUserName, "web");
    strcpy(in.szPwd, "n3w-pass");
    tagNET_OUT_REST_WEB_PWD out{sizeof out};
    ASSERT_TRUE(CLIENT_ResetWebPwd(login, &in, &out, kResetWait)) << std::hex << CLIENT_GetLastError();
    const auto sent = device.sentOf("UnboundUser.resetPassword");
    ASSERT_EQ(1u, sent.size());
    const DuzADE::Json::Value& envelope = sent[0].first;
    const std::string session =
        devsdktest::opensslRsaDecrypt(devsdktest::hexToBytes(envelope["params"]["salt"].asString()), "pkcs1");
    std::string params = devsdktest::opensslAesDecrypt(envelope["params"]["content"].asString(), session, false);
    params.erase(params.find_last_not_of('\0') + 1);
    DuzADE::Json::Value opened;
    ASSERT_TRUE(DuzADE::Json::ReadText(params.data(), params.size(), opened)) << params;
    EXPECT_EQ("pa55word", opened["authN"]["password"].asString());
    EXPECT_EQ("n3w-pass", opened["pwd"].asString());

    in.dwSize = 0;
    EXPECT_FALSE(CLIENT_ResetWebPwd(login, &in, &out, kResetWait));
    EXPECT_EQ(0x800001a7u, CLIENT_GetLastError());
}
