// The generic codec: envelope, one table or an array, returned length, and
// the compact text; exercised over a small probe structure.
#include <cstring>
#include <string>
#include <vector>

#include "CodecTestSupport.h"
#include "codec/GenericCodec.h"
#include "rpc/JsonRead.h"

// Runs the generic parse and pack functions over a record small enough that each written field can
// be traced. The parse tests start every slot at value -1 and touched 0, so a slot that still
// holds them was not reached by the codec. The two free functions below stand beside Probe in the
// global namespace, where argument-dependent lookup can find them from a template; parseProbes and
// packProbes then wrap the raw calls and hand back result, length and contents for the tests to
// compare.
struct Probe {
    int value;
    int touched;
};

bool deserialize(const DuzADE::Json::Value& element, Probe& out)
{
    // The value records which form arrived: an array of two gives 1002 and an object gives its V.
    // That lets the dimension tests tell one element that is an array from an array of elements.
    out.value = element.isArray() ? 1000 + static_cast<int>(element.size()) : CheckedJson::IntOr(element["V"]);
    out.touched = 1;
    return true;
}

bool serialize(const Probe& in, DuzADE::Json::Value& target)
{
    target["V"] = in.value;
    // The slash shows that the writer escapes it as \/, and the name sorts before V, so the
    // expected texts also show that members come out in byte order, not in order of assignment.
    target["A/b"] = "x";
    return true;
}

