// The older traffic-list request: the whole request text it writes for each
// operation (checked by jq), its own text tables, and the replies it takes.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <memory>
#include <string>

#include "JqRequest.h"
#include "OpensslTool.h"
#include "RecordTestSupport.h"
#include "storage/ReqIntelliOperateList.h"
#include "storage/ReqRecordUpdaterPacket.h"

namespace {

using recordtest::zeroed;

const tagReqPublicParam kIntelliListParam{6, 5 * 256 + 44, 71};

struct ListOperation {
    tagNET_TRAFFIC_LIST_RECORD record = zeroed<tagNET_TRAFFIC_LIST_RECORD>();
    NET_INSERT_RECORD_INFO change{sizeof(NET_INSERT_RECORD_INFO), &record};
    NET_REMOVE_RECORD_INFO removal{sizeof(NET_REMOVE_RECORD_INFO), 0};
    tagNET_IN_OPERATE_TRAFFIC_LIST_RECORD in{sizeof(tagNET_IN_OPERATE_TRAFFIC_LIST_RECORD), 0,
                                             EM_RECORD_TRAFFIC_RED_LIST, &change};
    tagNET_OUT_OPERATE_TRAFFIC_LIST_RECORD out{sizeof(tagNET_OUT_OPERATE_TRAFFIC_LIST_RECORD), -5};

    std::string text(int operateType, _EM_NET_RECORD_TYPE list)
    {
        in.emOperateType = operateType;
        in.emRecordType = list;
        in.pstOperateInfo = operateType == 2 ? static_cast<void*>(&removal) : &change;
        CReqIntelliOperateList request;
        request.SetRequestInfo(kIntelliListParam);
        request.SetOperateInfo(CReqIntelliOperateList::OperationCodeOf(operateType), &in, &out);
        int len = -1;
        const char* written = request.Serialize(len);
        return written ? std::string(written, static_cast<size_t>(len)) : std::string();
    }
};

bool jqHolds(const std::string& text, const std::string& filter)
{
    const std::string file = devsdktest::writeTempFile(text);
    bool ok = false;
    devsdktest::runCommand("jq -e '" + filter + "' " + file + " >/dev/null && echo ok", ok);
    std::remove(file.c_str());
    return ok;
}

} // namespace

TEST(IntelliOperateList, EachOperationsWholeRequest)
{
    ListOperation op;
    strcpy(op.record.szPlateNumber, "B777");
    op.record.nRecNo = 19;
    op.record.emPlateType = 15;
    op.record.emVehicleType = 0;
    op.record.emPlateColor = 99;
    op.record.emVehicleColor = -1;
    op.record.emControlType = 4;
    op.record.stuBeginTime = {2025, 6, 7, 8, 9, 10};
    op.record.nAuthorityNum = 2;
    op.record.stuAuthorityTypes[0] = {sizeof(tagNET_AUTHORITY_TYPE), 0, 1};
    op.record.stuAuthorityTypes[1] = {sizeof(tagNET_AUTHORITY_TYPE), 7, 0};
    op.removal.nRecordNo = 33;
    const std::string fields = R"("PlateNumber":"B777","MasterOfCar":"","PlateColor":"Other","PlateType":"OfficialCar",
        "VehicleType":"Unknown","VehicleColor":"Other","BeginTime":"2025-06-07 08:09:10",
        "CancelTime":"0000-00-00 00:00:00")";
    const struct {
        const char* name;
        std::string text;
        std::string expected;
    } cases[] = {
        {"insert into the red list", op.text(0, EM_RECORD_TRAFFIC_RED_LIST),
         R"({"method":"RecordUpdater.insert","object":71,"params":{"record":{)" + fields +
             R"(,"AuthorityList":{"Unknow":false}}}})"},
        {"update of the black list", op.text(1, EM_RECORD_TRAFFIC_BLACK_LIST),
         R"({"method":"RecordUpdater.update","object":71,"params":{"recno":19,"record":{)" + fields +
             R"(,"ControlledType":"Breaking"}}})"},
        {"remove", op.text(2, EM_RECORD_TRAFFIC_RED_LIST),
         R"({"method":"RecordUpdater.remove","object":71,"params":{"recno":33}})"},
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(devsdktest::jqRequestIs(c.text, c.expected)) << c.name << ": " << c.text;
        EXPECT_TRUE(jqHolds(c.text, ".id == 1324 and .session == 6")) << c.name;
    }
    // An authority outside the table wrote row 0 as well: the later entry won.
    EXPECT_TRUE(jqHolds(cases[0].text, ".params.record.AuthorityList | keys == [\"Unknow\"]"));

    // The same record through the updater's writer keeps its own texts.
    DuzADE::Json::Value updater;
    CReqRecordUpdaterPacket::PacketNetTrafficListRecord(updater, op.record, EM_RECORD_TRAFFIC_RED_LIST);
    EXPECT_EQ("Other", updater["VehicleType"].asString());
    EXPECT_EQ("OfficialCar ", updater["PlateType"].asString());
    EXPECT_TRUE(updater["AuthorityList"].isMember("Unknown"));
}

