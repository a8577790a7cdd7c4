// Wall and split collections through the module: each request on an object
// made for the call, the list up to the caller's room.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "MatrixFixture.h"
#include "display/MonitorWallCollection.h"
#include "display/SplitCollections.h"

using matrixtest::Device;
using matrixtest::kBadParam;
using matrixtest::kNotSupported;
using matrixtest::kWait;

// Exercises the stored collections of monitor walls and splits through the matrix module against a
// scripted device. A test lists the supported methods, sets the JSON answers, starts the script
// and then calls with sized caller records. A call that gets as far as the device makes an object,
// sends its requests with it and destroys it, even if the device refuses. The counts of factory
// and destroy calls are therefore checked next to the returned data, and refusals made beforehand
// must not add to them.
TEST(MatrixCollections, WallListReadsOnlyWhatTheCallerHasRoomFor)
{
    Device d;
    // monitorWall.saveCollection is left out on purpose, which is what makes the save further down
    // return kNotSupported.
    d.script.offer({"monitorWall.getCollection", "monitorWall.getCollectionNames", "monitorWall.factory.instance",
                    "monitorWall.loadCollection"});
    d.script.answerJson("monitorWall.factory.instance", R"({"result":5})");
    d.script.answerJson("monitorWall.destroy", R"({"result":true})");
    // Five names are answered while the caller has room for two, so n2 to n4 must not lead to a
    // request of their own.
    d.script.answerJson("monitorWall.getCollectionNames",
                        R"({"result":true,"params":{"names":["n0","n1","n2","n3","n4"],"controlIDs":["c0","c1","c2","c3","c4"]}})");
    d.script.answerJson("monitorWall.getCollection",
                        R"({"result":true,"params":{"collection":{"MonitorWall":{"Name":"hall"},"Blocks":{}}}})");
    d.script.answerJson("monitorWall.loadCollection", R"({"result":false})");
    d.script.start();

    auto records = std::make_unique<tagQX_MONITORWALL_COLLECTION[]>(2);
    // The zeroing must come before the sizes are set, or it would wipe them.
    memset(records.get(), 0, 2 * sizeof(tagQX_MONITORWALL_COLLECTION));
    for (int i = 0; i < 2; ++i) records[static_cast<size_t>(i)].dwSize = sizeof(tagQX_MONITORWALL_COLLECTION);
    tagQX_IN_WM_GET_COLLECTIONS in{sizeof in, 3};
    tagQX_OUT_WM_GET_COLLECTIONS out{sizeof out, records.get(), 2, 0};
    EXPECT_EQ(0, d.matrix.MonitorWallGetCollections(d.login(), &in, &out, kWait));
    EXPECT_EQ(2, out.nCollectionCount);
    EXPECT_STREQ("n1", records[1].szName);
    // One getCollection goes out per record filled: two for n0 and n1, not five for the names
    // known.
    EXPECT_EQ(2u, d.count("monitorWall.getCollection"));
    // The name query and both reads share a single object, hence one destroy for the whole call.
    EXPECT_EQ(1u, d.count("monitorWall.destroy"));

    // A refused load still destroys its object.
    tagQX_IN_WM_LOAD_COLLECTION load{sizeof load, 3, "n1"};
    // The device's result of false comes back to the caller as a negative code.
    EXPECT_GT(0, d.matrix.MonitorWallLoadCollection(d.login(), &load, nullptr, kWait));
    EXPECT_EQ("n1", d.script.sentOf("monitorWall.loadCollection")[0].first["params"]["name"].asString());
    EXPECT_EQ(2u, d.count("monitorWall.destroy"));
    tagQX_IN_WM_SAVE_COLLECTION save{sizeof save, 3, "n9", nullptr};
    EXPECT_EQ(kNotSupported, d.matrix.MonitorWallSaveCollection(d.login(), &save, nullptr, kWait));
    // Saving is unlisted here as well, yet a null input gives kBadParam: the input is checked
    // before the method list.
    EXPECT_EQ(kBadParam, d.matrix.MonitorWallSaveCollection(d.login(), nullptr, nullptr, kWait));
    // The two objects belong to the list and the load; neither refused save made one.
    EXPECT_EQ(2u, d.count("monitorWall.factory.instance"));
    EXPECT_TRUE(devsdktest::jqAccepts(d.script.jsonRequests()));
}

TEST(MatrixCollections, SplitCollectionRequestsNameTheirCollections)
{
    Device d;
    // split.loadCollection is not in the list, so the load below is refused without an object.
    d.script.offer({"split.deleteCollection", "split.setCollectionName", "split.factory.instance"});
    d.script.answerJson("split.factory.instance", R"({"result":6})");
    d.script.answerJson("split.destroy", R"({"result":true})");
    d.script.answerJson("split.deleteCollection", R"({"result":true})");
    d.script.answerJson("split.setCollectionName", R"({"result":true})");
    d.script.start();

    const char* names[] = {"a", "b", "c"};
    // The array holds three names but the count says 2, so c must stay out of the request.
    tagQX_IN_SPLIT_DELETE_COLLECTION remove{sizeof remove, 1, names, 2};
    EXPECT_EQ(0, d.matrix.SplitDeleteCollection(d.login(), &remove, nullptr, kWait));
    const auto sent = d.script.sentOf("split.deleteCollection")[0].first;
    EXPECT_EQ(2u, sent["params"]["names"].size());
    EXPECT_EQ(6u, sent["object"].asUInt());
    tagQX_IN_SPLIT_RENAME_COLLECTION rename{sizeof rename, 1, "a", "z"};
    EXPECT_EQ(0, d.matrix.SplitRenameCollection(d.login(), &rename, nullptr, kWait));
    tagQX_IN_SPLIT_LOAD_COLLECTION load{sizeof load, 1, "z"};
    EXPECT_EQ(kNotSupported, d.matrix.SplitLoadCollection(d.login(), &load, nullptr, kWait));
    // Delete and rename destroyed one object each, and the refused load adds nothing.
    EXPECT_EQ(2u, d.count("split.destroy"));
    tagQX_IN_SPLIT_GET_COLLECTIONS list{sizeof list, 1};
    tagQX_OUT_SPLIT_GET_COLLECTIONS none{sizeof none, nullptr, 0, 0};
    // A login handle of 0 gives this code even though the output has no array either and the
    // method is unlisted.
    EXPECT_EQ(static_cast<int>(0x80000004), d.matrix.SplitGetCollections(0, &list, &none, kWait));
    EXPECT_TRUE(devsdktest::jqAccepts(d.script.jsonRequests()));
}
