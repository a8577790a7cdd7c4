// POS trade subscriptions on the stand-in device: the attach and detach
// requests (jq), and the pushes the length rule lets through.
#include <gtest/gtest.h>

#include <mutex>
#include <string>
#include <vector>

#include "ControlFixture.h"
#include "JqRequest.h"
#include "devicesdk/PosSdk.h"

namespace {

struct Trades {
    std::mutex mutex;
    std::vector<std::string> comments;
    std::vector<tagNET_POS_TRADE_NOTIFY> records;
    std::vector<tagNET_POS_TRADE_PRODUCT> products;
    static void onTrade(long, long, tagNET_POS_TRADE_NOTIFY* info, unsigned int length, long long user)
    {
        auto* t = reinterpret_cast<Trades*>(user);
        std::lock_guard<std::mutex> lock(t->mutex);
        t->comments.emplace_back(info->pComment, length);
        t->records.push_back(*info);
        if (info->emDataType == 2 && info->pDetail)
            t->products.push_back(*static_cast<tagNET_POS_TRADE_PRODUCT*>(info->pDetail));
    }
    size_t count()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return records.size();
    }
};

const char* const kProductPush =
    R"({"method":"client.notifyPosExchangeInfo","params":{"Info":{"PosID":4,"Time":"2026-12-19 11:22:33",)"
    R"("Len":3,"End":true,"DataType":"Product","ProductInfo":{"Name":"tea","Price":120,"Quantity":250}}}})";

} // namespace

TEST(PosTrade, AttachDeliversPushesByTheLengthRuleAndDetachSendsProc)
{
    ctltest::Controlled c;
    ASSERT_NE(nullptr, c.device);
    c.script.answerJson("POS.attachData", R"({"result":true})");
    c.script.start();
    Trades trades;
    tagNET_IN_POS_TRADE_ATTACH in{sizeof in, &Trades::onTrade, reinterpret_cast<long long>(&trades)};
    tagNET_OUT_POS_TRADE_ATTACH out{sizeof out};
    const long handle = c.control->PosTradeAttach(c.login(), &in, &out, 3000);
    ASSERT_NE(0, handle);
    const auto attach = c.script.sentOf("POS.attachData");
    ASSERT_EQ(1u, attach.size());
    const unsigned int id = attach[0].first["id"].asUInt(), session = attach[0].first["session"].asUInt();
    EXPECT_EQ(id ^ session, attach[0].first["params"]["proc"].asUInt());
    EXPECT_TRUE(devsdktest::jqRequestIs(c.script.jsonRequests().back(),
                                        "{\"method\":\"POS.attachData\",\"params\":{\"proc\":" +
                                            std::to_string(id ^ session) + "}}"));

    // The reply buffer ends in a terminator of its own: len - 1 - j is the binary part.
    ASSERT_TRUE(c.script.push("POS.attachData", kProductPush, "abc"));
    ASSERT_TRUE(devsdktest::waitFor([&] { return trades.count() == 1; }));
    // A comment one byte longer than "Len", a method of another kind, a type in the wrong case.
    c.script.push("POS.attachData", kProductPush, "abcd");
    c.script.push("POS.attachData", R"({"method":"client.notifyOther","params":{"Info":{"Len":0}}})");
    c.script.push("POS.attachData",
                  R"({"method":"client.notifyPosExchangeInfo","params":{"Info":{"Len":0,"DataType":"store"}}})");
    ASSERT_TRUE(devsdktest::waitFor([&] { return trades.count() == 2; }));
    {
        std::lock_guard<std::mutex> lock(trades.mutex);
        EXPECT_EQ("abc", trades.comments[0]);
        EXPECT_EQ(4u, trades.records[0].nPosID);
        EXPECT_EQ(2026u, trades.records[0].stuTime.dwYear);
        EXPECT_EQ(33u, trades.records[0].stuTime.dwSecond);
        EXPECT_EQ(1, trades.records[0].bEnd);
        ASSERT_EQ(1u, trades.products.size());
        EXPECT_STREQ("tea", trades.products[0].szName);
        EXPECT_DOUBLE_EQ(2.5, trades.products[0].dbQuantity);
        EXPECT_EQ(0, trades.records[1].emDataType); // "store" is not "Store"
        EXPECT_EQ(nullptr, trades.records[1].pDetail);
    }
    EXPECT_EQ(0, c.control->PosTradeDetach(handle));
    ASSERT_TRUE(devsdktest::waitFor([&] { return c.script.sentOf("POS.detachData").size() == 1; }));
    const auto detach = c.script.sentOf("POS.detachData")[0].first;
    EXPECT_EQ(detach["id"].asUInt() ^ detach["session"].asUInt(), detach["params"]["proc"].asUInt());
    EXPECT_EQ(static_cast<int>(0x80000004), c.control->PosTradeDetach(handle));
    EXPECT_EQ(0u, c.control->PosTradeCount());
}

TEST(PosTrade, AttachChecksItsArgumentsAndUninitDetachesEveryHolder)
{
    ctltest::Controlled c;
    ASSERT_NE(nullptr, c.device);
    c.script.answerJson("POS.attachData", R"({"result":true})");
    c.script.start();
    Trades trades;
    tagNET_OUT_POS_TRADE_ATTACH out{sizeof out};
    tagNET_IN_POS_TRADE_ATTACH none{sizeof none, nullptr, 0};
    EXPECT_EQ(0, c.control->PosTradeAttach(c.login(), &none, &out, 1000));
    EXPECT_EQ(0x80000007u, c.manager.GetLastError());
    tagNET_IN_POS_TRADE_ATTACH small{2, &Trades::onTrade, 0};
    EXPECT_EQ(0, c.control->PosTradeAttach(c.login(), &small, &out, 1000));
    EXPECT_EQ(0x800001a7u, c.manager.GetLastError());
    EXPECT_TRUE(c.script.jsonRequests().empty());
    tagNET_IN_POS_TRADE_ATTACH in{sizeof in, &Trades::onTrade, reinterpret_cast<long long>(&trades)};
    ASSERT_NE(0, c.control->PosTradeAttach(c.login(), &in, &out, 3000));
    ASSERT_NE(0, c.control->PosTradeAttach(c.login(), &in, &out, 3000));
    EXPECT_EQ(0, c.control->Uninit());
    EXPECT_EQ(0u, c.control->PosTradeCount());
    ASSERT_TRUE(devsdktest::waitFor([&] { return c.script.sentOf("POS.detachData").size() == 2; }));
}
