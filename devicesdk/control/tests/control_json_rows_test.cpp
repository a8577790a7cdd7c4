// The control dispatch's JSON rows on the stand-in device: an alarm output
// on the alarm object, a partition's format and hot spares on storage
// device objects (jq), and the row a storage family answers for.
#include <gtest/gtest.h>

#include <cstring>

#include "ControlFixture.h"
#include "JqRequest.h"
#include "devicesdk/BurnSdk.h"
#include "devicesdk/DeviceControlSdk.h"

namespace {

struct JsonRows : ::testing::Test {
    void SetUp() override
    {
        ASSERT_NE(nullptr, c.device);
        c.script.offer({"alarm.setAlarmOut", "alarm.factory.instance", "alarm.destroy", "devStorage.formatPatition",
                        "devStorage.setAsHotSpare", "devStorage.factory.instance", "devStorage.destroy"});
        c.script.answerJson("alarm.factory.instance", R"({"result":41})");
        c.script.answerJson("alarm.setAlarmOut", R"({"result":true})");
        c.script.answerJson("alarm.destroy", R"({"result":true})");
        c.script.answerJson("devStorage.factory.instance", R"({"result":42})");
        c.script.answerJson("devStorage.formatPatition", R"({"result":true})");
        c.script.answerJson("devStorage.destroy", R"({"result":true})");
        c.script.start();
    }
    // The requests of `method`, after the object's release came.
    std::vector<std::string> textsOf(const std::string& method, const std::string& release, size_t releases)
    {
        EXPECT_TRUE(devsdktest::waitFor([&] { return c.script.sentOf(release).size() >= releases; }));
        std::vector<std::string> texts;
        const auto all = c.script.jsonRequests();
        const auto methods = c.script.methods();
        for (size_t i = 0; i < all.size() && i < methods.size(); ++i)
            if (methods[i] == method) texts.push_back(all[i]);
        return texts;
    }
    ctltest::Controlled c;
};

} // namespace

TEST_F(JsonRows, AlarmOutputOnTheAlarmObject)
{
    _ALARMCTRL_PARAM on{sizeof on, 3, 1};
    EXPECT_EQ(0, c.control->ControlDevice(c.login(), 101, &on, 3000));
    _ALARMCTRL_PARAM off{sizeof off, 4, 2};
    EXPECT_EQ(0, c.control->ControlDevice(c.login(), 101, &off, 3000));
    const auto sent = textsOf("alarm.setAlarmOut", "alarm.destroy", 2);
    ASSERT_EQ(2u, sent.size());
    EXPECT_TRUE(devsdktest::jqRequestIs(
        sent[0], R"({"method":"alarm.setAlarmOut","object":41,"params":{"channel":3,"action":"on"}})"));
    EXPECT_TRUE(devsdktest::jqRequestIs(
        sent[1], R"({"method":"alarm.setAlarmOut","object":41,"params":{"channel":4,"action":"off"}})"));
    EXPECT_EQ(41u, c.script.sentOf("alarm.destroy")[0].first["object"].asUInt());
}

TEST_F(JsonRows, PartitionFormatAndHotSparesOnTheStorageObject)
{
    QXCTRL_STORAGE_DEVICE part{sizeof part, "/dev/sda", "/dev/sda1", "ext4"};
    EXPECT_EQ(0, c.control->ControlDevice(c.login(), 231, &part, 3000));
    QXCTRL_STORAGE_DEVICE bare{sizeof bare, "/dev/sdb", "/dev/sdb2", nullptr};
    EXPECT_EQ(0, c.control->ControlDevice(c.login(), 231, &bare, 3000));
    const auto formats = textsOf("devStorage.formatPatition", "devStorage.destroy", 2);
    ASSERT_EQ(2u, formats.size());
    EXPECT_TRUE(devsdktest::jqRequestIs(
        formats[0], R"({"method":"devStorage.formatPatition","object":42,"params":{"part":"/dev/sda1","fs":"ext4"}})"));
    EXPECT_TRUE(devsdktest::jqRequestIs(formats[1],
                                        R"({"method":"devStorage.formatPatition","object":42,"params":{"part":"/dev/sdb2"}})"));
    EXPECT_EQ("/dev/sdb", c.script.sentOf("devStorage.factory.instance")[1].first["params"]["name"].asString());
    // Both names are needed; nothing goes out without them.
    const size_t before = c.script.jsonRequests().size();
    QXCTRL_STORAGE_DEVICE noPart{sizeof noPart, "/dev/sda", "", nullptr};
    EXPECT_EQ(static_cast<int>(0x80000007), c.control->ControlDevice(c.login(), 231, &noPart, 3000));
    QXCTRL_STORAGE_DEVICE unsized{0, "/dev/sda", "/dev/sda1", nullptr};
    EXPECT_EQ(static_cast<int>(0x80000007), c.control->ControlDevice(c.login(), 231, &unsized, 3000));
    EXPECT_EQ(before, c.script.jsonRequests().size());

    // Hot spares: one request per disk on its own device's object; the first refusal ends the list.
    auto list = std::make_unique<QXCTRL_HOT_SPARE_LIST>();
    memset(list.get(), 0, sizeof *list);
    list->nCount = 3;
    strcpy(list->stuDisks[0].szAction, "enable");
    strcpy(list->stuDisks[0].szScope, "Global");
    strcpy(list->stuDisks[0].szName, "disk1");
    list->stuDisks[0].pszStorageName = "/dev/sdc";
    strcpy(list->stuDisks[1].szAction, "Disable");
    memcpy(list->stuDisks[1].szName, "0123456789abcdef", 16); // a full field without its terminator
    list->stuDisks[1].pszStorageName = "/dev/sdd";
    list->stuDisks[2].pszStorageName = "/dev/sde";
    c.script.answerJson("devStorage.setAsHotSpare", R"({"result":true})");
    EXPECT_EQ(0, c.control->ControlDevice(c.login(), 225, list.get(), 3000));
    const auto spares = textsOf("devStorage.setAsHotSpare", "devStorage.destroy", 5);
    ASSERT_EQ(3u, spares.size());
    EXPECT_TRUE(devsdktest::jqRequestIs(
        spares[0], R"({"method":"devStorage.setAsHotSpare","object":42,"params":{"enable":true,"global":true,"name":"disk1"}})"));
    EXPECT_TRUE(devsdktest::jqHolds(spares[1], R"(.params == {"enable":false,"global":false,"name":"0123456789abcdef"})"));
    const auto made = c.script.sentOf("devStorage.factory.instance");
    EXPECT_EQ("/dev/sdd", made[made.size() - 2].first["params"]["name"].asString());

    c.script.answerJson("devStorage.setAsHotSpare", R"({"result":false,"error":{"code":268959743}})");
    const size_t tried = c.script.sentOf("devStorage.setAsHotSpare").size();
    EXPECT_GT(0, c.control->ControlDevice(c.login(), 225, list.get(), 3000));
    EXPECT_EQ(tried + 1, c.script.sentOf("devStorage.setAsHotSpare").size());
}

TEST_F(JsonRows, BurnerDoorsAnswerUntilTheStorageFamilyRegisters)
{
    tagNET_CTRL_BURNERDOOR door{};
    door.dwSize = sizeof door;
    EXPECT_EQ(static_cast<int>(0x80000017), c.control->ControlDevice(c.login(), 234, &door, 3000));
    EXPECT_EQ(static_cast<int>(0x80000017), c.control->ControlDevice(c.login(), 235, &door, 3000));
}
