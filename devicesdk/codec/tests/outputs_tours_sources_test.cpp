// Record modes, video outputs, tours, the collection tree and the display
// and record sources: hand-written tables pack back byte for byte, the
// one-way conversions, and the bounds of the caller's outputRecords.
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "CodecTestSupport.h"
#include "DisplayNamesStandIn.h"
#include "codec/OutputsToursSources.h"

namespace {

using codectest::pack;
using codectest::parse;
using codectest::reply;

// A caller sets the sizes of the outputRecords nested in its own.
template <class Record>
void setNestedSizes(Record&)
{
}
// Chosen over the empty template above because a plain function wins over a template that matches
// equally well. Overloads like this belong above outputRecords: one declared after it would not be
// found there, and the template would silently leave the nested sizes at 0.
void setNestedSizes(AV_CFG_MonitorTour& tour)
{
    for (auto& mask : tour.stuMask) mask.nStructSize = sizeof mask;
}
// Each window is a sized record of its own, so the size of the outer record does not cover it.
void setNestedSizes(AV_CFG_ChannelDisplaySource& output)
{
    for (auto& window : output.stuSource) window.nStructSize = sizeof window;
}

// Returns zeroed records with their sizes filled in. A smaller `size` plays a caller built with a
// shorter record, but the array is still laid out by sizeof(Record), so use it with a count of 1.
template <class Record>
std::unique_ptr<Record[]> outputRecords(size_t count, int size = sizeof(Record))
{
    std::unique_ptr<Record[]> out(new Record[count]);
    memset(out.get(), 0, count * sizeof(Record));
    for (size_t i = 0; i < count; ++i) {
        out[i].nStructSize = size;
        setNestedSizes(out[i]);
    }
    return out;
}

// Parses `table` into `count` outputRecords and packs them back.
template <class Record>
std::string outputsRoundTrip(const char* name, const std::string& table, size_t count, unsigned* retLen = nullptr)
{
    auto out = outputRecords<Record>(count);
    unsigned length = 0;
    EXPECT_EQ(parse(name, reply(table), out.get(), count * sizeof(Record), &length), 1) << name;
    if (retLen) *retLen = length;
    // The length reported by the parser decides how many records are packed, so a table of two
    // modes comes back as two. When it reports 0, one record is packed instead.
    return pack(name, out.get(), length ? length : sizeof(Record));
}

TEST(OutputsToursSources, HandWrittenTablesPackBackByteForByte)
{
    codectest::DisplayNames names;
    const std::string modes =
        "[ { \"Mode\" : 1, \"ModeExtra1\" : 2, \"ModeExtra2\" : -3 }, { \"Mode\" : 0, \"ModeExtra1\" : 0, "
        "\"ModeExtra2\" : 7 } ]\n";
    // The texts are compared whole, so they carry the packer's blanks, its alphabetical member
    // order and the closing newline.
    EXPECT_EQ(outputsRoundTrip<AV_CFG_RecordMode>("RecordMode", modes, 2), modes);
    const std::string out =
        "{ \"Color\" : { \"Brightness\" : 50, \"Contrast\" : 40, \"Hue\" : 30, \"Saturation\" : 20 }, \"IQIMode\" : true, "
        "\"Margin\" : [ 1, 2, 3, 4 ], \"Mode\" : { \"BPP\" : 32, \"Format\" : \"HDMI\", \"Height\" : 1080, "
        "\"RefreshRate\" : 60, \"ScanFormat\" : \"INTERLACE\", \"Width\" : 1920 } }\n";
    EXPECT_EQ(outputsRoundTrip<AV_CFG_VideoOutAttr>("VideoOut", out, 1), out);
    // The second tour has neither "Collections" nor "Mask". It must come back without them, so
    // empty lists are left out and not written as null or [].
    const std::string tour = "[ { \"Collections\" : [ \"day\", \"night\" ], \"Enable\" : true, \"Interval\" : 30, "
                             "\"Mask\" : { \"Split1\" : [ 0, 1 ], \"Split4\" : [ 5, 6, 7 ] } }, { \"Enable\" : false, "
                             "\"Interval\" : 0 } ]\n";
    EXPECT_EQ(outputsRoundTrip<AV_CFG_MonitorTour>("MonitorTour", tour, 2), tour);
    const std::string source = "{ \"AudioChannel\" : 1, \"AudioStream\" : \"Main\", \"Device\" : \"nvr-1\", \"Enable\" : "
                               "true, \"VideoChannel\" : 3, \"VideoStream\" : \"Extra1\" }\n";
    EXPECT_EQ(outputsRoundTrip<AV_CFG_RecordSource>("RecordSource", source, 1), source);
    // All four positions belong to one output and go into one record. The null at position 2 is a
    // window that does not exist; it has to come back as null so that "d2" stays at position 3.
    const std::string windows =
        "[ { \"AudioChannel\" : 0, \"AudioStream\" : \"Main\", \"Device\" : \"d0\", \"Enable\" : true, "
        "\"VideoChannel\" : 1, \"VideoStream\" : \"Main\" }, { \"AudioChannel\" : 0, \"AudioStream\" : \"Main\", \"Device\" : \"d1\", \"Enable\" : true, "
        "\"VideoChannel\" : 2, \"VideoStream\" : \"Extra1\" }, null, { \"AudioChannel\" : 1, \"AudioStream\" : "
        "\"Auto\", \"Device\" : \"d2\", \"Enable\" : false, \"VideoChannel\" : 0, \"VideoStream\" : \"Main\" } ]\n";
    EXPECT_EQ(outputsRoundTrip<AV_CFG_ChannelDisplaySource>("DisplaySource", windows, 1), windows);
}

// Input that is accepted but does not come back as it was sent: the record keeps a substitute, and
// the packer writes the name of that substitute.
TEST(OutputsToursSources, OneWayConversions)
{
    codectest::DisplayNames names;
    auto out = outputRecords<AV_CFG_VideoOutAttr>(1);
    unsigned retLen = 0;
    // Lower-case "hdmi" is no format (-1) and writes back as "Auto"; a scan
    // word it does not know is progressive; three margins are no margins.
    ASSERT_EQ(parse("VideoOut", reply(R"({"Margin":[1,2,3],"Mode":{"Format":"hdmi","ScanFormat":"x"}})"), out.get(),
                    sizeof(AV_CFG_VideoOutAttr), &retLen),
              1);
    EXPECT_EQ(out[0].nFormat, -1);
    EXPECT_EQ(out[0].nMargin[0], 0);
    EXPECT_EQ(retLen, sizeof(AV_CFG_VideoOutAttr));
    const DuzADE::Json::Value packed = codectest::jsonOf(pack("VideoOut", out.get(), sizeof(AV_CFG_VideoOutAttr)));
    EXPECT_EQ(packed["Mode"]["Format"].asString(), "Auto");
    EXPECT_EQ(packed["Mode"]["ScanFormat"].asString(), "PROGRESSIVE");
    // At least four margins are needed and the first four are taken: of 9, 8, 7, 6, 5 the last one
    // stored is 6.
    ASSERT_EQ(parse("VideoOut", reply(R"({"Margin":[9,8,7,6,5]})"), out.get(), sizeof(AV_CFG_VideoOutAttr)), 1);
    EXPECT_EQ(out[0].nMargin[3], 6);
}

TEST(OutputsToursSources, TableShapesPerConfiguration)
{
    auto out = outputRecords<AV_CFG_VideoOutAttr>(2);
    // Starts at 5 so that the 0 expected further down must have been written by a call.
    unsigned retLen = 5;
    // The same reply without a table: "VideoOut" fails, the others report 0.
    EXPECT_EQ(parse("VideoOut", reply("null"), out.get(), 2 * sizeof(AV_CFG_VideoOutAttr), &retLen), 0);
    auto modes = outputRecords<AV_CFG_RecordMode>(2);
    EXPECT_EQ(parse("RecordMode", reply("null"), modes.get(), 2 * sizeof(AV_CFG_RecordMode), &retLen), 1);
    EXPECT_EQ(retLen, 0u);
    // Only a null table counts as empty. A number fails, and so does a list in a reply that
    // reports failure.
    EXPECT_EQ(parse("RecordMode", reply("5"), modes.get(), 2 * sizeof(AV_CFG_RecordMode), &retLen), 0);
    EXPECT_EQ(parse("RecordMode", reply("[]", "false"), modes.get(), 2 * sizeof(AV_CFG_RecordMode), &retLen), 0);
    // One object into an older, smaller record reports the caller's size.
    auto small = outputRecords<AV_CFG_RecordMode>(1, 8);
    // The record claims 8 bytes, which end before nModeExtra1. The 77 is a marker there:
    // "ModeExtra1" is in the reply as 5 but must not be written past the caller's size.
    small[0].nModeExtra1 = 77;
    ASSERT_EQ(parse("RecordMode", reply(R"({"Mode":4,"ModeExtra1":5})"), small.get(), 8, &retLen), 1);
    EXPECT_EQ(retLen, 8u);
    EXPECT_EQ(small[0].nMode, 4);
    EXPECT_EQ(small[0].nModeExtra1, 77);
    // Display sources: an object table fails; one output's list fills the
    // first record with window numbers 0 and 2.
    auto sources = outputRecords<AV_CFG_ChannelDisplaySource>(2);
    EXPECT_EQ(parse("DisplaySource", reply("{}"), sources.get(), 2 * sizeof(AV_CFG_ChannelDisplaySource)), 0);
    // Windows are stored without gaps and carry their position in nWindowID: "a" is entry 0 with
    // number 0, "b" is entry 1 with number 2. Although there is room for two outputs, only one
    // record is reported as used.
    ASSERT_EQ(parse("DisplaySource", reply(R"([{"Device":"a"},null,{"Device":"b"}])"), sources.get(),
                    2 * sizeof(AV_CFG_ChannelDisplaySource), &retLen),
              1);
    EXPECT_EQ(retLen, sizeof(AV_CFG_ChannelDisplaySource));
    EXPECT_EQ(sources[0].nWindowNum, 2);
    EXPECT_EQ(sources[0].stuSource[1].nWindowID, 2);
    EXPECT_STREQ(sources[0].stuSource[1].szDevice, "b");
    // Record sources: an array entry that is no object keeps its record.
    auto recordSources = outputRecords<AV_CFG_RecordSource>(2);
    // A marker for the entry 7, which is no object. Its record keeps the 42 but is still counted
    // in the returned length, so the length alone doesn't tell which records were filled.
    recordSources[1].nVideoChannel = 42;
    ASSERT_EQ(parse("RecordSource", reply(R"([{"VideoChannel":1},7])"), recordSources.get(),
                    2 * sizeof(AV_CFG_RecordSource), &retLen),
              1);
    EXPECT_EQ(retLen, 2 * sizeof(AV_CFG_RecordSource));
    EXPECT_EQ(recordSources[0].nVideoChannel, 1);
    EXPECT_EQ(recordSources[1].nVideoChannel, 42);
}

TEST(OutputsToursSources, PackShapesAndUnusableInput)
{
    auto out = outputRecords<AV_CFG_VideoOutAttr>(2);
    auto modes = outputRecords<AV_CFG_RecordMode>(2);
    // Half a record is not enough for another one, so the packer has to round the count down to 1.
    // The two configurations then differ in how they write a single record.
    const unsigned half = sizeof(AV_CFG_VideoOutAttr) / 2;
    // One and a half outputRecords: "VideoOut" an object, "RecordMode" an array of one.
    EXPECT_EQ(pack("VideoOut", out.get(), sizeof(AV_CFG_VideoOutAttr) + half).substr(0, 1), "{");
    EXPECT_EQ(pack("RecordMode", modes.get(), sizeof(AV_CFG_RecordMode) + 8).substr(0, 2), "[ ");
    char text[64];
    // Called directly to see the return values. Without records "VideoOut" fails, while
    // "RecordMode" succeeds with the text of an empty table.
    EXPECT_EQ(Media_VideoOut_Packet(nullptr, 64, text, sizeof text), 0);
    ASSERT_EQ(Media_RecordMode_Packet(nullptr, 64, text, sizeof text), 1);
    EXPECT_STREQ(text, "null\n");
    modes[0].nStructSize = 0; // a size of 0 is never a stride
    EXPECT_EQ(pack("RecordMode", modes.get(), 32), "<failed>");
    // A text exactly as long as the buffer has no room for its terminator.
    modes[0].nStructSize = sizeof(AV_CFG_RecordMode);
    const std::string one = pack("RecordMode", modes.get(), sizeof(AV_CFG_RecordMode));
    EXPECT_EQ(pack("RecordMode", modes.get(), sizeof(AV_CFG_RecordMode), one.size()), "<failed>");
    // The length of a string leaves out its terminator, so one byte more is the smallest buffer
    // that works.
    EXPECT_EQ(pack("RecordMode", modes.get(), sizeof(AV_CFG_RecordMode), one.size() + 1), one);
    // A tour record larger than the output buffer packs as "null".
    auto tours = outputRecords<AV_CFG_MonitorTour>(1);
    EXPECT_EQ(pack("MonitorTour", tours.get(), sizeof(AV_CFG_MonitorTour), 1024), "null\n");
}

TEST(OutputsToursSources, TourBoundsInMemberOrder)
{
    codectest::DisplayNames names;
    std::string mask = "{";
    // Builds the members from "Split40" down to "Split1", so the order in the text is the reverse
    // of the numbers. Members are walked sorted as strings, not in the order sent: "Split1",
    // "Split10" to "Split19", "Split2" and so on. The 32 that fit end with "Split38"; "Split39",
    // "Split4" and the rest after it are dropped.
    for (int i = 40; i >= 1; --i) mask += std::string(i == 40 ? "" : ",") + "\"Split" + std::to_string(i) + "\":[1]";
    mask += "}";
    const std::string values = codectest::arrayOf("9", 70);
    auto tours = outputRecords<AV_CFG_MonitorTour>(1);
    ASSERT_EQ(parse("MonitorTour", reply("{\"Mask\":" + mask + ",\"Collections\":" + codectest::arrayOf("\"c\"", 70) + "}"),
                    tours.get(), sizeof(AV_CFG_MonitorTour)),
              1);
    EXPECT_EQ(tours[0].nMaskNum, 32);
    EXPECT_EQ(tours[0].stuMask[0].emSplitMode, 1);  // "Split1"
    EXPECT_EQ(tours[0].stuMask[1].emSplitMode, 10); // "Split10" sorts before "Split2"
    EXPECT_EQ(tours[0].nCollectionNum, 64);
    // A mask has its own limit: 70 values are sent and 64 are kept.
    ASSERT_EQ(parse("MonitorTour", reply("{\"Mask\":{\"Split2\":" + values + "}}"), tours.get(),
                    sizeof(AV_CFG_MonitorTour)),
              1);
    EXPECT_EQ(tours[0].stuMask[0].nValueNum, 64);
    // Counts beyond the arrays are not trusted when packing.
    tours[0].nMaskNum = 1000;
    tours[0].stuMask[0].nValueNum = 1000;
    tours[0].nCollectionNum = 1000;
    // The output buffer is large on purpose: a record bigger than the buffer would pack as "null"
    // and hide the clamping.
    const DuzADE::Json::Value packed = codectest::jsonOf(pack("MonitorTour", tours.get(), sizeof(AV_CFG_MonitorTour), 1 << 20));
    EXPECT_EQ(packed["Mask"]["Split2"].size(), 64u);
    EXPECT_EQ(packed["Collections"].size(), 64u);
}

// Keeps the node records together with the head that points into them. Do not copy a Tree or
// resize its nodes: the pointer in the head would still refer to the old storage.
struct Tree {
    std::vector<AV_CFG_MonitorFavorite> nodes;
    AV_CFG_MonitorCollection head{};
    explicit Tree(int capacity) : nodes(capacity)
    {
        memset(nodes.data(), 0, nodes.size() * sizeof nodes[0]);
        // Every node needs its full size set, since the parser leaves a record with a smaller size
        // unfilled.
        for (auto& node : nodes) node.nStructSize = sizeof node;
        head = {sizeof head, nodes.data(), capacity, 0};
    }
};

TEST(MonitorCollection, DirectoryAndLayoutRoundTrip)
{
    codectest::DisplayNames names;
    const std::string tree =
        "{ \"A\" : { \"Directory\" : true, \"L\" : { \"Mode\" : \"Split4\", \"Windows\" : [ null, { \"Enable\" : true, "
        "\"Source\" : { \"AudioChannel\" : 0, \"AudioStream\" : \"Main\", \"Device\" : \"w1\", \"Enable\" : true, "
        "\"VideoChannel\" : 1, \"VideoStream\" : \"Main\" } }, null, { \"Enable\" : false, \"Source\" : { "
        "\"AudioChannel\" : 0, \"AudioStream\" : \"Main\", \"Device\" : \"w2\", \"Enable\" : false, \"VideoChannel\" : 2, "
        "\"VideoStream\" : \"Extra1\" } } ] } } }\n";
    Tree out(4);
    unsigned retLen = 0;
    // The nodes come out flat, a directory before what it holds. szPath names only the parents, so
    // "A" has an empty path and "L" has the path "A".
    ASSERT_EQ(parse("MonitorCollection", reply(tree), &out.head, sizeof out.head, &retLen), 1);
    EXPECT_EQ(retLen, sizeof(AV_CFG_MonitorCollection));
    ASSERT_EQ(out.head.nRetCount, 2);
    EXPECT_EQ(out.nodes[0].bDir, 1);
    EXPECT_STREQ(out.nodes[0].szName, "A");
    EXPECT_STREQ(out.nodes[0].szPath, "");
    EXPECT_EQ(out.nodes[1].bDir, 0);
    EXPECT_STREQ(out.nodes[1].szPath, "A");
    EXPECT_EQ(out.nodes[1].nWindowNum, 2);
    // Windows 0 and 2 are null and take no entry, so the two stored windows carry the numbers 1
    // and 3. The packer uses these numbers to put the nulls back.
    EXPECT_EQ(out.nodes[1].stuWindow[0].nWindowID, 1);
    EXPECT_EQ(out.nodes[1].stuWindow[1].nWindowID, 3);
    // Four nodes were allocated and two are in use. Lowering the capacity keeps the two blank
    // records out of what is packed.
    out.head.nMaxCount = out.head.nRetCount;
    EXPECT_EQ(pack("MonitorCollection", &out.head, sizeof out.head), tree);
}

TEST(MonitorCollection, CapacityPathsAndForeignRecords)
{
    codectest::DisplayNames names;
    // Five nodes in walk order: a, a.b, a.b.c, a.d, e.
    const std::string tree = R"({"e":{"Mode":"Split1"},"a":{"Directory":1,"d":{"Mode":"Split1"},)"
                             R"("b":{"Directory":true,"c":{"Mode":"Split9"}}}})";
    // With room for three, the walk stops after a, a.b and a.b.c. The returned count is the number
    // that fitted, not the five nodes in the tree.
    Tree out(3);
    out.nodes[2].nStructSize = 100; // not a complete record: left alone, still counted
    ASSERT_EQ(parse("MonitorCollection", reply(tree), &out.head, sizeof out.head), 1);
    EXPECT_EQ(out.head.nRetCount, 3);
    EXPECT_STREQ(out.nodes[1].szName, "b");
    EXPECT_STREQ(out.nodes[1].szPath, "a");
    EXPECT_EQ(out.nodes[2].nStructSize, 100);
    EXPECT_STREQ(out.nodes[2].szName, "");
    // A path with blanks and empty words still finds its parent.
    DuzADE::Json::Value root;
    // The path is split at the dots, blanks around a word are cut and empty words are skipped, so
    // this walks to "a" and then "b", creating both on the way.
    GetNodeByPath(root, " a .. b ")["x"] = 1;
    EXPECT_EQ(root["a"]["b"]["x"].asInt(), 1);
    // A lone dot has only empty words, so no step is taken and the root itself comes back.
    // Comparing addresses rules out a copy.
    EXPECT_EQ(&GetNodeByPath(root, "."), &root);
    // A missing table reports no nodes; a null favourite array packs nothing.
    out.head.nRetCount = 9;
    unsigned retLen = 9;
    ASSERT_EQ(parse("MonitorCollection", reply("null"), &out.head, sizeof out.head, &retLen), 1);
    EXPECT_EQ(out.head.nRetCount, 0);
    EXPECT_EQ(retLen, 0u);
    out.head.pstuFavorite = nullptr;
    EXPECT_EQ(pack("MonitorCollection", &out.head, sizeof out.head), "null\n");
}

TEST(OutputsToursSources, OtherJsonLibrariesAndJqAgree)
{
    codectest::DisplayNames names;
    const std::string table = R"([{"Mode":1,"ModeExtra1":2,"ModeExtra2":3}])";
    auto a = outputRecords<AV_CFG_RecordMode>(1);
    auto b = outputRecords<AV_CFG_RecordMode>(1);
    ASSERT_EQ(parse("RecordMode", reply(table), a.get(), sizeof(AV_CFG_RecordMode)), 1);
    const std::string rewritten = codectest::pythonRewritten(reply(table));
    ASSERT_FALSE(rewritten.empty());
    ASSERT_EQ(parse("RecordMode", rewritten, b.get(), sizeof(AV_CFG_RecordMode)), 1);
    // Both records were zeroed before parsing, so comparing all their bytes is sound: a difference
    // can only come from what the two parses wrote.
    EXPECT_EQ(memcmp(a.get(), b.get(), sizeof(AV_CFG_RecordMode)), 0);
    EXPECT_TRUE(codectest::jqAccepts(pack("RecordMode", a.get(), sizeof(AV_CFG_RecordMode))));
}

} // namespace