TEST(IntelliOperateList, TablesNeverReadPastTheirRows)
{
    ListOperation op;
    op.record.nAuthorityNum = -1; // taken as unsigned: all 16, never more
    for (int i = 0; i < kMaxAuthorityTypes; ++i) op.record.stuAuthorityTypes[i] = {12, i % 2, 1};
    const struct {
        int plate, vehicle;
        const char* plateText;
        const char* vehicleText;
    } rows[] = {{24, 36, "MixedNewEnergyLargeCar", "Passerby"},
                {25, 37, "Unknown", "Unknown"},
                {-3, 15, "Unknown", "EmbassyMotorcycle"}};
    for (const auto& row : rows) {
        op.record.emPlateType = row.plate;
        op.record.emVehicleType = row.vehicle;
        const std::string text = op.text(0, EM_RECORD_TRAFFIC_RED_LIST);
        EXPECT_TRUE(jqHolds(text, std::string(".params.record.PlateType == \"") + row.plateText +
                                      "\" and .params.record.VehicleType == \"" + row.vehicleText +
                                      "\" and (.params.record.AuthorityList | length) == 2"))
            << text;
    }
}

TEST(IntelliOperateList, RepliesAndRefusals)
{
    ListOperation op;
    op.in.pstOperateInfo = &op.change;
    CReqIntelliOperateList insert;
    insert.SetOperateInfo(CReqIntelliOperateList::kInsert, &op.in, &op.out);
    const auto parse = [](CReqIntelliOperateList& request, const std::string& text) {
        return request.Deserialize(text.c_str(), static_cast<int>(text.size()));
    };
    EXPECT_EQ(1, parse(insert, R"({"id":1324,"params":{"recno":8}})"));
    EXPECT_EQ(-5, op.out.nRecordNo); // no result: the output stays
    EXPECT_EQ(static_cast<uint32_t>(-1), insert.m_nResult);
    EXPECT_EQ(-1, insert.GetRespondTpye());
    EXPECT_EQ(1, parse(insert, R"({"id":1324,"result":true,"params":{"recno":8}})"));
    EXPECT_EQ(8, op.out.nRecordNo);
    EXPECT_EQ(1u, insert.m_nResult);
    EXPECT_EQ(0, insert.GetRespondTpye());
    EXPECT_EQ(0, parse(insert, "{\"result\":"));

    CReqIntelliOperateList noOutput;
    noOutput.SetOperateInfo(CReqIntelliOperateList::kInsert, &op.in, nullptr);
    EXPECT_EQ(0, parse(noOutput, R"({"result":true,"params":{"recno":8}})"));

    CReqIntelliOperateList remove;
    remove.SetOperateInfo(CReqIntelliOperateList::kRemove, &op.in, nullptr);
    EXPECT_EQ(1, parse(remove, R"({"result":false,"error":{"code":1}})"));
    EXPECT_EQ(0u, remove.m_nResult);

    CReqIntelliOperateList other;
    other.SetOperateInfo(0x10009, &op.in, nullptr);
    EXPECT_EQ(1, parse(other, R"({"result":true})"));
    EXPECT_EQ(0, parse(other, "[oops"));

    CReqIntelliOperateList empty;
    int len = -1;
    EXPECT_EQ(nullptr, empty.Serialize(len));
    EXPECT_EQ(0, len);
    EXPECT_EQ(0, CReqIntelliOperateList::OperationCodeOf(3));
}

