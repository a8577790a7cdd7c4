// The C caller of tests/shortrecords/short_records_calls.c hands every
// control type a record shorter than what the type reads: each call is
// refused, and the stand-in device receives nothing for any of them, no
// more than a run that only logs in and out brings. It also hands each a
// record of its size whose dwSize claims far more: answered as its own
// size is.
#include <set>

#include "CCaller.h"
#include "SpawnedProcess.h"

namespace {

// The JSON methods and text requests the device got from one run of the
// program with `arguments` after its address and port (the library's own
// at login come while the login call runs, so both runs hold them).
std::set<std::string> requestsOf(const std::vector<std::string>& arguments, std::string& said, int& status)
{
    devsdktest::FakeDevice fake;
    const apitest::CallerLog log("short_records_calls");
    std::vector<std::string> command{SHORT_RECORDS_CALLS_PATH, "127.0.0.1", std::to_string(fake.port())};
    command.insert(command.end(), arguments.begin(), arguments.end());
    MediaTools::SpawnedProcess program(command, log);
    EXPECT_TRUE(program.running());
    fake.serveLogin(apitest::newerDeviceLogin());
    devsdktest::ScriptedDevice script(fake);
    script.start();
    status = program.waitExit(120);
    std::ifstream err(log);
    said.assign(std::istreambuf_iterator<char>(err), std::istreambuf_iterator<char>());
    std::set<std::string> requests;
    for (const std::string& m : apitest::methodsSent(script)) requests.insert(m);
    for (const std::string& t : script.textRequests()) requests.insert("text:" + t);
    return requests;
}

} // namespace

TEST(ShortRecordsProgram, ControlTypesRefuseShortRecordsAndSendNothing)
{
    std::string said;
    int status = -1;
    const std::set<std::string> ownRequests = requestsOf({"--login-only"}, said, status);
    ASSERT_EQ(0, status) << said;
    const std::set<std::string> requests = requestsOf({}, said, status);
    EXPECT_EQ(0, status) << said.substr(said.size() > 4000 ? said.size() - 4000 : 0);
    std::string sentForControls;
    for (const std::string& r : requests)
        if (!ownRequests.count(r)) sentForControls += r + "\n";
    EXPECT_EQ("", sentForControls) << said;
}

TEST(ShortRecordsProgram, ControlTypesAnswerLongClaimsAsTheirOwnSize)
{
    std::string said;
    int status = -1;
    requestsOf({"--long-claims"}, said, status);
    EXPECT_EQ(0, status) << said.substr(said.size() > 4000 ? said.size() - 4000 : 0);
}
