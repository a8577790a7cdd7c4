// Saved wall layouts, collection tours, input boundaries and output titles:
// hand-written tables back byte for byte through the caller's arrays, and
// the shapes, capacities and null arrays each operation meets.
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "CodecTestSupport.h"
#include "DisplayNamesStandIn.h"
#include "codec/WallCollections.h"

namespace {

using codectest::pack;
using codectest::parse;
using codectest::reply;

// One list of `collections` collections of two blocks of two windows each.
struct Saved {
    // The three arrays own the storage and the list only points into it: list to collections,
    // collections to blocks, blocks to windows. None of them may be resized once linked, as that
    // could move the elements and leave the pointers dangling.
    std::vector<tagCFG_SPLIT_WINDOW> windows;
    std::vector<tagCFG_BLOCK_COLLECTION> blocks;
    std::unique_ptr<tagCFG_MONITORWALL_COLLECTION[]> collections;
    tagCFG_MONITORWALL_COLLECTION_LIST list{};
    explicit Saved(int count) : windows(4 * count), blocks(2 * count), collections(new tagCFG_MONITORWALL_COLLECTION[count])
    {
        // All three arrays are cleared before the loop links them, since clearing afterwards would
        // erase the pointers and capacities.
        memset(windows.data(), 0, windows.size() * sizeof windows[0]);
        memset(blocks.data(), 0, blocks.size() * sizeof blocks[0]);
        memset(collections.get(), 0, count * sizeof(tagCFG_MONITORWALL_COLLECTION));
        for (int c = 0; c < count; ++c) {
            collections[c].pstuBlockCollections = &blocks[2 * c];
            collections[c].nMaxBlockCollections = 2;
            for (int b = 0; b < 2; ++b) {
                // Each collection owns two neighbouring blocks and each block two neighbouring
                // windows. For c = 1 and b = 1 that is block 3 with windows 6 and 7.
                blocks[2 * c + b].pstuWindows = &windows[4 * c + 2 * b];
                blocks[2 * c + b].nMaxWindows = 2;
            }
        }
        list = {collections.get(), count, 0};
    }
};

TEST(WallCollections, HandWrittenTablesPackBackByteForByte)
{
    codectest::DisplayNames names;
    const std::string source = "{ \"AudioChannel\" : 0, \"AudioStream\" : \"Main\", \"ControlID\" : \"src\", \"Device\" : "
                               "\"cam\", \"Enable\" : true, \"VideoChannel\" : 2, \"VideoStream\" : \"Extra1\" }";
    const std::string window = "{ \"ControlID\" : \"w1\", \"Enable\" : true, \"FreePosition\" : { \"Directable\" : true, "
                               "\"Rect\" : [ 0, 0, 4096, 4096 ], \"Zorder\" : 1 }, \"Source\" : " + source +
                               ", \"WindowID\" : 0 }";
    // A window without a source has no "Source" member at all. It is used three times with the
    // same WindowID of 1, so the number is carried as data and not worked out from the window's
    // position.
    const std::string idle = "{ \"ControlID\" : \"\", \"Enable\" : false, \"FreePosition\" : { \"Directable\" : false, "
                             "\"Rect\" : [ 0, 0, 0, 0 ], \"Zorder\" : 0 }, \"WindowID\" : 1 }";
    const std::string wall = "{ \"Desc\" : \"\", \"Enable\" : true, \"GridColumn\" : 1, \"GridLine\" : 1, \"Name\" : \"w\" }";
    const std::string table = "[ { \"day\" : { \"Blocks\" : { \"b1\" : { \"CompositeScene\" : { \"ControlID\" : \"cs\", "
                              "\"Mode\" : \"Split4\", \"Windows\" : [ " + window + ", " + idle + " ] } }, \"b2\" : { "
                              "\"CompositeScene\" : { \"ControlID\" : \"\", \"Mode\" : \"Split1\", \"Windows\" : [ " +
                              idle + ", " + idle + " ] } } }, \"ControlID\" : \"c1\", \"MonitorWall\" : " + wall +
                              " } } ]\n";
    Saved saved(1);
    unsigned retLen = 0;
    ASSERT_EQ(parse("MonitorWallCollection", reply(table), &saved.list, sizeof saved.list, &retLen), 1);
    EXPECT_EQ(retLen, sizeof saved.list);
    // Each level reports its own count: one collection, two blocks in it, two windows in the first
    // block. The packer needs them to rebuild the same nesting.
    EXPECT_EQ(saved.list.nRetCollections, 1);
    EXPECT_EQ(saved.collections[0].nRetBlockCollections, 2);
    EXPECT_EQ(saved.blocks[0].nRetWindows, 2);
    EXPECT_EQ(saved.windows[0].stuSource.bDeviceInfoValid, 0);
    EXPECT_EQ(pack("MonitorWallCollection", &saved.list, sizeof saved.list, 1 << 20), table);

    // The second tour has no members. Its group is null and not an empty array, and the packer
    // writes it back the same way.
    const std::string tours = "[ { \"Group\" : [ \"day\", \"night\" ], \"Interval\" : 60 }, { \"Group\" : null, "
                              "\"Interval\" : 5 } ]\n";
    std::vector<tagCFG_MONITORWALL_COLLECTION_TOUR_INFO> tour(2);
    ASSERT_EQ(parse("MonitorWallCollectionTour", reply(tours), tour.data(), 2 * sizeof tour[0], &retLen), 1);
    EXPECT_EQ(retLen, 2 * sizeof tour[0]);
    EXPECT_EQ(pack("MonitorWallCollectionTour", tour.data(), 2 * sizeof tour[0]), tours);

    // The -1 checks that edges keep their sign on the way in and out.
    const std::string boundaries = "[ { \"Bottom\" : 4, \"Left\" : 1, \"Right\" : 3, \"Up\" : 2 }, { \"Bottom\" : 0, "
                                   "\"Left\" : -1, \"Right\" : 0, \"Up\" : 0 } ]\n";
    tagCFG_VIDEO_IN_BOUNDARY boundary[2];
    ASSERT_EQ(parse("VideoInBoundary", reply(boundaries), boundary, sizeof boundary), 1);
    EXPECT_EQ(pack("VideoInBoundary", boundary, sizeof boundary), boundaries);
    // The name ends in a two-byte UTF-8 character, which has to come back as the same raw bytes
    // and not as an escape sequence.
    const std::string titles = "{ \"Name\" : \"Hall \xc3\xa9\" }\n";
    tagCFG_VIDEO_OUT_TITLE title[1] = {};
    ASSERT_EQ(parse("VideoOutputTitle", reply(titles), title, sizeof title, &retLen), 1);
    EXPECT_EQ(retLen, sizeof title);
    EXPECT_EQ(pack("VideoOutputTitle", title, sizeof title), titles);
    EXPECT_TRUE(codectest::jqAccepts(table));
}

TEST(WallCollections, NullArraysCapacitiesAndKeptRecords)
{
    Saved saved(1);
    strcpy(saved.blocks[1].szName, "kept");
    const std::string table = R"([{"x":{"Blocks":{"a":{"CompositeScene":{"Windows":[{"FreePosition":{"Rect":[1,2,3]}}]}},)"
                              R"("b":{"CompositeScene":null}}}}])";
    // A value set beforehand shows whether the rectangle was written: had the three numbers been
    // taken, nRight would no longer be 9.
    saved.windows[0].stuRect.nRight = 9;
    ASSERT_EQ(parse("MonitorWallCollection", reply(table), &saved.list, sizeof saved.list), 1);
    EXPECT_EQ(saved.collections[0].nRetBlockCollections, 2); // the null scene counts ...
    EXPECT_STREQ(saved.blocks[1].szName, "kept");            // ... and keeps its record
    EXPECT_EQ(saved.windows[0].stuRect.nRight, 9);           // three numbers: no rectangle
    // A null window or block array is never written through.
    saved.blocks[0].pstuWindows = nullptr;
    saved.collections[0].pstuBlockCollections = nullptr;
    ASSERT_EQ(parse("MonitorWallCollection", reply(table), &saved.list, sizeof saved.list), 1);
    // With its block array gone the collection is still packed under its name, and its "Blocks"
    // come out as null.
    EXPECT_TRUE(codectest::jsonOf(pack("MonitorWallCollection", &saved.list, sizeof saved.list, 1 << 20))
                    .subscript(0)["x"]["Blocks"]
                    .isNull());
    // A list without capacity is skipped but counted, and packs as null.
    tagCFG_MONITORWALL_COLLECTION_LIST empty[2] = {{saved.collections.get(), 0, 7}, {nullptr, 3, 7}};
    unsigned retLen = 0;
    ASSERT_EQ(parse("MonitorWallCollection", reply("[{},{}]"), empty, sizeof empty, &retLen), 1);
    EXPECT_EQ(retLen, sizeof empty);
    EXPECT_EQ(empty[0].nRetCollections, 7);
    EXPECT_EQ(pack("MonitorWallCollection", empty, sizeof empty), "[ null, null ]\n");
    // A null table also succeeds, but with a length of 0, whereas the two skipped lists were
    // counted in full.
    ASSERT_EQ(parse("MonitorWallCollection", reply("null"), empty, sizeof empty, &retLen), 1);
    EXPECT_EQ(retLen, 0u);

    tagCFG_MONITORWALL_COLLECTION_TOUR_INFO tour{};
    ASSERT_EQ(parse("MonitorWallCollectionTour", reply("{\"Group\":" + codectest::arrayOf("\"g\"", 70) + "}"), &tour,
                    sizeof tour),
              1);
    // Of the 70 names given the 64 that fit are kept, and the count is the number stored, not the
    // number in the reply.
    EXPECT_EQ(tour.nCollectionCount, 64);
    tour.nCollectionCount = -1; // taken as unsigned, and bounded
    // Read as unsigned, -1 is far above 64, so the bound applies and all 64 names are packed
    // instead of none.
    EXPECT_EQ(codectest::jsonOf(pack("MonitorWallCollectionTour", &tour, sizeof tour, 1 << 20))["Group"].size(), 64u);
    EXPECT_EQ(parse("MonitorWallCollectionTour", reply("\"x\""), &tour, sizeof tour), 0);

    tagCFG_VIDEO_IN_BOUNDARY boundary[2];
    // Filled with a non-zero pattern so the zero checked in the last record can only come from the
    // parser. A string in place of the table clears the whole buffer and succeeds with a length of
    // 0, while the tour parser above refuses it.
    memset(boundary, 0x33, sizeof boundary);
    ASSERT_EQ(parse("VideoInBoundary", reply("\"x\""), boundary, sizeof boundary, &retLen), 1);
    EXPECT_EQ(retLen, 0u);
    EXPECT_EQ(boundary[1].nBottom, 0); // cleared
    tagCFG_VIDEO_OUT_TITLE titles[2] = {};
    strcpy(titles[0].szName, "one");
    strcpy(titles[1].szName, "two");
    EXPECT_EQ(pack("VideoOutputTitle", titles, sizeof titles), "[ { \"Name\" : \"one\" }, { \"Name\" : \"two\" } ]\n");
    // One and a half records give an array with one entry, while exactly one record, as in the
    // test above, gives a bare object. The brackets thus depend on the size passed and not on the
    // number of titles packed.
    EXPECT_EQ(pack("VideoOutputTitle", titles, sizeof titles[0] * 3 / 2), "[ { \"Name\" : \"one\" } ]\n");
    EXPECT_EQ(pack("VideoOutputTitle", titles, sizeof titles[0] / 2), "<failed>");
    const std::string one = pack("VideoOutputTitle", titles, sizeof titles[0]);
    // The length of the text has no room for the terminating zero, so packing fails by one byte.
    EXPECT_EQ(pack("VideoOutputTitle", titles, sizeof titles[0], one.size()), "<failed>");
    EXPECT_EQ(parse("VideoOutputTitle", reply("{}", "false"), titles, sizeof titles), 0);
}

} // namespace
