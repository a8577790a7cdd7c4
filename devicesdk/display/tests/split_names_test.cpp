// The names other families share: split modes both ways (family words,
// the two special three-window names, letter case), stream types, tour
// states and the stacking-order record's copy.
#include <gtest/gtest.h>

#include "configreq/SplitSourceConverters.h"
#include "display/SplitModeNames.h"
#include "display/SplitWindowNames.h"
#include "rpc/LegacyOperationTypes.h"

TEST(SplitNames, ModeNumbersToNames)
{
    const std::pair<int, const char*> cases[] = {
        {0, "Split"},      {1, "Split1"},   {4, "Split4"},           {10, "Split3"},
        {11, "Split3B"},   {12, "Split12"}, {999, "Split999"},       {1000, "PIP"},
        {1004, "PIP4"},    {2005, "Free5"}, {3000, "CompositeSplit"}, {4001, "CompositeSplit1001"},
        {-1, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.second, CReqSplitGetMode::ConvertSplitModeToString(static_cast<tagQX_SPLIT_MODE>(c.first)))
            << c.first;
    std::string name = "kept";
    EXPECT_FALSE(ConvertSplitModeToString(static_cast<tagCFG_SPLITMODE>(-1), name));
    EXPECT_EQ("", name);
}

TEST(SplitNames, ModeNamesToNumbers)
{
    const std::pair<const char*, int> cases[] = {
        {"Split3", 10}, {"SPLIT3B", 11}, {"Split", 0},      {"Split30", 30},         {"pip", 1000},
        {"Free2", 2002}, {"CompositeSplit", 3000}, {"CompositeSplit4", 3004}, {"Window4", 1}, {"", 1},
        {"split16", 16}, {"Split99999999999999", 2147483647},
    };
    for (const auto& c : cases) EXPECT_EQ(c.second, CReqSplitGetMode::ConvertSplitModeToInt(c.first)) << c.first;
    tagCFG_SPLITMODE mode = static_cast<tagCFG_SPLITMODE>(77);
    EXPECT_FALSE(ConvertSplitModeToInt(nullptr, mode));
    EXPECT_EQ(77, mode);

    // The lower layers' form of the same conversions.
    const SplitModeNames& names = DisplaySplitModeNames();
    std::string text;
    int number = 0;
    EXPECT_TRUE(names.ToText(1001, text));
    EXPECT_EQ("PIP1", text);
    EXPECT_TRUE(names.ToMode("Free6", number));
    EXPECT_EQ(2006, number);
}

TEST(SplitNames, StreamTypesTourStatesAndZOrders)
{
    for (const auto& c : std::vector<std::pair<int, const char*>>{{-1, "Auto"}, {0, "Main"}, {3, "Extra3"},
                                                                  {4, "@"}, {5, "Preview"}, {7, "Auto"}, {-2, "Auto"}})
        EXPECT_EQ(c.second, CReqSplitGetSource::ConvertStreamTypeToString(c.first)) << c.first;
    for (const auto& c : std::vector<std::pair<const char*, int>>{{"Auto", -1}, {"Extra1", 1}, {"@", 4},
                                                                  {"extra1", 0}, {"Other", 0}})
        EXPECT_EQ(c.second, CReqSplitGetSource::ConvertStreamTypeToInt(c.first)) << c.first;
    int value = 9;
    EXPECT_FALSE(ConvertStreamTypeToInt(nullptr, value));
    EXPECT_EQ(9, value);

    for (const auto& c : std::vector<std::pair<const char*, int>>{{"start", 1}, {"stop", 2}, {"", 0}, {"Stop", 0}})
        EXPECT_EQ(c.second, CReqSplitNotifySplitTour::ParseTourStatus(c.first)) << c.first;

    // An older record without the stacking position keeps only the window.
    tagQX_WND_ZORDER from{sizeof(tagQX_WND_ZORDER), 3, 7};
    tagQX_WND_ZORDER to{8, -1, -1};
    InterfaceParamConvert(&from, &to);
    EXPECT_EQ(3, to.nWindowID);
    EXPECT_EQ(-1, to.nZorder);
}
