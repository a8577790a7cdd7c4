// The control module's family requests on the stand-in device: the
// access-control manager's table, attendance users with their photos as the
// packets' binary parts both ways, a channel's record state, a wireless
// peripheral's power, and the device key that goes nowhere but the log
// never shows.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "ApiTestSupport.h"
#include "HashlibProof.h"
#include "JqRequest.h"
#include "ScriptedDevice.h"
#include "SdkLogFile.h"
#include "control/DevControl.h"
#include "events/LowRateWPANControlRequests.h"
#include "manager/Manager.h"
#include "peripheral/AccessControlManagerRequests.h"
#include "peripheral/AttendanceRequests.h"
#include "status/SubregionArmRequests.h"
#include "storage/RecordStateRequests.h"

namespace {

template <class T>
std::unique_ptr<T> sizedRequest(uint32_t size = sizeof(T))
{
    auto value = std::make_unique<T>();
    memset(static_cast<void*>(value.get()), 0, sizeof(T));
    value->dwSize = size;
    return value;
}

std::string numbers(int count, const char* member)
{
    std::string list;
    for (int i = 0; i < count; ++i)
        list += std::string(i ? "," : "") + "{\"" + member + "\":" + std::to_string(i + 1) + ",\"State\":1}";
    return list;
}

std::string photoBytes(size_t size)
{
    std::string bytes(size, '\0');
    for (size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>(i * 7 + 3);
    return bytes;
}

struct Family : ::testing::Test {
    void SetUp() override
    {
        login = sdk.Login(fake);
        ASSERT_NE(0, login);
        control = static_cast<CDevControl*>(g_Manager.Module(ModuleSlot::DevControl));
        for (const char* method : {"accessControlManager.syncSubControllerTime", "accessControlManager.modifyDevice",
                                   "Attendance.addUser", "Attendance.delUser", "LowRateWPAN.setPower"})
            script.answerJson(method, R"({"result":true})");
        script.answerJson("accessControlManager.getSubControllerStates",
                          R"({"result":true,"params":{"devStates":[)" + numbers(80, "DevAddr") + "]}}");
        script.silence("accessControlManager.getLogStatus");
        script.answerJson("Attendance.getUser",
                          R"({"result":true,"params":{"userInfo":{"UserID":"7","UserName":"Ann","PhotoLength":5}}})",
                          photoBytes(30000));
        script.answerJson("recordManager.getState", R"({"result":true})");
        script.answerJson("alarmSubregion.setArmMode", R"({"result":true})");
        script.start();
    }
    long id() const { return static_cast<long>(login); }
    apitest::Session sdk;
    devsdktest::FakeDevice fake;
    devsdktest::ScriptedDevice script{fake};
    LLONG login = 0;
    CDevControl* control = nullptr;
};

} // namespace

TEST_F(Family, AccessControlManagerTableAndItsRefusals)
{
    auto addrs = sizedRequest<tagNET_IN_ACCESS_CTL_MANAGER_DEVADDRS>();
    auto timeOut = sizedRequest<tagNET_OUT_SYNCHRO_CONTROLLER_TIME>();
    for (int type : {12, -1, 100})
        EXPECT_EQ(0x80000007u, static_cast<unsigned int>(control->OperateAccessControlManager(id(), type, addrs.get(),
                                                                                             timeOut.get(), 3000)));
    EXPECT_EQ(0x80000004u,
              static_cast<unsigned int>(control->OperateAccessControlManager(0, 11, addrs.get(), timeOut.get(), 3000)));
    EXPECT_TRUE(script.sentOf("accessControlManager.syncSubControllerTime").empty());

    ASSERT_EQ(0, control->OperateAccessControlManager(id(), 11, addrs.get(), timeOut.get(), 3000));
    EXPECT_EQ(1u, script.sentOf("accessControlManager.syncSubControllerTime").size());

    auto states = sizedRequest<tagNET_OUT_GET_SUB_CONTROLLER_STATE>();
    ASSERT_EQ(0, control->OperateAccessControlManager(id(), 4, addrs.get(), states.get(), 3000));
    EXPECT_EQ(64, states->nRetNum);
    EXPECT_EQ(64, states->stuStates[63].nDevAddr);

    auto modify = sizedRequest<tagNET_IN_ACCESS_CTL_MANAGER_MODIFYDEVICE>();
    auto modifyOut = sizedRequest<tagNET_OUT_GET_LOGSTATUS>(0);
    EXPECT_EQ(0x800001a7u, static_cast<unsigned int>(control->OperateAccessControlManager(id(), 1, modify.get(),
                                                                                         modifyOut.get(), 3000)));
    EXPECT_TRUE(script.sentOf("accessControlManager.modifyDevice").empty());

    // The log status is written whatever the result: 0 after a wait that ran out.
    auto log = sizedRequest<tagNET_IN_GET_LOGSTATUS>();
    auto logOut = sizedRequest<tagNET_OUT_GET_LOGSTATUS>();
    logOut->bLogStatus = 1;
    EXPECT_EQ(0x80000002u,
              static_cast<unsigned int>(control->OperateAccessControlManager(id(), 9, log.get(), logOut.get(), 300)));
    EXPECT_EQ(0, logOut->bLogStatus);
}

TEST_F(Family, AttendancePhotosTravelAsBinaryParts)
{
    const std::string photo = photoBytes(20000);
    auto add = sizedRequest<tagNET_IN_ATTENDANCE_ADDUSER>();
    strcpy(add->stuUserInfo.szUserID, "7");
    add->stuUserInfo.nPhotoLength = 20000;
    add->pbyPhotoData = const_cast<char*>(photo.data());
    auto none = sizedRequest<tagNET_OUT_ATTENDANCE_ADDUSER>();
    ASSERT_EQ(0, control->Attendance_AddUser(id(), add.get(), none.get(), 3000));
    auto sent = script.sentOf("Attendance.addUser");
    ASSERT_EQ(1u, sent.size());
    EXPECT_EQ(20000, sent[0].first["params"]["userInfo"]["PhotoLength"].asInt());
    EXPECT_EQ(photo, sent[0].second);

    add->pbyPhotoData = nullptr;
    add->stuUserInfo.nPhotoLength = 0;
    ASSERT_EQ(0, control->Attendance_AddUser(id(), add.get(), none.get(), 3000));
    sent = script.sentOf("Attendance.addUser");
    ASSERT_EQ(2u, sent.size());
    EXPECT_EQ(0, sent[1].first["params"]["userInfo"]["PhotoLength"].asInt());
    EXPECT_EQ("", sent[1].second);

    struct Refused {
        const char* name;
        char* data;
        int length;
    } refused[] = {{"pointer without length", const_cast<char*>(photo.data()), 0},
                   {"length without pointer", nullptr, 10},
                   {"negative length", const_cast<char*>(photo.data()), -5}};
    for (const Refused& r : refused) {
        add->pbyPhotoData = r.data;
        add->stuUserInfo.nPhotoLength = r.length;
        EXPECT_EQ(0x80000007u, static_cast<unsigned int>(control->Attendance_AddUser(id(), add.get(), none.get(), 3000)))
            << r.name;
    }
    EXPECT_EQ(2u, script.sentOf("Attendance.addUser").size());

    auto del = sizedRequest<tagNET_IN_ATTENDANCE_DELUSER>();
    auto delOut = sizedRequest<tagNET_OUT_ATTENDANCE_DELUSER>(0);
    EXPECT_EQ(0x800001a7u, static_cast<unsigned int>(control->Attendance_DelUser(id(), del.get(), delOut.get(), 3000)));
    EXPECT_TRUE(script.sentOf("Attendance.delUser").empty());
}

TEST_F(Family, AttendanceReadReportsThePhotoLengthThatCame)
{
    auto in = sizedRequest<tagNET_IN_ATTENDANCE_GetUSER>();
    strcpy(in->szUserID, "7");
    auto out = sizedRequest<tagNET_OUT_ATTENDANCE_GetUSER>();
    std::vector<char> buffer(20000, 'x');
    out->nMaxLength = 0;
    out->pbyPhotoData = buffer.data();
    EXPECT_EQ(0x80000007u, static_cast<unsigned int>(control->Attendance_GetUser(id(), in.get(), out.get(), 3000)));
    EXPECT_TRUE(script.sentOf("Attendance.getUser").empty());

    out->nMaxLength = 20000;
    ASSERT_EQ(0, control->Attendance_GetUser(id(), in.get(), out.get(), 3000));
    EXPECT_EQ(30000, out->stuUserInfo.nPhotoLength) << "the binary part's length, not the text's 5";
    EXPECT_STREQ("Ann", out->stuUserInfo.szUserName);
    EXPECT_EQ(std::string(20000, 'x'), std::string(buffer.data(), buffer.size()));
    EXPECT_TRUE(devsdktest::jqRequestIs(script.lastSent("Attendance.getUser"),
                                        R"({"method":"Attendance.getUser","params":{"UserID":"7"}})"))
        << script.lastSent("Attendance.getUser");

    std::vector<char> room(30000, 0);
    out->nMaxLength = 30000;
    out->pbyPhotoData = room.data();
    ASSERT_EQ(0, control->Attendance_GetUser(id(), in.get(), out.get(), 3000));
    EXPECT_EQ(photoBytes(30000), std::string(room.data(), room.size()));
}

TEST_F(Family, RecordStatePowerAndDeviceKey)
{
    auto channel = sizedRequest<tagNET_IN_GET_RECORD_STATE>();
    channel->nChannel = 2;
    auto state = sizedRequest<tagNET_OUT_GET_RECORD_STATE>();
    state->bState = 1;
    ASSERT_EQ(0, control->GetRecordState(id(), channel.get(), state.get(), 3000));
    EXPECT_EQ(1, state->bState) << "a reply without \"state\" keeps the caller's flag";
    EXPECT_TRUE(devsdktest::jqHolds(script.lastSent("recordManager.getState"), ".params.channel == 2"));

    auto power = sizedRequest<tagNET_IN_SET_LOWRATEWPAN_POWER>();
    power->nPower = 3;
    strcpy(power->szSN, "SN-9");
    auto powerOut = sizedRequest<tagNET_OUT_GET_RECORD_STATE>();
    ASSERT_EQ(0, control->SetLowRateWPANPower(id(), power.get(), powerOut.get(), 0));
    EXPECT_TRUE(devsdktest::jqHolds(script.lastSent("LowRateWPAN.setPower"),
                                    R"(.params.power == 3 and .params.SN == "SN-9")"))
        << script.lastSent("LowRateWPAN.setPower");
    EXPECT_EQ(0x80000007u, static_cast<unsigned int>(control->SetLowRateWPANPower(id(), nullptr, powerOut.get(), 0)));
    powerOut->dwSize = 0;
    EXPECT_EQ(0x800001a7u, static_cast<unsigned int>(control->GetRecordState(id(), channel.get(), powerOut.get(), 0)));

    struct Key {
        uint32_t dwSize;
        char szUKey[256];
    } key{sizeof(Key), {}};
    memset(key.szUKey, 'K', 200);
    struct Empty {
        uint32_t dwSize;
    } keyOut{sizeof keyOut};
    devsdktest::SdkLogFile log;
    const size_t sentBefore = script.methods().size();
    EXPECT_EQ(0, control->SetDeviceUkey(id(), &key, &keyOut, 0));
    EXPECT_EQ(0x80000007u, static_cast<unsigned int>(control->SetDeviceUkey(id(), nullptr, &keyOut, 0)));
    keyOut.dwSize = 0;
    EXPECT_EQ(0x800001a7u, static_cast<unsigned int>(control->SetDeviceUkey(id(), &key, &keyOut, 0)));
    EXPECT_EQ(std::string::npos, log.closed().find("KKKKKKKK"));
    EXPECT_EQ(sentBefore, script.methods().size());
}

TEST_F(Family, ArmingSendsOnlyThePasswordsDigestAndLogsNeither)
{
    devsdktest::SdkLogFile log;
    tagNET_IN_SET_SUBSYSTEMMODE in{sizeof in, 3, "Arm-Pass-77", 1};
    auto out = sizedRequest<tagNET_OUT_SET_SUBSYSTEMMODE>();
    ASSERT_EQ(1, control->SetSubsystemArmMode(id(), &in, out.get(), 3000));
    const std::string sent = script.lastSent("alarmSubregion.setArmMode");
    EXPECT_TRUE(devsdktest::jqHolds(sent, ".params.pwd == \"" + devsdktest::hashlibProof("Arm-Pass-77") + "\""))
        << sent;
    EXPECT_EQ(std::string::npos, sent.find("Arm-Pass-77"));
    EXPECT_EQ(std::string::npos, log.closed().find("Arm-Pass-77"));
}
