// A subscription's packets as the JSON channel hands them on: the step
// number of a stepped packet (first byte), then the reply buffer, through
// the step check into a holder that parses its attach reply and
// notifications as JSON.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "Jsoncpp/DuzADEJson.h"
#include "manager/AsynCallInfo.h"
#include "manager/Manager.h"
#include "qxdvr/dvrdevice/dvrjsonchannel.h"

namespace {

class Holder : public CAsynCallInfo {
public:
    Holder() : CAsynCallInfo(nullptr, 1) {}
    bool OnAttachRespond(const char* data, int len) override { return parse(data, len); }
    bool OnNotifyRespond(const char* data, int len) override { return parse(data, len); }

private:
    static bool parse(const char* data, int len)
    {
        DuzADE::Json::Value root;
        return DuzADE::Json::ReadText(data, static_cast<size_t>(len), root) && root["params"]["code"].isInt();
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static Holder holder;
    if (size < 1) return 0;
    CAutoBuffer* buffer =
        CAutoBuffer::CreateBuffer(static_cast<int>(size - 1), reinterpret_cast<const char*>(data + 1));
    holder.m_reply = buffer;
    afk_json_channel_param param{};
    param.nStep = data[0] % 4;
    int channel = 0; // only its presence is checked
    CManager::JsonRpcAsynCallback(reinterpret_cast<afk_channel_s*>(&channel), buffer ? buffer->GetBuf() : "",
                                  static_cast<unsigned int>(size - 1), &param, &holder);
    return 0;
}
