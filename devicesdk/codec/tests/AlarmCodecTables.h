// The round trip the alarm, access and building codec tests share: a
// hand-written table parsed into a zeroed record and packed back, which
// must give the same text, also when another JSON library wrote the table.
#pragma once

#include <string>
#include <vector>

#include "CodecTestSupport.h"

namespace alarmtest {

// A legacy event handler as the packers write it back.
inline const std::string& legacyHandler()
{
    static const std::string text = "{ \"AlarmOutEnable\" : false, \"RecordChannels\" : [ 0, 3 ], \"RecordEnable\" : true, "
                                    "\"TimeSection\" : " + codectest::zeroSectionRows() + " }";
    return text;
}

constexpr unsigned kLengthUntouched = 7;

struct Table {
    const char* name;
    unsigned size; // parsed into, and packed from
    std::string text;
    unsigned length = 0;     // the length the parse reports, 0 for `size`
    bool inReply = true;     // the text goes inside a reply's "params"."table"
    bool pythonAlike = true; // python writes the text's reals the same way
};

inline std::string roundTrip(const Table& table, const std::string& text)
{
    std::vector<unsigned char> record(table.size, 0);
    unsigned retLen = kLengthUntouched;
    if (!codectest::parse(table.name, table.inReply ? codectest::reply(text) : text, record.data(), table.size, &retLen))
        return "<parse failed>";
    EXPECT_EQ(retLen, table.length ? table.length : table.size) << table.name;
    return codectest::pack(table.name, record.data(), table.size, 1 << 21);
}

template <size_t N>
void expectRoundTrips(const Table (&tables)[N])
{
    for (const Table& table : tables) {
        EXPECT_EQ(roundTrip(table, table.text), table.text) << table.name;
        EXPECT_TRUE(codectest::jqAccepts(table.text)) << table.name;
        if (table.pythonAlike) {
            EXPECT_EQ(roundTrip(table, codectest::pythonRewritten(table.text)), table.text) << table.name;
        }
    }
}

} // namespace alarmtest
