// Method lists asked of the stand-in device once per service and kept on the
// device; a method the device does not list is refused before it is sent.
#include <gtest/gtest.h>

#include <future>

#include "RpcTestSupport.h"
#include "rpc/MatrixFunMdl.h"
#include "rpc/ProtocolManager.h"
#include "rpc/RpcObject.h"

using rpctest::LoggedInSdk;

TEST(DevSdkMethodSupport, ListsAreAskedOnceAndKept)
{
    LoggedInSdk d;
    ASSERT_NE(0, d.device);
    CMatrixFunMdl& matrix = MatrixFunMdl();
    auto first = std::async(std::launch::async, [&] { return matrix.IsMethodSupported(d.device, "split.setSource", 5000); });
    EXPECT_TRUE(d.answer("split.listMethod", "{ \"result\" : true, \"params\" : { \"method\" : [ \"split.setSource\" ] } }")["params"].isNull());
    d.answer("system.listMethod", "{ \"result\" : true, \"params\" : { \"method\" : [ ] } }"); // kept as "~"
    EXPECT_TRUE(first.get());
    // Both lists are stored: nothing more is sent.
    EXPECT_TRUE(matrix.IsMethodSupported(d.device, "split.setSource", 5000));
    bool supported = true;
    EXPECT_EQ(static_cast<int>(0x8000004f), matrix.IsMethodSupported(d.device, "split.getCaps", supported, 5000));
    EXPECT_FALSE(supported);
    EXPECT_EQ(static_cast<int>(0x80000007), matrix.IsMethodSupported(d.device, nullptr, supported, 5000));

    // A list that timed out is asked for again at the next check.
    EXPECT_FALSE(matrix.IsMethodSupported(d.device, "tour.start", 300));
    d.fake.readJsonRequest();
    auto again = std::async(std::launch::async, [&] { return matrix.IsMethodSupported(d.device, "tour.start", 5000); });
    d.answer("tour.listMethod", "{ \"result\" : true, \"params\" : { \"method\" : [ \"tour.start\" ] } }");
    EXPECT_TRUE(again.get());

    // An unreadable list counts as empty and is not asked for again.
    auto unreadable = std::async(std::launch::async, [&] { return matrix.IsMethodSupported(d.device, "odd.x", 5000); });
    d.answer("odd.listMethod", "{ \"result\" : true, \"params\" : { \"method\" : 5 } }");
    EXPECT_FALSE(unreadable.get());
    EXPECT_FALSE(matrix.IsMethodSupported(d.device, "odd.x", 5000));

    // The protocol manager's check: an unlisted method is refused unsent.
    CProtocolManager split("split", d.device, 5000, 0);
    split.ListMethod(true);
    reqres_default<false> none;
    EXPECT_EQ(static_cast<int>(0x8000004f), split.RequestResponse(none, none, "getCaps"));
    auto listed = std::async(std::launch::async, [&] { return split.RequestResponse(none, none, "setSource"); });
    d.answer("split.setSource", "{ \"result\" : true }");
    EXPECT_EQ(0, listed.get());
}

TEST(DevSdkMethodSupport, ScopedObjectChecksItsMethods)
{
    LoggedInSdk d;
    ASSERT_NE(0, d.device);
    CReqRes<reqres_default<false>, reqres_default<false>> instance("finder.factory.create");
    CReqRes<reqres_default<false>, reqres_default<false>> destroy("finder.destroy");
    {
        auto made = std::async(std::launch::async, [&] {
            return std::make_unique<CRpcObject>(d.device, &g_Manager, &instance, &destroy, 5000, true);
        });
        d.answer("finder.listMethod", "{ \"result\" : true, \"params\" : { \"method\" : [ \"finder.factory.create\" ] } }");
        d.answer("system.listMethod", "{ \"result\" : true, \"params\" : { \"method\" : [ ] } }");
        d.answer("finder.factory.create", "{ \"result\" : 12 }");
        EXPECT_EQ(12u, made.get()->GetObjectId()); // its destroy is not listed: not sent
    }
    CProtocolManager probe("probe", d.device, 5000, 0);
    reqres_default<false> none;
    auto last = std::async(std::launch::async, [&] { return probe.RequestResponse(none, none, "ping"); });
    d.answer("probe.ping", "{ \"result\" : true }");
    EXPECT_EQ(0, last.get());
}
