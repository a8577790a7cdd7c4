#include "UserChannel.h"

#include <cstdint>
#include <cstring>
#include <memory>

#include "A6Crypt.h"
#include "ReceiveData.h"
#include "Transaction.h"
#include "qxdvr/dvrdevice/dvrrequestchannels.h"
#include "qxdvr/dvrinterface.h"

namespace {

const int kUserChannel = 12;
const int kAbilityRecord = 59;
const size_t kAbilityOffset = 204;

using devconfig::callbackValue;

} // namespace

int cfguser::QueryUserInfoFunc(void*, unsigned char* packet, unsigned int length, void* code, void* user)
{
    auto* wait = static_cast<receivedata_s*>(user);
    if (!wait) return -1;
    int answer = -1;
    if (packet && length >= 32 && wait->datalen) {
        const unsigned int body = length - 32;
        *wait->datalen = static_cast<int>(body);
        if (wait->data && static_cast<int64_t>(body) <= wait->maxlen) {
            wait->result = callbackValue(code);
            if (body) memcpy(wait->data, packet + 32, body);
            answer = 1;
        }
    }
    SetEventEx(wait->hRecEvt);
    return answer;
}

int cfguser::OperateUserInfoFunc(void*, unsigned char*, unsigned int, void* code, void* user)
{
    auto* wait = static_cast<receivedata_s*>(user);
    if (!wait) return -1;
    wait->result = callbackValue(code);
    SetEventEx(wait->hRecEvt);
    return 1;
}

bool cfguser::NeedsEnvelope(afk_device_s* device)
{
    unsigned char record[2048] = {};
    device->get_info(device, kAbilityRecord, record);
    uint32_t ability;
    memcpy(&ability, record + kAbilityOffset, sizeof ability);
    return (ability & 2) != 0;
}

int cfguser::Run(afk_device_s* device, int operation, const char* request, int length, receivedata_s& wait, bool read,
                 int waitTime, bool envelope)
{
    afk_user_channel_param_s param;
    memset(&param, 0, sizeof param);
    param.fnCallback = read ? QueryUserInfoFunc : OperateUserInfoFunc;
    param.pUser = cfgtx::UserFor(wait, waitTime);
    param.nOperate = operation;
    param.pText = const_cast<char*>(request);
    param.nValue = length;

    std::unique_ptr<CA6Crypt> crypt;
    if (envelope) {
        crypt.reset(new CA6Crypt(device, param, wait));
        if (!crypt->Encrypt()) return static_cast<int>(CLIENT_ERR_ENCRYPT_FAILED);
    }
    const int run = cfgtx::Run(device, kUserChannel, &param, wait, waitTime);
    if (run == cfgtx::kSentOnly) {
        wait.result = 0;
        return 0;
    }
    if (run != cfgtx::kSignalled) return run;
    if (crypt && !crypt->Decrypt()) return static_cast<int>(CLIENT_ERR_DECRYPT_FAILED);
    return 0;
}
