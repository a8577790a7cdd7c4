// The shared video-input and audio-input converters on single JSON objects.
#include <gtest/gtest.h>

#include "NewConfigTestSupport.h"
#include "rpc/LegacyTimeSection.h"
#include "newconfig/VideoInValues.h"

using DuzADE::Json::Value;
using ncfgtest::parse;

TEST(DevNewConfigVideoInValues, BacklightModesBothWays)
{
    struct Read {
        const char* object;
        int mode, type, wide, glare;
    } reads[] = {
        {R"({"Backlight":1,"WideDynamicRangeMode":1,"WideDynamicRange":40,"GlareInhibition":3})", 4, 0, 40, 3},
        {R"({"Backlight":1,"WideDynamicRangeMode":1,"WideDynamicRange":40})", 3, 0, 40, 0},
        {R"({"Backlight":2,"BacklightRegion":[1,2,3,4]})", 2, 2, 0, 0},
        {R"({"Backlight":0,"WideDynamicRangeMode":2})", 5, 0, 0, 0},
        {R"({"Backlight":7})", 0, 0, 0, 0},
        {R"({"Backlight":0})", 1, 0, 0, 0},
    };
    for (const Read& r : reads) {
        tagNET_VIDEOIN_BACKLIGHT_INFO info{};
        get_backlight_value(parse(r.object), info);
        EXPECT_EQ(r.mode, info.emBacklightMode) << r.object;
        EXPECT_EQ(r.type, info.emBacklightType) << r.object;
        EXPECT_EQ(r.wide, info.nWideDynamicRange) << r.object;
        EXPECT_EQ(r.glare, info.nGlareInhibition) << r.object;
    }
    tagNET_VIDEOIN_BACKLIGHT_INFO region{};
    get_backlight_value(parse(R"({"Backlight":2,"BacklightRegion":[1,2,3,4]})"), region);
    EXPECT_EQ(4, region.stuBacklightRegion.nBottom);

    struct Write {
        int mode, type;
        const char* object; // written over {"Keep":1}
    } writes[] = {
        {1, 0, R"({"Backlight":0,"GlareInhibition":0,"Keep":1,"WideDynamicRange":0,"WideDynamicRangeMode":0})"},
        {1, 2, R"({"Keep":1})"},
        {2, 2,
         R"({"Backlight":2,"BacklightRegion":[5,6,7,8],"GlareInhibition":0,"Keep":1,"WideDynamicRange":0,"WideDynamicRangeMode":0})"},
        {2, 3, R"({"Keep":1})"},
        {3, 0, R"({"Backlight":0,"GlareInhibition":0,"Keep":1,"WideDynamicRange":30,"WideDynamicRangeMode":1})"},
        {4, 0, R"({"Backlight":0,"GlareInhibition":9,"Keep":1,"WideDynamicRange":0,"WideDynamicRangeMode":0})"},
        {5, 0, R"({"Backlight":0,"GlareInhibition":0,"Keep":1,"WideDynamicRangeMode":2})"},
        {6, 0, R"({"Keep":1})"},
    };
    for (const Write& w : writes) {
        tagNET_VIDEOIN_BACKLIGHT_INFO info{};
        info.emBacklightMode = w.mode;
        info.emBacklightType = w.type;
        info.stuBacklightRegion = {5, 6, 7, 8};
        info.nWideDynamicRange = 30;
        info.nGlareInhibition = 9;
        Value object = parse(R"({"Keep":1})");
        set_backlight_value(object, info);
        EXPECT_EQ(w.object, DuzADE::Json::WriteText(object)) << w.mode << "/" << w.type;
    }
}

