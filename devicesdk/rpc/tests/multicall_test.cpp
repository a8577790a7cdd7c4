// Batches: sub-request envelopes in list order, replies handed back by
// position, and the batch's own refusal.
#include <gtest/gtest.h>

#include <cstring>

#include "rpc/ReqMulticall.h"
#include "rpc/ReqRes.h"

namespace {

class Window : public IREQ {
public:
    explicit Window(int id, bool writes = true) : IREQ("split.closeWindow"), m_id(id), m_writes(writes)
    {
        SetRequestInfo({3, (id + 1) * 256 + 43, 0});
    }
    int outcome = -1; // the sub-request's own reading of its reply
protected:
    bool OnSerialize(DuzADE::Json::Value& root) override
    {
        root["params"]["window"] = m_id;
        return m_writes;
    }
    bool OnDeserialize(const DuzADE::Json::Value& root) override
    {
        outcome = root["result"].isBool() && root["result"].asBool() ? 1 : 0;
        return true;
    }

private:
    int m_id;
    bool m_writes;
};

} // namespace

TEST(DevSdkMulticall, BatchTextAndReplies)
{
    Window first(1), refusing(2, false), third(3);
    CReqMulticall batch;
    EXPECT_FALSE(batch.AddRequest(nullptr));
    int length = 0;
    char* none = batch.Serialize(length);
    EXPECT_EQ(nullptr, none); // empty batch: nothing to send
    ASSERT_TRUE(batch.AddRequest(&first) && batch.AddRequest(&refusing) && batch.AddRequest(&third));
    batch.SetRequestInfo({3, 299, 0});
    char* text = batch.Serialize(length);
    ASSERT_NE(nullptr, text);
    EXPECT_STREQ("{ \"id\" : 299, \"method\" : \"system.multicall\", \"params\" : [ "
                 "{ \"id\" : 555, \"method\" : \"split.closeWindow\", \"params\" : { \"window\" : 1 }, \"session\" : 3 }, "
                 "{ \"id\" : 1067, \"method\" : \"split.closeWindow\", \"params\" : { \"window\" : 3 }, \"session\" : 3 } ], "
                 "\"session\" : 3 }\n",
                 text);
    delete[] text;

    // Elements by position over the sub-requests that went out; a short
    // array leaves the rest unparsed.
    const char* shortReply = "{ \"result\" : true, \"params\" : [ { \"result\" : true } ] }";
    EXPECT_EQ(0, batch.Deserialize(shortReply, static_cast<int>(strlen(shortReply))));
    EXPECT_EQ(1, first.outcome);
    EXPECT_EQ(-1, refusing.outcome);
    EXPECT_EQ(-1, third.outcome);
    const char* full = "{ \"result\" : true, \"params\" : [ { \"result\" : false }, { \"result\" : true } ] }";
    EXPECT_EQ(0, batch.Deserialize(full, static_cast<int>(strlen(full))));
    EXPECT_EQ(0, first.outcome);
    EXPECT_EQ(1, third.outcome);

    Window untouched(4);
    CReqMulticall refused;
    refused.AddRequest(&untouched);
    delete[] refused.Serialize(length);
    for (const char* reply : {"{ \"result\" : false, \"error\" : { \"code\" : 285409281 } }",
                              "{ \"result\" : \"yes\", \"params\" : [ { \"result\" : true } ] }"}) {
        const int code = refused.Deserialize(reply, static_cast<int>(strlen(reply)));
        EXPECT_EQ(std::string(reply).find("285409281") != std::string::npos ? static_cast<int>(0x80000007)
                                                                             : static_cast<int>(0x80000015),
                  code);
        EXPECT_EQ(-1, untouched.outcome);
    }
}
