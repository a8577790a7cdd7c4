// The device-control name tables in both directions.
#include <gtest/gtest.h>

#include "media/DevControlTables.h"

TEST(ControlTables, TextsAndValues)
{
    struct ToValue {
        const NameTable& table;
        const char* text;
        int value;
    };
    const ToValue toValue[] = {
        {PosMng::s_connectType, "Net", 1}, {PosMng::s_connectType, "net", 0}, {PosMng::s_parity, "None", 0},
        {PosMng::s_parity, "Space", 4},    {PosMng::s_parity, "odd", 0},      {PosMng::s_stopBit, "1.5", 1},
        {PosMng::s_stopBit, "1", 0},       {PosMng::s_connectProt, "POS", 2}, {PosMng::s_connectProt, "", 0},
        {strPtzAction, nullptr, 0},
    };
    for (const ToValue& row : toValue) EXPECT_EQ(row.value, TableTextToValue(row.table, row.text)) << row.text;

    struct ToText {
        const NameTable& table;
        int value;
        const char* text;
    };
    const ToText toText[] = {
        {strPtzAction, 4, "Tour"}, {strPtzAction, 5, ""},      {strPtzAction, 0, ""},
        {s_recEventZlw418, 1, "Alarm"}, {s_recEventZlw418, 2, ""}, {s_recEventZlw418, -1, ""},
        {PosMng::s_parity, 0, ""}, {PosMng::s_stopBit, 0, ""}, {PosMng::s_stopBit, 2, "2"},
    };
    for (const ToText& row : toText) EXPECT_STREQ(row.text, TableValueToText(row.table, row.value)) << row.value;
    EXPECT_EQ(2u, s_recEventZlw418.count);
    EXPECT_EQ(5u, PosMng::s_parity.count);
}
