// The numbered monitor-wall operations against the stand-in: what each row
// sends, what it reads back, and the refusals of the dispatch and the rows.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "JqRequest.h"
#include "MatrixFixture.h"
#include "display/MonitorWallCollection.h"
#include "display/MonitorWallManager.h"
#include "display/ReqMonitorWall.h"

using namespace matrixtest;

namespace {

// Drives the monitor-wall operations that share one entry point, OperateMonitorWall, where a type
// number selects the row and the input and output records are untyped pointers. operationsDevice
// scripts a device with three kinds of object, and a test starts it and calls the rows.
// RowsSendAndRead compares the params sent last, through lastParams, with the expected JSON and
// then reads the output record. Refusals runs a table of bad calls and checks that no wall or
// wall-manager object was made for them. The record passed must match the type number, since the
// pointer itself does not tell.
void operationsDevice(Device& d)
{
    d.script.offer({"monitorWall.factory.instance", "monitorWall.destroy", "monitorWall.controlCollectionTour",
                    "monitorWall.getStatus", "monitorWallManager.factory.instance", "monitorWallManager.destroy",
                    "monitorWallManager.remove", "monitorWallManager.getEnable", "monitorWallManager.isNameExist",
                    "monitorWallCollection.factory.instance", "monitorWallCollection.getSchedule"});
    // The three factories answer with the same id, 8, so the tests tell requests apart by method
    // name and not by object.
    for (const char* object : {"monitorWall", "monitorWallManager", "monitorWallCollection"})
        d.script.answerJson(std::string(object) + ".factory.instance", R"({"result":8})");
    d.script.answerJson("monitorWall.controlCollectionTour", R"({"result":true})");
    d.script.answerJson("monitorWall.getStatus",
                        R"({"result":true,"params":{"status":"TOUR","info":{"interval":30,"name":"w","group":["a","b"]}}})");
    d.script.answerJson("monitorWallManager.remove", R"({"result":true})");
    // Two names but one flag: the lists do not match, which the getEnable row has to notice.
    d.script.answerJson("monitorWallManager.getEnable",
                        R"({"result":true,"params":{"names":["a","b"],"enable":[true]}})");
    d.script.answerJson("monitorWallManager.isNameExist", R"({"result":true,"params":{"exist":true}})");
    d.script.answerJson("monitorWallCollection.getSchedule", R"({"result":true,"params":{"info":{}}})");
}

// Gives the params of the latest request as JSON text. If the method was not sent the text is
// null, so a comparison fails with a readable message instead of reading from an empty list.
std::string lastParams(const Device& d, const std::string& method)
{
    const auto sent = d.script.sentOf(method);
    return sent.empty() ? std::string("null") : DuzADE::Json::WriteText(sent.back().first["params"]);
}

} // namespace

