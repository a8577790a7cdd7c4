// Operation results queued for the response worker: delivered in order on
// that worker, each callback once, everything the item owns freed (ASan
// checks the kind that carries a kept exchange).
#include "devicesdk/CoreManager.h"
#include <gtest/gtest.h>

#include <pthread.h>

#include <cstring>
#include <mutex>
#include <new>
#include <string>
#include <vector>

#include "FakeDevice.h"
#include "manager/CommunicateInfo.h"
#include "manager/Ipdu.h"
#include "manager/Manager.h"
#include "manager/ResponseItem.h"

namespace {

struct Seen {
    long kind;
    int result;
    long user;
    std::string thread;
};
std::mutex g_deliveryMutex;
std::vector<Seen> g_operates;
std::vector<std::string> g_buffers;

void onDeliveryOperate(long kind, __NET_CALLBACK_DATA* data, long user)
{
    char name[16] = {};
    pthread_getname_np(pthread_self(), name, sizeof name);
    std::lock_guard<std::mutex> lock(g_deliveryMutex);
    g_operates.push_back({kind, data ? data->nResultCode : -99, user, name});
}

void onBuffer(long handle, void* buffer, int zero, long)
{
    std::lock_guard<std::mutex> lock(g_deliveryMutex);
    g_buffers.push_back(std::to_string(handle) + ":" + static_cast<char*>(buffer) + ":" + std::to_string(zero));
}

size_t delivered()
{
    std::lock_guard<std::mutex> lock(g_deliveryMutex);
    return g_operates.size() + g_buffers.size();
}

afk_response_item* operateItem(int kind, int result, long user)
{
    auto* item = new (std::nothrow) afk_response_item{};
    auto* data = new (std::nothrow) __NET_CALLBACK_DATA{};
    data->nResultCode = result;
    data->pBuf = new char[8]();
    if (kind == 4) {
        auto* info = new CCommunicateInfo(nullptr, new IREQ("x.attach"));
        info->m_pReceiveBuffer = new char[64];
        data->userdata = info;
    }
    item->nKind = kind;
    item->pCallbackData = data;
    item->cbOperate = &onDeliveryOperate;
    item->lUser = user;
    return item;
}

} // namespace

TEST(DevSdkResponseDelivery, InOrderOnTheResponseWorker)
{
    devsdktest::CoreManager manager;
    ASSERT_EQ(0, manager.Init(nullptr, 0, 1));
    manager.PushResponse(operateItem(1, 0, 11));
    manager.PushResponse(operateItem(4, -1, 12));
    auto* buffered = new afk_response_item{};
    buffered->lHandle = 77;
    buffered->pBuffer = new char[6];
    memcpy(buffered->pBuffer, "reply", 6);
    buffered->cbBuffer = &onBuffer;
    manager.PushResponse(buffered);
    manager.PushResponse(operateItem(2, 1, 13));
    ASSERT_TRUE(devsdktest::waitFor([] { return delivered() == 4; }));
    ASSERT_EQ(3u, g_operates.size());
    EXPECT_EQ(1, g_operates[0].kind);
    EXPECT_EQ(11, g_operates[0].user);
    EXPECT_EQ(4, g_operates[1].kind);
    EXPECT_EQ(-1, g_operates[1].result);
    EXPECT_EQ(2, g_operates[2].kind);
    EXPECT_EQ(1, g_operates[2].result);
    EXPECT_EQ("ResponseThread", g_operates[0].thread);
    EXPECT_EQ(std::vector<std::string>{"77:reply:0"}, g_buffers);
    EXPECT_EQ(0, manager.Uninit());
}
