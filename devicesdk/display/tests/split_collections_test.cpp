// Split collections on the stand-in: names listed into the caller's array,
// and the load, save, rename and delete texts with their missing names.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DisplayFixture.h"
#include "display/SplitCollections.h"
#include "rpc/MatrixFunMdl.h"

using devsdktest::jqRequestIs;
using disptest::OnStandIn;

TEST(SplitCollections, NamesIntoTheCallersCapacity)
{
    OnStandIn d;
    std::string names = "\"" + std::string(80, 'n') + "\"";
    for (int i = 1; i < 12; ++i) names += ",\"c" + std::to_string(i) + "\"";
    d.script.offer({"split.getCollectionNames"});
    d.script.answerJson("split.factory.instance", R"({"result":17})");
    d.script.answerJson("split.destroy", R"({"result":true})");
    d.script.answerJson("split.getCollectionNames", R"({"result":true,"params":{"names":[)" + names + "]}}");
    d.script.start();
    CMatrixFunMdl matrix(&d.manager);

    std::vector<tagQX_BLOCK_COLLECTION> collections(5);
    for (auto& c : collections) {
        memset(static_cast<void*>(&c), 0, sizeof c);
        c.dwSize = sizeof c;
    }
    const tagQX_IN_SPLIT_GET_COLLECTIONS in{sizeof in, 2};
    tagQX_OUT_SPLIT_GET_COLLECTIONS out{sizeof out, collections.data(), 5, 0};
    ASSERT_EQ(0, SplitGetCollections(d.manager, matrix, d.login(), &in, &out, 5000));
    EXPECT_EQ(5, out.nCollectionCount);
    EXPECT_EQ(63u, strlen(collections[0].szName));
    EXPECT_STREQ("c4", collections[4].szName);
    EXPECT_EQ(1u, d.script.sentOf("split.destroy").size());
    EXPECT_TRUE(jqRequestIs(d.script.jsonRequests()[d.script.jsonRequests().size() - 2],
                            R"({"method":"split.getCollectionNames","object":17,"params":null})"));

    // "names" that is an object: success, nothing listed.
    d.script.answerJson("split.getCollectionNames", R"({"result":true,"params":{"names":{"a":"b"}}})");
    out.nCollectionCount = 9;
    ASSERT_EQ(0, SplitGetCollections(d.manager, matrix, d.login(), &in, &out, 5000));
    EXPECT_EQ(0, out.nCollectionCount);
    EXPECT_EQ(static_cast<int>(0x80000007), SplitGetCollections(d.manager, matrix, d.login(), &in, nullptr, 5000));
}

TEST(SplitCollections, NamedRequestsAndDeletion)
{
    CReqSplitLoadCollection load;
    load.SetRequestInfo({9, 5, 17}, nullptr);
    EXPECT_TRUE(jqRequestIs(disptest::textOf(load), R"({"method":"split.loadCollection","object":17,"params":{"name":""}})"));
    CReqSplitSaveCollection save;
    save.SetRequestInfo({9, 5, 17}, "evening");
    EXPECT_TRUE(jqRequestIs(disptest::textOf(save), R"({"method":"split.saveCollection","object":17,"params":{"name":"evening"}})"));
    CReqSplitSetCollectionName rename;
    rename.SetRequestInfo({9, 5, 17}, "evening", nullptr);
    EXPECT_TRUE(jqRequestIs(disptest::textOf(rename),
                            R"({"method":"split.setCollectionName","object":17,"params":{"oldName":"evening","newName":""}})"));

    const char* const three[] = {"b", nullptr, "a"};
    const struct {
        const char* const* names;
        int count;
        const char* expected;
    } cases[] = {{three, 0, "null"}, {three, -4, "null"}, {three, 3, R"(["b","","a"])"}, {nullptr, 2, R"(["",""])"}};
    for (const auto& c : cases) {
        CReqSplitDeleteCollection remove;
        remove.SetRequestInfo({9, 5, 17}, c.names, c.count);
        EXPECT_TRUE(jqRequestIs(disptest::textOf(remove), std::string(R"({"method":"split.deleteCollection","object":17,"params":{"names":)") +
                                                              c.expected + "}}"))
            << c.count << disptest::textOf(remove);
    }

    CReqSplitDeleteCollection refused;
    EXPECT_EQ(static_cast<int>(0x80000015), refused.Deserialize("not json", 8));
    EXPECT_NE(0, refused.Deserialize(R"({"result":false,"error":{"code":268632085}})", 44));
    EXPECT_EQ(0, refused.Deserialize(R"({"result":true})", 15));
}