TEST(MatrixMonitorWallOperations, RowsSendAndRead)
{
    Device d;
    operationsDevice(d);
    d.script.start();

    // The collection tour's actions run stop, start (the window tour's run the other way).
    for (int action : {0, 1}) {
        // Type 1 is the collection tour. Action 0 sends stop and 1 sends start, and the row needs
        // no output record.
        tagNET_IN_CTRL_COLLECTIONTOUR tour{sizeof tour, 2, action};
        ASSERT_EQ(0, d.matrix.OperateMonitorWall(d.login(), 1, &tour, nullptr, kWait));
        EXPECT_EQ(action ? R"({"action":"start"})" : R"({"action":"stop"})",
                  lastParams(d, "monitorWall.controlCollectionTour"));
    }

    tagNET_IN_MONITORWALL_GET_STATUS statusIn{sizeof statusIn, 2};
    auto status = std::make_unique<tagNET_OUT_MONITORWALL_GET_STATUS>();
    memset(status.get(), 0, sizeof *status);
    status->dwSize = sizeof *status;
    // The nested status record needs its own size too; the Refusals test leaves it at 0 and gets
    // kBadParam.
    status->stuStatusInfo.dwSize = sizeof status->stuStatusInfo;
    ASSERT_EQ(0, d.matrix.OperateMonitorWall(d.login(), 2, &statusIn, status.get(), kWait));
    // The device answers TOUR in capitals and the row still finds the status with value 1.
    EXPECT_EQ(1, status->emStatus) << "compared without regard to case";
    EXPECT_EQ(30, status->stuStatusInfo.nInterval);
    EXPECT_EQ(2, status->stuStatusInfo.nGroupCount);
    EXPECT_STREQ("b", status->stuStatusInfo.szGroups[1]);

    auto remove = std::make_unique<tagNET_IN_MONITORWALL_REMOVE>();
    memset(remove.get(), 0, sizeof *remove);
    remove->dwSize = sizeof *remove;
    // The count claims 40 names while the record has kManagerNames places, so the request must
    // stop at 32 instead of reading beyond the array.
    remove->nMonitorWallNum = 40;
    for (int i = 0; i < kManagerNames; ++i) snprintf(remove->szNames[i], sizeof remove->szNames[i], "w%d", i);
    ASSERT_EQ(0, d.matrix.OperateMonitorWall(d.login(), 5, remove.get(), nullptr, kWait));
    EXPECT_TRUE(devsdktest::jqHolds(lastParams(d, "monitorWallManager.remove"), R"(.names | length == 32)"));

    auto enableIn = std::make_unique<tagNET_IN_MONITORWALL_GET_ENABLE>();
    memset(enableIn.get(), 0, sizeof *enableIn);
    enableIn->dwSize = sizeof *enableIn;
    // A count of -1 is sent as names null, not as an empty list.
    enableIn->nMonitorWallNum = -1;
    auto enableOut = std::make_unique<tagNET_OUT_MONITORWALL_GET_ENABLE>();
    memset(enableOut.get(), 0, sizeof *enableOut);
    enableOut->dwSize = sizeof *enableOut;
    for (auto& entry : enableOut->stuEnable) entry.dwSize = sizeof entry;
    ASSERT_EQ(0, d.matrix.OperateMonitorWall(d.login(), 7, enableIn.get(), enableOut.get(), kWait));
    EXPECT_EQ(R"({"names":null})", lastParams(d, "monitorWallManager.getEnable"));
    // The call itself returns 0, but with two names and one flag no pair can be relied on, so the
    // number of entries is 0.
    EXPECT_EQ(0, enableOut->nMonitorWallNum) << "names and flags of different lengths";

    auto scheduleIn = std::make_unique<tagNET_IN_MONITORWALL_GET_COLL_SCHD>();
    memset(scheduleIn.get(), 0, sizeof *scheduleIn);
    scheduleIn->dwSize = sizeof *scheduleIn;
    // bAll outranks the name list: the name given below is dropped and the request carries the
    // single name All.
    scheduleIn->bAll = 1;
    scheduleIn->nNameCount = 1;
    strcpy(scheduleIn->szNames[0], "ignored");
    auto scheduleOut = std::make_unique<tagNET_OUT_MONITORWALL_GET_COLL_SCHD>();
    memset(scheduleOut.get(), 0, sizeof *scheduleOut);
    scheduleOut->dwSize = sizeof *scheduleOut;
    ASSERT_EQ(0, d.matrix.OperateMonitorWall(d.login(), 4, scheduleIn.get(), scheduleOut.get(), kWait));
    EXPECT_EQ(R"({"name":["All"]})", lastParams(d, "monitorWallCollection.getSchedule"));

    // Type 8 asks whether a wall name exists; the device's true is written to the output as 1.
    tagNET_IN_MONITORWALL_NAME_EXIST nameIn{sizeof nameIn, "wall"};
    tagNET_OUT_MONITORWALL_NAME_EXIST nameOut{sizeof nameOut, 0};
    ASSERT_EQ(0, d.matrix.OperateMonitorWall(d.login(), 8, &nameIn, &nameOut, kWait));
    EXPECT_EQ(1, nameOut.bExist);
    EXPECT_TRUE(devsdktest::jqAccepts(d.script.jsonRequests()));
}

TEST(MatrixMonitorWallOperations, Refusals)
{
    Device d;
    operationsDevice(d);
    d.script.start();
    tagNET_IN_MONITORWALL_GET_STATUS statusIn{sizeof statusIn, 2};
    auto status = std::make_unique<tagNET_OUT_MONITORWALL_GET_STATUS>();
    // Clearing leaves the nested stuStatusInfo with size 0, and just the outer size is set
    // afterwards. That is the fault the status row of the table relies on.
    memset(status.get(), 0, sizeof *status);
    status->dwSize = sizeof *status;
    auto remove = std::make_unique<tagNET_IN_MONITORWALL_REMOVE>();
    memset(remove.get(), 0, sizeof *remove);
    remove->dwSize = sizeof *remove;
    // The rename input is sized, so its row tests the missing output record.
    tagNET_IN_MONITORWALL_RENAME rename{};
    rename.dwSize = sizeof rename;
    tagNET_IN_CTRL_COLLECTIONTOUR tour{sizeof tour, 2, 0};
    // The rows reach different checks: the login handle, the range of the type number, the input,
    // and then what the chosen row itself demands. The setEnable row passes a null input, which
    // explains kBadParam where an unlisted method alone would give kNotSupported.
    const struct {
        const char* what;
        long login;
        int type;
        void* in;
        void* out;
        int expected;
    } cases[] = {
        {"login 0", 0, 1, &tour, nullptr, static_cast<int>(0x80000004)},
        {"type 10", d.login(), 10, &tour, nullptr, kBadParam},
        {"type -1", d.login(), -1, &tour, nullptr, kBadParam},
        {"no input", d.login(), 1, nullptr, nullptr, kBadParam},
        {"status record of size 0", d.login(), 2, &statusIn, status.get(), kBadParam},
        {"remove nothing", d.login(), 5, remove.get(), nullptr, kBadParam},
        {"rename without its output", d.login(), 9, &rename, nullptr, kBadParam},
        {"setEnable not listed", d.login(), 6, nullptr, nullptr, kBadParam},
    };
    for (const auto& c : cases) EXPECT_EQ(c.expected, d.matrix.OperateMonitorWall(c.login, c.type, c.in, c.out, kWait))
                                    << c.what;
    // The two counts cannot be negative, so a sum of 0 means that neither factory was called.
    EXPECT_EQ(0u, d.count("monitorWallManager.factory.instance") + d.count("monitorWall.factory.instance"))
        << "nothing made for a refusal";
}
