// Network and search parameters, optimisation modes and the memory pools.
#include "devicesdk/CoreManager.h"
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "manager/Manager.h"

TEST(DevSdkManagerParams, NetworkParameters)
{
    devsdktest::CoreManager manager;
    NET_PARAM zero{};
    manager.SetNetParameter(&zero);
    NET_PARAM read{};
    read.nsubDisconnetTime = 1234;
    read.byNetType = 9;
    manager.GetNetParameter(&read);
    EXPECT_EQ(5000, read.nWaittime);
    EXPECT_EQ(1500, read.nConnectTime);
    EXPECT_EQ(256000, read.nConnectBufSize);
    EXPECT_EQ(4, read.byPlaybackBufSize);
    EXPECT_EQ(60, read.bDetectDisconnTime);
    // Not written back: the caller's own values stay.
    EXPECT_EQ(1234, read.nsubDisconnetTime);
    EXPECT_EQ(9, read.byNetType);

    NET_PARAM change{};
    change.nWaittime = -5; // kept
    change.nConnectTime = 3000;
    change.bDetectDisconnTime = 1;
    change.bKeepLifeInterval = 2;
    change.byPlaybackBufSize = 8;
    manager.SetNetParameter(&change);
    manager.GetNetParameter(&read);
    EXPECT_EQ(5000, read.nWaittime);
    EXPECT_EQ(3000, read.nConnectTime);
    EXPECT_EQ(2, read.bDetectDisconnTime); // the smallest value is 2
    EXPECT_EQ(2, read.bKeepLifeInterval);
    EXPECT_EQ(8, read.byPlaybackBufSize);
    EXPECT_EQ(2, manager.DetectDisconnSeconds());

    // The P2P set differs only in its four values.
    NET_PARAM p2p{};
    p2p.nWaittime = 8000;
    EXPECT_EQ(0, manager.SetOptimizeMode(EM_OPT_TYPE_P2P_NETPARAM_V1, &p2p));
    manager.GetNetParameter(kLoginTypeP2P, &read);
    EXPECT_EQ(8000, read.nWaittime);
    EXPECT_EQ(1500, read.nConnectTime);
    manager.GetNetParameter(0, &read);
    EXPECT_EQ(5000, read.nWaittime);
    NET_PARAM viaMode{};
    EXPECT_EQ(0, manager.GetOptimizeMode(EM_OPT_TYPE_P2P_NETPARAM_V1, &viaMode));
    EXPECT_EQ(8000, viaMode.nWaittime);

    EXPECT_EQ(static_cast<int>(0x80000007), manager.SetOptimizeMode(EM_OPT_TYPE_P2P_NETPARAM_V1, nullptr));
    EXPECT_EQ(static_cast<int>(0x80000007), manager.GetOptimizeMode(EM_OPT_TYPE_MOBILE_V1, nullptr));
    int mobile = 5;
    manager.GetOptimizeMode(EM_OPT_TYPE_MOBILE_V1, &mobile);
    EXPECT_EQ(0, mobile);
    EXPECT_EQ(0, manager.SetOptimizeMode(EM_OPT_TYPE_MOBILE_V1, nullptr));
    manager.GetOptimizeMode(EM_OPT_TYPE_MOBILE_V1, &mobile);
    EXPECT_EQ(1, mobile);
    EXPECT_EQ(0, manager.SetOptimizeMode(7, nullptr));
}

TEST(DevSdkManagerParams, SearchParameters)
{
    devsdktest::CoreManager manager;
    tagNET_DEVICE_SEARCH_PARAM out{};
    out.dwSize = sizeof out;
    ASSERT_EQ(0, manager.GetDeviceSearchParam(out));
    EXPECT_EQ(1, out.bUseDefault);
    EXPECT_EQ(5050, out.wBroadcastLocalPort);
    EXPECT_EQ(37810, out.wMulticastPort);

    // A 12-byte record reaches the broadcast ports only.
    tagNET_DEVICE_SEARCH_PARAM older{12, 0, 6000, 6001, 9999};
    ASSERT_EQ(0, manager.SetDeviceSearchParam(&older));
    manager.GetDeviceSearchParam(out);
    EXPECT_EQ(6000, out.wBroadcastLocalPort);
    EXPECT_EQ(6001, out.wBroadcastRemotePort);
    EXPECT_EQ(37810, out.wMulticastPort);

    tagNET_DEVICE_SEARCH_PARAM tiny{3, 0, 1, 1, 1};
    EXPECT_EQ(static_cast<int>(0x80000007), manager.SetDeviceSearchParam(&tiny));
    EXPECT_EQ(static_cast<int>(0x80000007), manager.SetDeviceSearchParam(nullptr));
    tagNET_DEVICE_SEARCH_PARAM unsized{};
    EXPECT_EQ(static_cast<int>(0x80000007), manager.GetDeviceSearchParam(unsized));
}