namespace {

struct ProbeParsed {
    int result;
    unsigned retLen;
    std::vector<Probe> probes;
};

ProbeParsed parseProbes(const std::string& text, size_t slots, int dimension, bool arrayAllowed, bool zeroFirst,
             unsigned retLen = 0, unsigned outSize = 0)
{
    ProbeParsed parsed{0, retLen, std::vector<Probe>(slots, Probe{-1, 0})};
    // An outSize of 0 stands for the exact size of the slots, so this helper cannot ask for a
    // buffer of zero bytes. The length goes in with the caller's value because the codec adds to
    // it.
    parsed.result = CommonCfgParse_imp(text.c_str(), parsed.probes.data(),
                                       outSize ? outSize : static_cast<unsigned>(slots * sizeof(Probe)),
                                       &parsed.retLen, &CommonCfgParse<Probe>::deserialize_imp, sizeof(Probe),
                                       dimension, arrayAllowed, zeroFirst);
    return parsed;
}

std::string packProbes(const std::vector<Probe>& in, unsigned inSize, bool arrayMode, bool forceArray,
                 unsigned outSize = 512)
{
    // Filled with x so that the zero check after a failure proves the codec cleared the buffer.
    std::vector<char> out(outSize, 'x');
    if (!CommonCfgPacket_imp(in.data(), inSize, out.data(), outSize, &CommonCfgPacket<Probe>::serialize_imp,
                             sizeof(Probe), 0, arrayMode, forceArray)) {
        for (char c : out) EXPECT_EQ(c, 0); // a refused text leaves the buffer all zero
        return "<failed>";
    }
    return out.data();
}

TEST(GenericCodec, ArrayFormFillsOnlyWhatFits)
{
    const auto parsed = parseProbes(codectest::reply(R"([{"V":1},{"V":2},{"V":3}])"), 1, 0, true, false);
    EXPECT_EQ(parsed.result, 1);
    EXPECT_EQ(parsed.probes[0].value, 1);
    EXPECT_EQ(parsed.retLen, sizeof(Probe));
}

TEST(GenericCodec, NullElementsKeepTheirSlotAndCountNothing)
{
    // The length counts elements read, not the space they span: the third element lands in slot 2,
    // yet only two records are added to the starting 5. A caller cannot use it to find the last
    // filled slot.
    const auto parsed = parseProbes(codectest::reply(R"([{"V":1},null,{"V":3}])"), 3, 0, true, false, 5);
    EXPECT_EQ(parsed.result, 1);
    EXPECT_EQ(parsed.probes[0].value, 1);
    EXPECT_EQ(parsed.probes[1].value, -1);
    EXPECT_EQ(parsed.probes[2].value, 3);
    EXPECT_EQ(parsed.retLen, 5 + 2 * sizeof(Probe)); // added to, never reset
}

TEST(GenericCodec, EnvelopeFailuresAndMissingTable)
{
    // Clearing comes before the envelope is judged, so a refused reply still wipes the slots when
    // zeroFirst is set.
    auto refused = parseProbes(codectest::reply(R"({"V":1})", "false"), 2, 0, false, true);
    EXPECT_EQ(refused.result, 0);
    EXPECT_EQ(refused.probes[0].value, 0); // zeroed first
    EXPECT_EQ(refused.probes[1].touched, 0);
    // A reply without a result member is refused even though its table is usable.
    EXPECT_EQ(parseProbes(R"({"params":{"table":{"V":1}}})", 1, 0, false, false).result, 0);
    EXPECT_EQ(parseProbes("{ broken", 1, 0, false, false).result, 0);

    const auto missing = parseProbes(R"({"result":true})", 1, 0, false, false, 7);
    // An accepted reply with no table is a success that reads nothing, so callers must look at the
    // length to tell it from a filled record.
    EXPECT_EQ(missing.result, 1);
    EXPECT_EQ(missing.retLen, 7u);
    EXPECT_EQ(missing.probes[0].touched, 0);

    // Below one element: nothing at all is touched.
    const auto small = parseProbes(codectest::reply(R"({"V":1})"), 1, 0, false, true, 3, sizeof(Probe) - 1);
    EXPECT_EQ(small.result, 0);
    // The size check precedes the clearing: zeroFirst is set here, yet the slot keeps its -1.
    EXPECT_EQ(small.probes[0].value, -1);
    EXPECT_EQ(small.retLen, 3u);
}

TEST(GenericCodec, ElementDimensionChoosesTheForm)
{
    struct Case {
        const char* table;
        // How many array levels belong to one element. A table nested deeper than this is taken as
        // a list of elements.
        int dimension;
        int first;
        unsigned filled;
    };
    const Case cases[] = {
        {R"({"V":4})", 0, 4, 1},           // one object
        {R"([{"V":4},{"V":5}])", 0, 4, 2}, // array of objects
        {R"([{"V":4},{"V":5}])", 1, 1002, 1}, // one element that is an array of two
        {R"([[1],[2,3]])", 1, 1001, 2},    // array of arrays
        {R"([])", 0, 1000, 1},             // empty array: dimension 0, one element
    };
    for (const Case& c : cases) {
        const auto parsed = parseProbes(codectest::reply(c.table), 2, c.dimension, true, false);
        EXPECT_EQ(parsed.result, 1) << c.table;
        EXPECT_EQ(parsed.probes[0].value, c.first) << c.table;
        EXPECT_EQ(parsed.retLen, c.filled * sizeof(Probe)) << c.table;
    }
    // Without the array flag an array is always one element.
    EXPECT_EQ(parseProbes(codectest::reply(R"([{"V":4},{"V":5}])"), 2, 0, false, false).probes[0].value, 1002);
}

TEST(GenericCodec, PackedTexts)
{
    const std::vector<Probe> probes = {{7, 0}, {8, 0}};
    const unsigned one = sizeof(Probe);
    EXPECT_EQ(packProbes(probes, one, true, false), "{ \"A\\/b\" : \"x\", \"V\" : 7 }\n");
    // The odd extra byte is dropped: 2 * one + 1 divided by the record size gives two records.
    EXPECT_EQ(packProbes(probes, 2 * one + 1, true, false),
              "[ { \"A\\/b\" : \"x\", \"V\" : 7 }, { \"A\\/b\" : \"x\", \"V\" : 8 } ]\n");
    EXPECT_EQ(packProbes(probes, one, true, true), "[ { \"A\\/b\" : \"x\", \"V\" : 7 } ]\n");
    // Less than one record means zero elements in array mode, which is written as null and not as
    // an empty array.
    EXPECT_EQ(packProbes(probes, one - 1, true, false), "null\n");
    // The text null and its newline take five characters and the NUL a sixth, so 6 bytes are
    // enough and 5 are not.
    EXPECT_EQ(packProbes(probes, one - 1, true, false, 6), "null\n");
    EXPECT_EQ(packProbes(probes, one - 1, true, false, 5), "<failed>");
    // Outside array mode the second record is ignored, although the input size covers it.
    EXPECT_EQ(packProbes(probes, 2 * one, false, false), "{ \"A\\/b\" : \"x\", \"V\" : 7 }\n");
    // Outside array mode a short input is refused instead of read past.
    EXPECT_EQ(packProbes(probes, one - 1, false, false), "<failed>");
    const std::string text = packProbes(probes, 2 * one, true, false);
    // The size of the text leaves out the NUL, so a buffer of exactly that size is one byte short.
    EXPECT_EQ(packProbes(probes, 2 * one, true, false, static_cast<unsigned>(text.size())), "<failed>");
    EXPECT_TRUE(codectest::jqAccepts(text));
}

} // namespace
