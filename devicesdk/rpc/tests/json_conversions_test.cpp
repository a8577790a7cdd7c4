// The request layer's shared conversions: points and colours, time texts and
// calendar conversions (checked against GNU date under a zone the test sets),
// schedules, texts, ranges, array depth and the small name tables.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

#include "JsonText.h"
#include "MediaTools.h"
#include "rpc/JsonSchedule.h"
#include "rpc/JsonTime.h"
#include "rpc/JsonValueTables.h"

using rpctest::json;

namespace {
// Sets TZ for the scope and restores the old one.
class ScopedZone {
public:
    explicit ScopedZone(const char* zone)
    {
        if (const char* old = getenv("TZ")) m_old = old, m_hadOld = true;
        setenv("TZ", zone, 1);
        tzset();
    }
    ~ScopedZone()
    {
        if (m_hadOld)
            setenv("TZ", m_old.c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }

private:
    std::string m_old;
    bool m_hadOld = false;
};
} // namespace

TEST(DevSdkJsonConversions, PointsAndColours)
{
    QX_POINT point{7, 7};
    EXPECT_FALSE(GetJsonPoint(json("[1, 2, 3]"), point));
    EXPECT_TRUE(GetJsonPoint(json("[70000, -2]"), point));
    EXPECT_EQ(static_cast<int16_t>(70000), point.nx);
    EXPECT_EQ(-2, point.ny);
    DuzADE::Json::Value out;
    SetJsonPoint(out, QX_POINT{3, -4});
    EXPECT_EQ("[3,-4]", DuzADE::Json::WriteText(out));

    unsigned int colour = 0;
    EXPECT_TRUE(GetJsonColor(json("[255, 0, 0, 255]"), colour));
    EXPECT_EQ(0xff0000ffu, colour);
    EXPECT_FALSE(GetJsonColor(json("[1, 2, 3]"), colour));
    SetJsonColor(out = DuzADE::Json::Value(), 17u << 24 | 34u << 16 | 51u << 8 | 68u);
    EXPECT_EQ("[68,51,34,17]", DuzADE::Json::WriteText(out));

    AV_CFG_Color cfg{20, 1, 1, 1, 1};
    EXPECT_FALSE(JsonColor::parse(json("[9, 9, 9]"), cfg));
    EXPECT_EQ(1, cfg.nRed);
    EXPECT_TRUE(JsonColor::parse(json("[9, 8, 7, 6]"), cfg));
    EXPECT_EQ(20, cfg.nStructSize);
    EXPECT_EQ(6, cfg.nAlpha);
}

TEST(DevSdkJsonConversions, TimeTexts)
{
    DuzADE::Json::Value out;
    SetJsonTime(out, NET_TIME_EX{2017, 1, 2, 3, 4, 5, 7, 0, 0});
    EXPECT_EQ("2017-01-02 03:04:05.7", out.asString());
    NET_TIME_EX ex{};
    EXPECT_FALSE(GetJsonTime(json("\"2017-01-02 03:04:05\""), ex));
    EXPECT_EQ(5u, ex.dwSecond);
    EXPECT_TRUE(JsonTimeEx::parse(out, ex));
    EXPECT_EQ(7u, ex.dwMillisecond);

    SetJsonTimeB(out, NET_TIME{2017, 1, 2, 3, 4, 5});
    EXPECT_EQ("20170102 030405", out.asString());
    NET_TIME date{0, 0, 0, 9, 9, 9};
    EXPECT_TRUE(GetJsonDate(json("\"2017-01-02\""), date));
    EXPECT_EQ(2u, date.dwDay);
    EXPECT_EQ(9u, date.dwHour);

    _QXDEVTIME packed{};
    packed.year = 17;
    packed.month = 11;
    packed.day = 20;
    SetJsonTime(out, packed);
    EXPECT_EQ(0u, out.asString().find("2017-11-20 "));

    tagCFG_TIME clock{};
    EXPECT_TRUE(GetJsonTime(json("\"23:59:58\""), clock));
    EXPECT_EQ(58, clock.dwSecond);
    EXPECT_FALSE(GetJsonTime(json("12"), clock));

    // A time packed with every member as it stands, even when out of range.
    EXPECT_TRUE(JsonTime::pack(out, NET_TIME{}));
    EXPECT_EQ("0000-00-00 00:00:00", out.asString());
}

TEST(DevSdkJsonConversions, CalendarConversionsAgreeWithDate)
{
    const NET_TIME_EX epoch = GetNetTimeByUTCTime(0);
    EXPECT_EQ(1970u, epoch.dwYear);
    EXPECT_EQ(1u, epoch.dwDay);
    EXPECT_EQ(0u, epoch.dwHour);
    const NET_TIME day = GetNetTimeByUTCTimeNew(86400L * 365 + 3661);
    EXPECT_EQ((NET_TIME{1971, 1, 1, 1, 1, 1}.dwYear), day.dwYear);
    EXPECT_EQ(1u, day.dwSecond);

    for (const char* zone : {"Europe/Berlin", "America/New_York", "Asia/Kolkata", "UTC"}) {
        ScopedZone scoped(zone);
        // Winter and summer (daylight saving where the zone has it).
        for (const NET_TIME& t : {NET_TIME{2017, 1, 15, 12, 30, 0}, NET_TIME{2017, 7, 15, 12, 30, 0}}) {
            char when[64];
            snprintf(when, sizeof when, "%04u-%02u-%02u %02u:%02u:%02u", t.dwYear, t.dwMonth, t.dwDay, t.dwHour,
                     t.dwMinute, t.dwSecond);
            const std::string date = MediaTools::RunOutput(std::string("TZ=") + zone + " date -d '" + when + "' +%s");
            ASSERT_FALSE(date.empty()) << "GNU date gave nothing";
            const long expected = atol(date.c_str());
            EXPECT_EQ(expected, GetUTCTimebyNetTimeNew(t)) << zone << " " << when;
            EXPECT_EQ(expected, GetUTCTimebyNetTime(NET_TIME_EX{t.dwYear, t.dwMonth, t.dwDay, t.dwHour, t.dwMinute,
                                                                t.dwSecond, 0, 0, 0}));
            // The standard offset only: summer and winter differ by the DST hour.
            EXPECT_EQ(expected - timezone, GetLocalTimebyNetTimeNew(t)) << zone;
        }
    }
    EXPECT_EQ(0, GetUTCTimebyNetTimeNew(NET_TIME{1969, 1, 1, 0, 0, 0})); // before 1970
}

TEST(DevSdkJsonConversions, Schedules)
{
    auto week = [](int rows, const char* text) {
        std::string s = "[";
        for (int i = 0; i < rows; ++i) s += std::string(i ? ", " : "") + "[\"" + text + "\"]";
        return json((s + "]").c_str());
    };
    tagCFG_TIME_SCHEDULE schedule{};
    EXPECT_TRUE(GetJsonTimeSchedule(week(7, "1 00:00:00-24:00:00"), schedule));
    EXPECT_EQ(0, schedule.bEnableHoliday);
    EXPECT_EQ(24, schedule.stuTimeSection[6][0].nEndHour);
    EXPECT_TRUE(GetJsonTimeSchedule(week(8, "1 00:00:00-24:00:00"), schedule));
    EXPECT_EQ(1, schedule.bEnableHoliday);
    EXPECT_FALSE(GetJsonTimeSchedule(week(6, "1 00:00:00-24:00:00"), schedule));
    EXPECT_FALSE(GetJsonTimeSchedule(week(7, "1 00:00-24:00"), schedule));

    tagCFG_TIME_SECTION sections[6] = {};
    int rows = 0;
    EXPECT_TRUE(GetJsonTimeSchedule(json("[[\"1 1:2:3-4:5:6\"], 5, [\"2 0:0:0-1:0:0\", \"3 0:0:0-2:0:0\"]]"), sections, 3,
                                    2, &rows));
    EXPECT_EQ(3, rows);
    EXPECT_EQ(1, sections[0].dwRecordMask);
    EXPECT_EQ(0, sections[2].dwRecordMask); // row 1 skipped
    EXPECT_EQ(3, sections[5].dwRecordMask); // row 2, column 1
    EXPECT_FALSE(GetJsonTimeSchedule(json("[]"), sections, 3, 2, &rows));

    DuzADE::Json::Value out;
    ASSERT_TRUE(GetJsonTimeSchedule(week(7, "1 00:00:00-24:00:00"), schedule));
    EXPECT_TRUE(SetJsonTimeSchedule(out, schedule));
    EXPECT_EQ(7u, out.size());
    EXPECT_EQ(6u, out.subscript(0).size());
    EXPECT_EQ("1 00:00:00-24:00:00", out.subscript(0).subscript(0).asString());

    EXPECT_TRUE(SetJsonTimeGroup(out = DuzADE::Json::Value(), sections, 2));
    EXPECT_EQ("[\"1 01:02:03-04:05:06\",\"0 00:00:00-00:00:00\"]", DuzADE::Json::WriteText(out));
    EXPECT_TRUE(GetJsonTimeGroup(json("[]"), sections, 2));
    EXPECT_FALSE(GetJsonTimeGroup(out, nullptr, 2));
}

TEST(DevSdkJsonConversions, TextsRangesAndDepth)
{
    char field[32];
    memset(field, 'x', sizeof field);
    parseUtf8JasonToAssic(DuzADE::Json::Value(std::string(40, 'a')), field, sizeof field);
    EXPECT_EQ(std::string(31, 'a'), field);
    parseUtf8JasonToAssic(DuzADE::Json::Value(), field, sizeof field);
    EXPECT_EQ(std::string(31, 'a'), field); // null leaves the field alone
    DuzADE::Json::Value out;
    packetAssicToUtf8Jason(out, "abc\0def", 7);
    EXPECT_EQ("abc", out.asString());

    tagRANGE range;
    memset(&range, 0x55, sizeof range);
    deserialize_range(json("{ \"Max\" : 10.5, \"Step\" : 2 }"), range);
    EXPECT_FLOAT_EQ(10.5f, range.fMax);
    EXPECT_EQ(0.0f, range.fMin);
    EXPECT_EQ(1, range.bHasStep);
    EXPECT_EQ(0, range.bHasDefault);
    EXPECT_EQ(0, range.byReserved[31]);
    serialize_range(range, out = DuzADE::Json::Value());
    EXPECT_EQ("{\"Max\":10,\"Min\":0,\"Step\":2}", DuzADE::Json::WriteText(out));
    serialize_range_float(range, out = DuzADE::Json::Value());
    EXPECT_DOUBLE_EQ(10.5, out["Max"].asDouble());

    const Json_dimension depth(4);
    EXPECT_EQ(1, depth(json("[1, 2, 3]")));
    EXPECT_EQ(2, depth(json("[[1], [2]]")));
    EXPECT_EQ(1, depth(json("[[1], 2]")));
    EXPECT_EQ(0, depth(json("5")));
    EXPECT_EQ(-1, depth(DuzADE::Json::Value()));
    EXPECT_EQ(-1, Json_dimension(-1)(json("[1]")));
}

TEST(DevSdkJsonConversions, NameTables)
{
    EXPECT_EQ(7, ParseStorageError("ISCSIFailed"));
    EXPECT_EQ(0, ParseStorageError("iscsifailed"));
    EXPECT_EQ(2, ParseRaidError("RaidDegraded"));
    EXPECT_EQ(2, ParseSafeBeltStatue("WithoutSafeBelt"));
    unsigned char byte = 9;
    EXPECT_TRUE(ParseSeatBelt(json("\"withsafebelt\""), byte));
    EXPECT_EQ(1, byte);
    EXPECT_TRUE(ParseStrobeState(json("\"Other\""), byte));
    EXPECT_EQ(0, byte);
    EXPECT_EQ(1, ActionToInt("Appear"));
    EXPECT_EQ(1, ActionToInt("appear"));
    EXPECT_EQ(0, ActionToInt("Walk"));
    tagNET_MISSION_CONFIRM_TYPE confirm{9};
    EXPECT_FALSE(ParseConfirmAction(json("\"Maybe\""), confirm));
    EXPECT_EQ(0, confirm.emConfirm);
    int db = 9;
    EXPECT_FALSE(ParseFaceDBType(json("\"Other\""), db));
    EXPECT_EQ(9, db);
    EXPECT_TRUE(ParseFaceDBType(json("\"alarmdb\""), db));
    EXPECT_EQ(4, db);
    DuzADE::Json::Value out("keep");
    EXPECT_FALSE(PacketFaceDBType(out, 5));
    EXPECT_EQ("keep", out.asString());

    int codes[4] = {};
    int found = -1;
    GetJsonLogType(json("[\"EventLog\", \"Record\", \"Record\", \"Unknown\"]"), codes, 4, found);
    EXPECT_EQ(2, found);
    EXPECT_EQ(7, codes[0]);
    EXPECT_EQ(5, codes[1]);

    QX_COMM_PROP prop{};
    EXPECT_TRUE(ParseCommAttr(json("[9600, 8, \"None\", \"1\"]"), prop));
    EXPECT_EQ(5, prop.byBaudRate);
    EXPECT_EQ(3, prop.byDataBit);
    EXPECT_TRUE(ParseCommAttr(json("[115200, 7, \"none\", \"2\"]"), prop));
    EXPECT_EQ(0, prop.byParity);
    EXPECT_EQ(2, prop.byStopBit);
    EXPECT_FALSE(ParseCommAttr(json("[9600, 8]"), prop));
    prop = QX_COMM_PROP{3, 1, 2, 11};
    PacketCommAttr(prop, out = DuzADE::Json::Value());
    EXPECT_EQ("[null,8,\"Even\",\"1.5\"]", DuzADE::Json::WriteText(out));
}