TEST(DevSdkManagerParams, MemoryPools)
{
    devsdktest::CoreManager manager;
    NET_PARAM small{};
    small.byPlaybackBufSize = 1; // 1 MiB blocks keep the test light
    small.nPicBufSize = 1024;
    manager.SetNetParameter(&small);
    ASSERT_TRUE(manager.InitMemPool());
    EXPECT_EQ(1u, manager.PoolCount(AFX_MEMPOOL_PLAYBACK));

    std::vector<char*> blocks;
    for (int i = 0; i < 11; ++i) blocks.push_back(manager.GetMemBlock(AFX_MEMPOOL_PLAYBACK));
    for (char* b : blocks) ASSERT_NE(nullptr, b);
    EXPECT_EQ(2u, manager.PoolCount(AFX_MEMPOOL_PLAYBACK));
    // A bigger request gets a pool of its own size.
    char* big = manager.GetMemBlock(AFX_MEMPOOL_PLAYBACK, 2000000);
    ASSERT_NE(nullptr, big);
    big[1999999] = 1;
    EXPECT_EQ(3u, manager.PoolCount(AFX_MEMPOOL_PLAYBACK));
    EXPECT_EQ(1, manager.ReleaseBlock(AFX_MEMPOOL_PLAYBACK, blocks[3]));
    EXPECT_EQ(blocks[3], manager.GetMemBlock(AFX_MEMPOOL_PLAYBACK)); // the first pool serves first

    char stranger[4];
    EXPECT_EQ(0, manager.ReleaseBlock(AFX_MEMPOOL_PLAYBACK, stranger));
    manager.SetLastError(0);
    EXPECT_EQ(nullptr, manager.GetMemBlock(static_cast<tagAFX_MEMPOOL_TYPE>(3)));
    EXPECT_EQ(0u, manager.GetLastError());
    EXPECT_EQ(nullptr, manager.GetMemBlock(AFX_MEMPOOL_PICTURE, 0));

    // Twelve picture pools: a release drops idle pools down to ten, never
    // one with a block in use.
    std::vector<char*> pictures;
    for (int i = 0; i < 120; ++i) pictures.push_back(manager.GetMemBlock(AFX_MEMPOOL_PICTURE));
    ASSERT_EQ(12u, manager.PoolCount(AFX_MEMPOOL_PICTURE));
    for (int i = 0; i < 20; ++i) manager.ReleaseBlock(AFX_MEMPOOL_PICTURE, pictures[i]); // pools 1 and 2 idle
    EXPECT_EQ(10u, manager.PoolCount(AFX_MEMPOOL_PICTURE));
    // The remaining pools are all in use: the next block needs a new pool.
    EXPECT_NE(nullptr, manager.GetMemBlock(AFX_MEMPOOL_PICTURE));
    EXPECT_EQ(11u, manager.PoolCount(AFX_MEMPOOL_PICTURE));
    manager.UnInitMemPool();
    EXPECT_EQ(0u, manager.PoolCount(AFX_MEMPOOL_PICTURE));
}

// Every block reads as zeros over its whole size when first handed out and
// is writable to its last byte; a size the allocator cannot give leaves no
// block behind.
TEST(DevSdkManagerParams, PoolBlocksStartZeroedOverTheirWholeSize)
{
    for (int size : {0, 1, 3 * 4096 + 5, 4 * 1024 * 1024}) {
        SCOPED_TRACE(size);
        CMemPool pool;
        ASSERT_TRUE(pool.InitPool(size));
        std::vector<char*> blocks;
        for (int i = 0; i < CMemPool::kBlocks; ++i) blocks.push_back(pool.GetBlock());
        EXPECT_EQ(nullptr, pool.GetBlock());
        for (size_t i = 0; i < blocks.size(); ++i) {
            ASSERT_NE(nullptr, blocks[i]);
            for (size_t j = 0; j < i; ++j) EXPECT_NE(blocks[j], blocks[i]);
            EXPECT_TRUE(std::all_of(blocks[i], blocks[i] + size, [](char c) { return c == 0; }));
            if (size > 0) std::memset(blocks[i], 0x5A, static_cast<size_t>(size));
        }
        // Reused blocks keep what their last user wrote.
        ASSERT_TRUE(pool.ReleaseBlock(blocks[0]));
        char* again = pool.GetBlock();
        EXPECT_EQ(blocks[0], again);
        if (size > 0) {
            EXPECT_EQ(0x5A, again[size - 1]);
        }
        EXPECT_FALSE(pool.UInitPool()); // blocks in use
    }
    CMemPool refused;
    EXPECT_FALSE(refused.InitPool(-1));
    EXPECT_EQ(nullptr, refused.GetBlock());
}
