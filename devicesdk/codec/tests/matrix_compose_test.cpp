// Analog matrices, their protocols, the subordinate matrices and the
// composite channels: hand-written tables back byte for byte, the one-way
// source format, member order under a capacity and the packers' bounds.
#include <cstring>
#include <memory>
#include <string>

#include "CodecTestSupport.h"
#include "DisplayNamesStandIn.h"
#include "codec/MatrixCompose.h"

namespace {

using codectest::pack;
using codectest::parse;
using codectest::reply;

// Each layout goes through parse and pack on the same record and has to give the text it started
// from.
TEST(MatrixCompose, HandWrittenTablesPackBackByteForByte)
{
    codectest::DisplayNames names;
    tagCFG_ANALOG_MATRIX_INPUT_SOURCE sources[2] = {};
    tagCFG_ANALOG_MATRIX_INFO matrix{};
    // The sources go into the caller's array, so pointer and capacity must be set before parsing.
    // The parser only reports how many it filled.
    matrix.pstuInputSources = sources;
    matrix.nMaxInputSources = 2;
    // The member name "m1" is the key of the record. Both sources say "VGA" because that is the
    // name the packer writes, so another format would not come back unchanged.
    const std::string matrixTable =
        "{ \"m1\" : { \"CommPort\" : { \"Address\" : 3, \"Attribute\" : [ 9600, 8, \"None\", \"1\" ], \"PortIndex\" : 1 }, "
        "\"InputChannelCount\" : 16, \"InputChannelSource\" : [ { \"Active\" : true, \"ControlID\" : \"c1\", \"Format\" : "
        "\"VGA\", \"Name\" : \"in1\" }, { \"Active\" : false, \"ControlID\" : \"\", \"Format\" : \"VGA\", \"Name\" : "
        "\"in2\" } ], \"Model\" : \"AM-16\", \"Name\" : \"main\", \"OutputChannelCount\" : 4, \"PassWord\" : \"secret\", "
        "\"Protocol\" : \"proto\", \"UserName\" : \"admin\" } }\n";
    unsigned retLen = 0;
    ASSERT_EQ(parse("AnalogMatrix", reply(matrixTable), &matrix, sizeof matrix, &retLen), 1);
    EXPECT_EQ(retLen, sizeof matrix);
    EXPECT_EQ(matrix.nRetInputSources, 2);
    EXPECT_EQ(pack("AnalogMatrix", &matrix, sizeof matrix), matrixTable);

    tagCFG_ANALOG_MATRIX_PROTOCOL protocols[2] = {};
    const std::string protocolTable = "{ \"a\" : { \"Protocol\" : \"P1\" }, \"b\" : { \"Protocol\" : \"P2\" } }\n";
    ASSERT_EQ(parse("AnalogMatrixProtocol", reply(protocolTable), protocols, sizeof protocols), 1);
    EXPECT_EQ(pack("AnalogMatrixProtocol", protocols, sizeof protocols), protocolTable);

    auto lower = std::make_unique<tagCFG_LOWER_MATRIX_LIST>();
    // Two forms of empty: an output without inputs has "In" as null, and a matrix without outputs
    // is itself null but keeps its place in the outer array.
    const std::string lowerTable =
        "[ [ { \"In\" : [ 1, 2 ], \"Mode\" : \"Split4\", \"Name\" : \"o1\" }, { \"In\" : null, \"Mode\" : \"Split1\", "
        "\"Name\" : \"o2\" } ], null ]\n";
    ASSERT_EQ(parse("LowerMatrix", reply(lowerTable), lower.get(), sizeof *lower), 1);
    EXPECT_EQ(pack("LowerMatrix", lower.get(), sizeof *lower), lowerTable);

    // Both names use the same record and the same text form.
    for (const char* name : {"ComposeChannel", "ComposeLinkage"}) {
        tagCFG_COMPOSE_CHANNEL compose{};
        const std::string composeTable = "{ \"ChannelCombination\" : [ 0, 3, 2 ], \"Split\" : \"Split4\" }\n";
        ASSERT_EQ(parse(name, reply(composeTable), &compose, sizeof compose), 1);
        EXPECT_EQ(pack(name, &compose, sizeof compose), composeTable);
    }
}

// Replies larger than the records, counts beyond the arrays, and members that are missing or null.
TEST(MatrixCompose, MemberOrderCapacitiesAndOneWayFormat)
{
    tagCFG_ANALOG_MATRIX_INPUT_SOURCE sources[2] = {};
    tagCFG_ANALOG_MATRIX_INFO matrix{};
    matrix.pstuInputSources = sources;
    matrix.nMaxInputSources = 2;
    // A mark that shows whether a matrix without "CommPort" resets the port.
    matrix.nPortIndex = 7;
    const std::string key(200, 'k');
    // Three matrices, of which "A" has five sources for an array of two, and the last has a
    // 200-character name for a shorter key field.
    const std::string table = "{\"B\":{},\"A\":{\"InputChannelSource\":" +
                              codectest::arrayOf(R"({"Name":"s","Format":"CVBS"})", 5) + "},\"" + key + "\":{}}";
    unsigned retLen = 0;
    // The buffer holds one record, so one matrix is taken. In name order the upper-case "A" comes
    // first, before "B" and the long key of lower-case letters.
    ASSERT_EQ(parse("AnalogMatrix", reply(table), &matrix, sizeof matrix, &retLen), 1);
    EXPECT_STREQ(matrix.szKey, "A"); // member-name order, not text order
    EXPECT_EQ(retLen, sizeof matrix);
    EXPECT_EQ(matrix.nRetInputSources, 2);
    EXPECT_EQ(sources[1].emFormat, 0); // "CVBS" reads as 0 ...
    EXPECT_EQ(matrix.nPortIndex, 7);   // no "CommPort": kept
    EXPECT_NE(pack("AnalogMatrix", &matrix, sizeof matrix).find("\"Format\" : \"VGA\""), std::string::npos); // ... packs as "VGA"
    tagCFG_ANALOG_MATRIX_INFO three[3] = {};
    // With room for all three matrices the long key comes last and is cut to 127 characters. The
    // records have no source arrays yet, and parsing still succeeds.
    ASSERT_EQ(parse("AnalogMatrix", reply(table), three, sizeof three), 1);
    EXPECT_EQ(std::string(three[2].szKey), key.substr(0, 127));
    // A null source array is never written through.
    three[0].pstuInputSources = nullptr;
    three[0].nMaxInputSources = 5;
    ASSERT_EQ(parse("AnalogMatrix", reply(table), three, sizeof three), 1);
    EXPECT_NE(pack("AnalogMatrix", three, sizeof three).find("\"InputChannelSource\" : null"), std::string::npos);

    tagCFG_ANALOG_MATRIX_PROTOCOL empty[2] = {};
    // Records without a key and protocol are not written, so the whole table packs as null.
    EXPECT_EQ(pack("AnalogMatrixProtocol", empty, sizeof empty), "null\n");
    ASSERT_EQ(parse("AnalogMatrixProtocol", reply("null"), empty, sizeof empty, &retLen), 1);
    // A null table succeeds with a length of 0 here, while the subordinate matrices below report
    // their full record for the same reply.
    EXPECT_EQ(retLen, 0u);
    EXPECT_EQ(parse("AnalogMatrix", reply("{}", "false"), empty, sizeof empty), 0);

    auto lower = std::make_unique<tagCFG_LOWER_MATRIX_LIST>();
    // 70 inputs on an output, repeated for 20 matrices, exceed both limits. The counts stored are
    // those of what was kept, 64 and 16.
    const std::string output = "{\"In\":" + codectest::arrayOf("5", 70) + "}";
    ASSERT_EQ(parse("LowerMatrix", reply(codectest::arrayOf("[" + output + "]", 20)), lower.get(), sizeof *lower), 1);
    EXPECT_EQ(lower->nMatrixCount, 16);
    EXPECT_EQ(lower->stuMatrix[0].stuOutput[0].nInputChannelCount, 64);
    // A count beyond the array is cut when packing as well: 40 gives 16 matrices.
    lower->nMatrixCount = 40;
    EXPECT_EQ(codectest::jsonOf(pack("LowerMatrix", lower.get(), sizeof *lower, 1 << 20)).size(), 16u);
    EXPECT_EQ(pack("LowerMatrix", lower.get(), sizeof *lower - 1), "<failed>");
    ASSERT_EQ(parse("LowerMatrix", reply("null"), lower.get(), sizeof *lower, &retLen), 1);
    EXPECT_EQ(retLen, sizeof *lower);

    tagCFG_COMPOSE_CHANNEL compose{};
    // 300 channels are cut to the 256 the record holds.
    ASSERT_EQ(parse("ComposeChannel", reply("{\"ChannelCombination\":" + codectest::arrayOf("1", 300) + "}"), &compose,
                    sizeof compose),
              1);
    EXPECT_EQ(compose.nChannelCount, 256);
    // A channel count of zero leaves "ChannelCombination" out.
    compose.nChannelCount = 0;
    const std::string split = pack("ComposeChannel", &compose, sizeof compose);
    EXPECT_EQ(split.find("ChannelCombination"), std::string::npos);
    // A buffer of exactly the text's length fails because the terminating zero needs one byte
    // more.
    EXPECT_EQ(pack("ComposeChannel", &compose, sizeof compose, split.size()), "<failed>");
    EXPECT_TRUE(codectest::jqAccepts(split));
}

} // namespace
