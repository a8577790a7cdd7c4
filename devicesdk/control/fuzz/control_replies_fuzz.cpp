// What devices hand device control: disk answers in either layout, POS
// pushes with the JSON length the device claims, upgrade-check replies and
// the binary commands' answers, each from a buffer of its own size.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "PosTrade.h"
#include "rpc/UpgraderRequests.h"
#include "control/DevControl.h"
#include "manager/Manager.h"
#include "manager/ReceiveData.h"

namespace {

std::vector<char> gAnswer;

int diskAnswer(long, int, char* buffer, int size, int* length, int)
{
    const int n = static_cast<int>(gAnswer.size()) < size ? static_cast<int>(gAnswer.size()) : size;
    if (n > 0) memcpy(buffer, gAnswer.data(), static_cast<size_t>(n));
    *length = n;
    return 0;
}

void onTrade(long, long, tagNET_POS_TRADE_NOTIFY* info, unsigned int length, long long)
{
    volatile char sink = 0;
    for (unsigned int i = 0; i < length; ++i) sink = static_cast<char>(sink ^ info->pComment[i]);
    (void)sink;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2) return 0;
    const uint8_t mode = data[0] % 3;
    const int claim = static_cast<int>(data[1]) * 4 - 64;
    std::vector<char> rest(data + 2, data + size);
    static CManager manager;
    static CDevControl control(&manager);
    if (mode == 0) {
        gAnswer = rest;
        manager.ModuleHooks().QuerySystemInfo = &diskAnswer;
        control.QueryDiskIndex(1, claim / 4);
    } else if (mode == 1) {
        CPosTradeAttachInfo holder(nullptr, &onTrade, 0);
        holder.m_nBinaryOffset = claim;
        holder.OnNotifyRespond(rest.data(), static_cast<int>(rest.size()));
    } else {
        ReqUpgradeCheck check;
        check.Deserialize(rest.data(), static_cast<int>(rest.size()));
        receivedata_s wait;
        CDevControl::DevControlFunc(nullptr, nullptr, 0, reinterpret_cast<void*>(static_cast<intptr_t>(claim)), &wait);
        CDevControl::ConfigCBFunc(nullptr, nullptr, static_cast<unsigned int>(rest.size()), nullptr, &wait);
    }
    return 0;
}
