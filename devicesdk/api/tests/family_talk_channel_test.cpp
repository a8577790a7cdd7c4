// A talk channel to the stand-in device: the start answers the device's
// audio format, a u-law file made by sox goes out block by block through the
// exported send, and the attachments the device received equal the file.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>

#include "ApiTestSupport.h"
#include "JqRequest.h"
#include "OpensslTool.h"
#include "ScriptedDevice.h"

TEST(FamilyTalkChannel, SoxAudioReachesTheDeviceWhole)
{
    // Named per process: other builds may run this test at the same time.
    const std::string tag = std::to_string(getpid());
    const std::string audio = testing::TempDir() + "/talk_channel_tone_" + tag + ".ul";
    bool made = false;
    devsdktest::runCommand("sox -n -r 8000 -c 1 -e u-law -t raw " + audio + " synth 1.3 sine 440 && echo ok", made);
    ASSERT_TRUE(made) << "sox could not make the u-law file";
    std::ifstream file(audio, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    ASSERT_EQ(10400u, bytes.size());

    apitest::Session sdk;
    devsdktest::FakeDevice fake;
    devsdktest::ScriptedDevice script(fake);
    const LLONG login = sdk.Login(fake);
    ASSERT_NE(0, login);
    script.answerJson("speak.startChannel", R"({"result":true,"params":{"token":4242,
        "formats":{"Frequency":8000,"Depth":8,"Compression":"G.711Mu"}}})");
    script.answerJson("speak.sendChannel", R"({"result":true})");
    script.answerJson("speak.stopChannel", R"({"result":true})");
    script.start();

    tagNET_IN_START_CHANNEL_INFO in{};
    in.dwSize = sizeof in;
    in.nCount = 1;
    in.nChannels[0] = 0;
    tagNET_OUT_START_CHANNEL_INFO out{};
    out.dwSize = sizeof out;
    const LLONG speak = CLIENT_StartTalkChannel(login, &in, &out, 5000);
    ASSERT_NE(0, speak) << apitest::hex(CLIENT_GetLastError());
    EXPECT_EQ(4, out.emCompression);
    EXPECT_EQ(8000, out.nFrequency);
    EXPECT_EQ(4242, out.nToken);
    EXPECT_TRUE(devsdktest::jqRequestIs(DuzADE::Json::WriteFastText(script.sentOf("speak.startChannel").at(0).first),
                                        R"({"method":"speak.startChannel","params":{"channels":[0]}})"));

    const size_t block = 1024;
    for (size_t at = 0; at < bytes.size(); at += block) {
        std::string piece = bytes.substr(at, block);
        tagNET_TALK_CHANNEL_SENDDATA_IN data{sizeof data, reinterpret_cast<unsigned char*>(&piece[0]),
                                             static_cast<int>(piece.size())};
        ASSERT_TRUE(CLIENT_TalkChannelSendData(speak, &data, nullptr, 5000)) << apitest::hex(CLIENT_GetLastError());
    }
    const auto sent = script.sentOf("speak.sendChannel");
    ASSERT_EQ(11u, sent.size());
    std::string joined;
    for (const auto& request : sent) {
        EXPECT_EQ(4242, request.first["params"]["token"].asInt());
        joined += request.second;
    }
    const std::string received = testing::TempDir() + "/talk_channel_received_" + tag + ".ul";
    std::ofstream(received, std::ios::binary) << joined;
    bool same = false;
    devsdktest::runCommand("cmp -s '" + audio + "' '" + received + "' && echo ok", same);
    EXPECT_TRUE(same) << "the device's attachments differ from the file";

    ASSERT_TRUE(CLIENT_StopTalkChannel(speak));
    EXPECT_TRUE(devsdktest::jqRequestIs(DuzADE::Json::WriteFastText(script.sentOf("speak.stopChannel").at(0).first),
                                        R"({"method":"speak.stopChannel","params":{"token":4242}})"));
    EXPECT_FALSE(CLIENT_StopTalkChannel(speak)) << "a stopped channel is gone";
    EXPECT_EQ(0x80000004u, CLIENT_GetLastError());
    tagNET_TALK_CHANNEL_SENDDATA_IN late{sizeof late, reinterpret_cast<unsigned char*>(&bytes[0]), 10};
    EXPECT_FALSE(CLIENT_TalkChannelSendData(speak, &late, nullptr, 5000));
    std::remove(audio.c_str());
    std::remove(received.c_str());
}
