// Every export that takes a versioned record (one whose first member is
// dwSize), called from C with that record declaring 0, 4, one byte short of
// its size and 4,096 bytes too many, and as NULL, against the stand-in
// device; one process per header family, so a crash names its family and
// spares the others. The sanitizer build is the judge of reads and writes
// past the declared size; the program itself checks the answers.
#include <stdio.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "ApiTestSupport.h"
#include "ScriptedDevice.h"
#include "SpawnedProcess.h"

namespace {

std::vector<std::string> families()
{
    std::vector<std::string> names;
    if (FILE* listing = popen(VERSIONED_RECORD_CALLS_PATH " --families", "r")) {
        char line[128];
        while (fgets(line, sizeof line, listing)) {
            std::string name(line);
            name.erase(name.find_last_not_of("\r\n") + 1);
            if (!name.empty()) names.push_back(name);
        }
        pclose(listing);
    }
    return names;
}

std::string read(const std::string& path)
{
    std::ifstream in(path);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// The rule's breaches the program named, or, when it ended otherwise, where
// it was and what it said last.
std::string findings(const std::string& said)
{
    std::istringstream lines(said);
    std::string line, broken, last;
    while (std::getline(lines, line)) {
        if (line.rfind("broke: ", 0) == 0) broken += line.substr(7) + "\n";
        if (line.rfind("at ", 0) == 0) last = line.substr(3);
        if (line.rfind("with ", 0) == 0) last = last.substr(0, last.find(" with ")) + " " + line;
    }
    return broken.empty() ? "it ended in " + last + ":\n" + said.substr(said.size() > 6000 ? said.size() - 6000 : 0)
                          : broken;
}

class VersionedRecords : public ::testing::TestWithParam<std::string> {};

TEST_P(VersionedRecords, MisdeclaredSizesAreRefusedOrKeptWithin)
{
    devsdktest::FakeDevice fake;
    const apitest::CallerLog log("versioned_" + GetParam());
    std::vector<std::string> args{VERSIONED_RECORD_CALLS_PATH, "127.0.0.1", std::to_string(fake.port()), GetParam()};
    MediaTools::SpawnedProcess program(args, log);
    ASSERT_TRUE(program.running());
    fake.serveLogin(apitest::newerDeviceLogin());
    // Every request is answered at once, with a refusal where the device
    // has no answer of its own.
    devsdktest::ScriptedDevice device(fake);
    device.start();
    const int status = program.waitExit(240);
    const std::string said = read(log);
    EXPECT_EQ(0, status) << findings(said);
}

INSTANTIATE_TEST_SUITE_P(Families, VersionedRecords, ::testing::ValuesIn(families()),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

} // namespace
