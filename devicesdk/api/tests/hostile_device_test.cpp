// The exports against a device that lies in every reply: each JSON method
// of the families is answered with a reply built for it but full of wrong
// types, extreme numbers, long texts and deep nesting, and its subscription
// gets unasked pushes. Nothing may crash, overread (the sanitizer build is
// the judge), hang past its wait, grow without bound over rounds, or keep a
// second login to a sane device from its answers.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "../../codec/src/CodecTables.h"
#include "ApiTestSupport.h"
#include "ScriptedDevice.h"

namespace hostiletest {

// Short: the replies that make the SDK fall back to the older carriers
// meet a device that does not answer those, and wait it out.
const int kHostileWait = 300;
const int kSaneWait = 5000;
// A call may take its wait and the SDK's own slack, never much more.
const auto kLongestCall = std::chrono::milliseconds(kHostileWait + 10000);

// Every configuration name the codec knows.
std::vector<std::string> codecNames()
{
    std::vector<std::string> names;
    size_t count = 0;
    const HandlerRow* handlers = codectables::handlers(count);
    for (size_t i = 0; i < count; ++i) names.emplace_back(handlers[i].name);
    const GenericRow* generics = codectables::generics(count);
    for (size_t i = 0; i < count; ++i) names.emplace_back(generics[i].name);
    return names;
}

long residentKilobytes()
{
    long kilobytes = 0;
    if (FILE* status = std::fopen("/proc/self/status", "r")) {
        char line[256];
        while (std::fgets(line, sizeof line, status))
            if (std::sscanf(line, "VmRSS: %ld", &kilobytes) == 1) break;
        std::fclose(status);
    }
    return kilobytes;
}

struct Timed {
    std::chrono::milliseconds longest{0};
    std::string slowest;
    template <class Call>
    void run(const std::string& what, Call call)
    {
        const auto start = std::chrono::steady_clock::now();
        call();
        const auto took = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
        if (took > longest) longest = took, slowest = what;
    }
};

TEST(HostileDevice, ExportsHoldAgainstADeviceThatLiesInEveryReply)
{
    apitest::Session sdk;
    devsdktest::FakeDevice saneFake;
    const LLONG sane = sdk.Login(saneFake);
    ASSERT_NE(0, sane);
    devsdktest::ScriptedDevice saneDevice(saneFake);
    saneDevice.answerJson("configManager.getConfig", R"({"result":true,"params":{"table":[{"Enable":true}]}})");
    saneDevice.start();

    devsdktest::FakeDevice fake;
    const LLONG login = sdk.Login(fake);
    ASSERT_NE(0, login);
    devsdktest::ScriptedDevice device(fake);
    device.offer({"mediaFileFind.factory.create", "mediaFileFind.findFile", "mediaFileFind.findNextFile",
                  "mediaFileFind.getCount", "mediaFileFind.setQueryResultOptions", "mediaFileFind.close",
                  "mediaFileFind.destroy", "eventManager.attach", "eventManager.detach"});
    device.answerHostile(138);
    device.start();

    const std::vector<std::string> names = codecNames();
    ASSERT_GT(names.size(), 100u);
    std::vector<char> reply(256 * 1024);
    std::vector<char> parsed(4 * 1024 * 1024);
    std::vector<char> saneReply(4096);
    Timed timed;
    size_t saneAnswers = 0;
    long secondRound = 0;
    size_t saneAsked = 0;
    // Every name in the first round, the same third of them in the later
    // ones, whose memory must stay where the second left it.
    const int rounds = 4;
    for (int round = 0; round < rounds; ++round) {
        ASSERT_TRUE(CLIENT_StartListenEx(login));
        for (size_t i = 0; i < names.size(); i += round == 0 ? 1 : 3) {
            std::string name = names[i];
            timed.run("CLIENT_GetNewDevConfig " + name, [&] {
                int error = 0;
                if (CLIENT_GetNewDevConfig(login, &name[0], 0, reply.data(), static_cast<unsigned int>(reply.size()),
                                           &error, kHostileWait)) {
                    unsigned int length = 0;
                    CLIENT_ParseData(name.c_str(), reply.data(), parsed.data(), static_cast<unsigned int>(parsed.size()),
                                     &length);
                }
            });
            // Unasked pushes on the subscription, between the calls.
            if (i % 8 == 0) device.pushHostile("eventManager.attach");
            // The sane login answers all the while.
            if (i % 48 == 0) {
                int error = 0;
                char command[] = "Encode";
                ++saneAsked;
                if (CLIENT_GetNewDevConfig(sane, command, 0, saneReply.data(), static_cast<unsigned int>(saneReply.size()),
                                           &error, kSaneWait))
                    ++saneAnswers;
            }
        }
        for (int type : {0, 4, 5, 6, 9}) {
            timed.run("CLIENT_FindFileEx " + std::to_string(type), [&] {
                NET_IN_MEDIA_QUERY_FILE condition{};
                condition.dwSize = sizeof condition;
                condition.stuStartTime = {2026, 12, 1, 0, 0, 0};
                condition.stuEndTime = {2026, 12, 2, 0, 0, 0};
                const LLONG find = CLIENT_FindFileEx(login, type, &condition, nullptr, kHostileWait);
                if (!find) return;
                std::vector<NET_OUT_MEDIA_QUERY_FILE> files(8);
                for (auto& file : files) file.dwSize = sizeof file;
                CLIENT_FindNextFileEx(find, 8, files.data(), static_cast<int>(files.size() * sizeof files[0]), nullptr,
                                      kHostileWait);
                CLIENT_FindCloseEx(find);
            });
        }
        EXPECT_TRUE(CLIENT_StopListen(login));
        if (round == 1) secondRound = residentKilobytes();
    }
    EXPECT_LT(timed.longest, kLongestCall) << timed.slowest;
    EXPECT_EQ(saneAsked, saneAnswers) << "the sane login lost answers";
    // The last rounds reuse what the second one grew; a leak per call would
    // show. The address sanitizer keeps freed blocks aside (256 MiB by
    // default), which counts as resident until it recycles them.
#if defined(__SANITIZE_ADDRESS__)
    const long slack = 320 * 1024L;
#else
    const long slack = 64 * 1024L;
#endif
    const long growth = residentKilobytes() - secondRound;
    RecordProperty("resident_growth_kb", static_cast<int>(growth));
    RecordProperty("longest_call_ms", static_cast<int>(timed.longest.count()));
    EXPECT_LT(growth, slack);
    EXPECT_TRUE(CLIENT_Logout(login));
    EXPECT_TRUE(CLIENT_Logout(sane));
}

} // namespace hostiletest