TEST(DevNewConfigVideoInValues, WhiteBalanceStabilisationAndExposure)
{
    struct Mode {
        const char* text;
        int mode;
    } modes[] = {{"Auto", 2}, {"auto", 0}, {"StreetLamp", 23}, {"", 0}};
    for (const Mode& m : modes) {
        tagNET_VIDEOIN_WHITEBALANCE_INFO info{};
        get_white_balance_value(parse(std::string("{\"WhiteBalance\":\"") + m.text + "\",\"GainRed\":5.7}"), info);
        EXPECT_EQ(m.mode, info.emWhiteBalance) << m.text;
        EXPECT_EQ(5, info.nGainRed);
    }
    for (int mode : {0, 24, -1}) {
        tagNET_VIDEOIN_WHITEBALANCE_INFO info{};
        info.emWhiteBalance = mode;
        Value object;
        set_white_balance_value(object, info);
        EXPECT_EQ("", object["WhiteBalance"].asString()) << mode;
    }

    struct Stable {
        const char* object;
        int stable;
    } stables[] = {
        {R"({"ImageStabilizationEnable":true})", 1},
        {R"({"ImageStabilizationEnable":true,"ImageStabilization":60})", 60},
        {R"({"ImageStabilizationEnable":false,"ImageStabilization":60})", 0},
        {R"({})", 0},
    };
    for (const Stable& s : stables) {
        tagNET_VIDEOIN_STABLE_INFO info{};
        get_videoin_stable_value(parse(s.object), info);
        EXPECT_EQ(s.stable, info.nStable) << s.object;
    }
    Value object = parse(R"({"ImageStabilization":45})");
    tagNET_VIDEOIN_STABLE_INFO off{};
    set_videoin_stable_value(object, off);
    EXPECT_EQ(R"({"ImageStabilization":45,"ImageStabilizationEnable":false})", DuzADE::Json::WriteText(object));

    tagNET_VIDEOIN_EXPOSURE_NORMAL_INFO exposure{};
    exposure.emCfgType = 2;
    get_exposure_normal_value(parse(R"({"ExposureMode":3,"GainMax":"50","ExposureValue1":0.25,"Gain":1e12})"), exposure);
    EXPECT_EQ(3, exposure.nExposureMode);
    EXPECT_EQ(0, exposure.nGainMax) << "a text reads as 0";
    EXPECT_EQ(0, exposure.nGain) << "out of the 32-bit range";
    EXPECT_DOUBLE_EQ(0.25, exposure.dbExposureValue1);
    EXPECT_EQ(2, exposure.emCfgType) << "the period is never touched";
    Value written;
    set_exposure_normal_value(written, exposure);
    EXPECT_EQ(9u, written.size());
}

TEST(DevNewConfigVideoInValues, TimeSectionsAndAudioSourceNames)
{
    tagQX_TSECT section{};
    EXPECT_TRUE(TimeSection::parse(Value("1 8:00:00-12:30:59"), section));
    EXPECT_EQ(8, section.iBeginHour);
    EXPECT_EQ(59, section.iEndSec);
    Value packed;
    EXPECT_TRUE(TimeSection::pack(packed, section));
    EXPECT_EQ("1 08:00:00-12:30:59", packed.asString());
    for (const char* bad : {"1 08:00", "", "x 08:00:00-12:00:00"}) {
        tagQX_TSECT s{};
        EXPECT_FALSE(TimeSection::parse(Value(bad), s)) << bad;
    }
    tagQX_TSECT wide{1, 123, 0, 0, 1, 2, 3};
    TimeSection::pack(packed, wide);
    EXPECT_EQ("1 123:00:00-01:02:03", packed.asString());

    char name[16];
    EXPECT_EQ(10, AudioInSourceTypeToString(tagNET_EM_AUDIOIN_SOURCE_TYPE(3), name, sizeof name));
    EXPECT_STREQ("HDCVI_BNC", name);
    memset(name, 'z', sizeof name);
    EXPECT_EQ(0, AudioInSourceTypeToString(tagNET_EM_AUDIOIN_SOURCE_TYPE(17), name, sizeof name));
    EXPECT_EQ(0, AudioInSourceTypeToString(tagNET_EM_AUDIOIN_SOURCE_TYPE(3), name, 9)) << "too short: nothing written";
    EXPECT_EQ('z', name[0]);
    EXPECT_EQ(1, StringToAudioInSourceType("Coaxial"));
    EXPECT_EQ(0, StringToAudioInSourceType("coaxial"));
    EXPECT_EQ(0, StringToAudioInSourceType(nullptr));
    EXPECT_EQ(16, StringToAudioInSourceType("Remote3"));
}