TEST(IntelliOperateList, BridgeCopiesCarryTheirMembersOnly)
{
    std::unique_ptr<tagNET_RECORDSET_ACCESS_CTL_CARD> from(new tagNET_RECORDSET_ACCESS_CTL_CARD());
    std::unique_ptr<tagNET_RECORDSET_ACCESS_CTL_CARD> to(new tagNET_RECORDSET_ACCESS_CTL_CARD());
    memset(from.get(), 'x', sizeof *from);
    from->dwSize = sizeof *from;
    from->stuFingerPrintInfo.dwSize = sizeof from->stuFingerPrintInfo;
    from->nRecNo = 4;
    from->stuFingerPrintInfo.nLength = 500;
    from->stuFingerPrintInfoEx.nCount = 2;
    to->dwSize = sizeof *to;
    to->stuFingerPrintInfo.dwSize = sizeof to->stuFingerPrintInfo;
    ASSERT_TRUE(CReqIntelliOperateList::InterfaceParamConvert(from.get(), to.get()));
    EXPECT_EQ(4, to->nRecNo);
    EXPECT_EQ(std::string(31, 'x'), to->szCardNo); // cut to its width less one
    EXPECT_EQ(500, to->stuFingerPrintInfo.nLength);
    EXPECT_EQ(2, to->stuFingerPrintInfoEx.nCount);
    EXPECT_EQ(std::string(15, 'x'), to->szDynamicCheckCode);
    EXPECT_EQ(0, to->nFaceDataNum);
    EXPECT_EQ('\0', to->szFaceData[0][0]);
    EXPECT_EQ(0, to->nRepeatEnterRouteNum);
    EXPECT_EQ(0, to->nNewDoorNum);

    auto pwd = zeroed<tagNET_RECORDSET_ACCESS_CTL_PWD>(), pwdTo = zeroed<tagNET_RECORDSET_ACCESS_CTL_PWD>();
    pwd.nDoorNum = 3;
    pwd.sznDoors[2] = 9;
    strcpy(pwd.szVTOPosition, "not carried");
    pwd.nTimeSectionNum = 1;
    ASSERT_TRUE(CReqIntelliOperateList::InterfaceParamConvert(&pwd, &pwdTo));
    EXPECT_EQ(9, pwdTo.sznDoors[2]);
    EXPECT_STREQ("", pwdTo.szVTOPosition);
    EXPECT_EQ(0, pwdTo.nTimeSectionNum);

    auto rec = zeroed<tagNET_RECORDSET_ACCESS_CTL_CARDREC>(), recTo = zeroed<tagNET_RECORDSET_ACCESS_CTL_CARDREC>();
    rec.nErrorCode = 17;
    rec.nNumbers = 5;
    ASSERT_TRUE(CReqIntelliOperateList::InterfaceParamConvert(&rec, &recTo));
    EXPECT_EQ(17, recTo.nErrorCode);
    EXPECT_EQ(0, recTo.nNumbers);

    auto holiday = zeroed<tagNET_RECORDSET_HOLIDAY>(), holidayTo = zeroed<tagNET_RECORDSET_HOLIDAY>();
    memset(holiday.szHolidayNo, 'h', sizeof holiday.szHolidayNo);
    holiday.bEnable = 1;
    ASSERT_TRUE(CReqIntelliOperateList::InterfaceParamConvert(&holiday, &holidayTo));
    EXPECT_EQ(std::string(31, 'h'), holidayTo.szHolidayNo);
    EXPECT_EQ(1, holidayTo.bEnable);

    // An older caller's sensor record ends inside the name: nothing after it.
    auto sensor = zeroed<tagNET_RECORD_SENSOR_RECORD>(), sensorTo = zeroed<tagNET_RECORD_SENSOR_RECORD>();
    sensor.byReserved = 0x5A;
    sensor.dbActualValue = 2.5;
    sensor.emUnit = 3;
    sensor.dwSize = offsetof(tagNET_RECORD_SENSOR_RECORD, szName) + 10;
    ASSERT_TRUE(CReqIntelliOperateList::InterfaceParamConvert(&sensor, &sensorTo));
    EXPECT_EQ(0x5A, sensorTo.byReserved);
    EXPECT_DOUBLE_EQ(2.5, sensorTo.dbActualValue);
    EXPECT_EQ(0, sensorTo.emUnit);
    EXPECT_FALSE(CReqIntelliOperateList::InterfaceParamConvert(static_cast<tagNET_RECORD_SENSOR_RECORD*>(nullptr),
                                                               &sensorTo));
}
