// The SDK in one network namespace and the stand-in device's search
// responder in the other, joined by a veth pair the fixture makes.
#pragma once

#include "devicesdk/CoreManager.h"
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "FakeDevice.h"
#include "NetNamespace.h"
#include "manager/DevInit.h"
#include "manager/Manager.h"

class LanFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (ns.notPermitted()) GTEST_SKIP() << "network namespaces need root: " << ns.error();
        ASSERT_EQ("", ns.error());
        ASSERT_TRUE(ns.runInB([&] { responder.reset(new devsdktest::SearchResponder("239.255.255.251", 37810, 5050)); }));
        ASSERT_TRUE(responder->ready());
        ASSERT_TRUE(ns.runInA([&] { EXPECT_EQ(0, manager.Init(nullptr, 0, 1)); }));
        devInit = dynamic_cast<CDevInit*>(manager.Module(ModuleSlot::DevInit));
        ASSERT_NE(nullptr, devInit);
    }
    void TearDown() override
    {
        if (devInit) manager.Uninit();
        responder.reset();
    }
    // Runs `work` on the SDK's side, where its sockets must be made.
    void onA(const std::function<void()>& work) { ASSERT_TRUE(ns.runInA(work)); }

    devsdktest::NetNamespacePair ns;
    std::unique_ptr<devsdktest::SearchResponder> responder;
    devsdktest::CoreManager manager;
    CDevInit* devInit = nullptr;
};
