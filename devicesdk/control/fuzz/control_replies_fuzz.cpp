// What devices hand device control: disk answers in either layout, POS
// pushes with the JSON length the device claims, upgrade-check replies, the
// binary commands' answers, the barrier's asynchronous answer, call-state
// pushes and the typed controls' replies, each from a buffer of its own size.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "CallState.h"
#include "Jsoncpp/DuzADEJson.h"
#include "PosTrade.h"
#include "control/CourseTypes.h"
#include "control/TypedControlTypes.h"
#include "rpc/UpgraderRequests.h"
#include "control/DevControl.h"
#include "manager/Manager.h"
#include "manager/ReceiveData.h"
#include "qxdvr/dvrdevice/dvrjsonchannel.h"

namespace {

// Feeds one fuzz input to one of five groups of reply readers. The first byte picks the group, the
// second becomes a length or number the device claims, and the rest is the reply itself. The
// callbacks read what they are handed, so that a wrong length or pointer shows up as a bad read
// under a memory checker. This buffer carries the reply to diskAnswer, which has no user argument
// to receive it through, and must be filled before the disk query runs.
std::vector<char> gAnswer;

int diskAnswer(long, int, char* buffer, int size, int* length, int)
{
    // Copies the smaller of the answer and the caller's buffer and reports that count: a 100-byte
    // answer to a 64-byte buffer gives 64.
    const int n = static_cast<int>(gAnswer.size()) < size ? static_cast<int>(gAnswer.size()) : size;
    if (n > 0) memcpy(buffer, gAnswer.data(), static_cast<size_t>(n));
    *length = n;
    return 0;
}

void onTrade(long, long, tagNET_POS_TRADE_NOTIFY* info, unsigned int length, long long)
{
    // The volatile sink keeps the compiler from dropping the reads below, whose results nothing
    // else uses.
    volatile char sink = 0;
    // Trusts `length` completely, so a count larger than the comment's storage becomes a read past
    // its end.
    for (unsigned int i = 0; i < length; ++i) sink = static_cast<char>(sink ^ info->pComment[i]);
    (void)sink;
}

void onCallState(long, tagNET_VTP_CALL_STATE_INFO* info, int, long long)
{
    // strnlen stops at each array's size, so a text that fills its field without a terminator is
    // still read within the record.
    volatile size_t sink = strnlen(info->szNumber, sizeof info->szNumber) + strnlen(info->szCallID, sizeof info->szCallID);
    (void)sink;
}

template <class Out>
void readInto(const DuzADE::Json::Value& params)
{
    // The record sits alone on the heap, where a write past its end can be caught, and large
    // outputs stay off the stack.
    auto out = std::make_unique<Out>();
    // Clears the whole record, so one that starts with dwSize shows its reader a size of 0.
    memset(static_cast<void*>(out.get()), 0, sizeof(Out));
    deserialize(params, *out);
}

// The typed controls' readers over one reply's "params".
void typedReplies(const std::vector<char>& text)
{
    DuzADE::Json::Value params;
    // Text that does not parse ends here, so the readers below see only values the JSON parser
    // accepted.
    if (!DuzADE::Json::ReadText(text.data(), text.size(), params)) return;
    readInto<tagNET_OUT_CTRL_CABINLED_GET_SCHEDULE>(params);
    readInto<tagNET_OUT_CTRL_CABINLED_GET_CONTENT>(params);
    readInto<tagNET_OUT_GET_ATOMSPHDATA>(params);
    readInto<DEV_CLASS>(params);
    readInto<tagNET_OUT_QUERY_COURSEMEDIA_FILE>(params);
    readInto<tagNET_OUT_GET_COURSE_LOGIC_CHANNEL>(params);
    readInto<tagNET_OUT_GET_INPUT_CHANNEL_MEDIA>(params);
    readInto<tagNET_OUT_COURSECOMPOSITE_GET_LOCKINFO>(params);
    readInto<tagNET_OUT_COURSECOMPOSITE_GET_INFO>(params);
    readInto<tagNET_OUT_COURSECOMPOSITE_CHANNEL_MODE_ADD>(params);
    readInto<tagNET_OUT_COURSECOMPOSITE_CHANNEL_MODE_DELETE>(params);
    readInto<tagNET_OUT_COURSECOMPOSITE_CHANNEL_MODE_GET>(params);
    readInto<tagNET_OUT_COURSERECORD_GETINFO>(params);
    readInto<tagNET_OUT_COURSERECORD_GET_TIME>(params);
}

} // namespace

// A first byte of 0x05 gives mode 2, 0xF0 gives mode 3 and 0xF1 gives mode 4. Modes 0 to 2 come
// from bytes below 0xF0.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2) return 0;
    // First bytes from 0xF0 pick the later readers; the others keep their seeds' modes.
    const uint8_t mode = data[0] >= 0xF0 ? 3 + (data[0] - 0xF0) % 2 : data[0] % 3;
    // Runs from -64 to 956 in steps of 4, so claims can be negative, zero (byte 16) or far beyond
    // the packet.
    const int claim = static_cast<int>(data[1]) * 4 - 64;
    std::vector<char> rest(data + 2, data + size);
    // Built once and kept for later inputs, so state left by one input can reach the next. The
    // control holds the manager's address, so the manager has to be declared first.
    static CManager manager;
    static CDevControl control(&manager);
    if (mode == 0) {
        gAnswer = rest;
        manager.ModuleHooks().QuerySystemInfo = &diskAnswer;
        // The claim is a multiple of 4, so this division is exact and gives -16 to 239.
        control.QueryDiskIndex(1, claim / 4);
    } else if (mode == 1) {
        CPosTradeAttachInfo holder(nullptr, &onTrade, 0);
        // The claimed length is set apart from the real one passed below, so the two can disagree:
        // a 10-byte packet may claim 956.
        holder.m_nBinaryOffset = claim;
        holder.OnNotifyRespond(rest.data(), static_cast<int>(rest.size()));
    } else if (mode == 3) {
        CVTPCallStateAttachInfo holder(nullptr, 1, &onCallState, 0, nullptr);
        holder.m_nBinaryOffset = claim;
        holder.OnNotifyRespond(rest.data(), static_cast<int>(rest.size()));
        holder.OnAttachRespond(rest.data(), static_cast<int>(rest.size()));
    } else if (mode == 4) {
        typedReplies(rest);
    } else {
        ReqUpgradeCheck check;
        check.Deserialize(rest.data(), static_cast<int>(rest.size()));
        receivedata_s wait;
        // The claim travels as a number inside the pointer argument and is not the address of
        // anything. Both calls share `wait`, so the second meets whatever the first left there.
        CDevControl::DevControlFunc(nullptr, nullptr, 0, reinterpret_cast<void*>(static_cast<intptr_t>(claim)), &wait);
        CDevControl::ConfigCBFunc(nullptr, nullptr, static_cast<unsigned int>(rest.size()), nullptr, &wait);
        // The barrier's asynchronous answer, read without a pending record.
        afk_json_channel_param reply{};
        // The first argument is the address of `reply` and not a real channel, so this call
        // depends on OpenStrobeAsynFunc not using it as one.
        CDevControl::OpenStrobeAsynFunc(reinterpret_cast<afk_channel_s*>(&reply), rest.data(),
                                        static_cast<unsigned int>(rest.size()), &reply, nullptr);
    }
    return 0;
}
