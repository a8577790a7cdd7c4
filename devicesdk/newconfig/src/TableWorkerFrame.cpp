#include "TableWorkerFrame.h"

#include <cstring>
#include <memory>
#include <new>
#include <string>

#include "NewConfigLog.h"
#include "TableRequest.h"
#include "manager/Manager.h"
#include "newconfig/DevNewConfig.h"
#include "qxdvr/dvrinterface.h"

namespace tableworker {

namespace {
const uint64_t kBytesPerChannel = 8192;
} // namespace

uint64_t textBufferSize(int channels, int channel)
{
    const uint64_t size =
        channel == -1 ? kBytesPerChannel * static_cast<uint64_t>(channels > 0 ? channels : 1) : kBytesPerChannel;
    return size > 0xffffffffu ? 0 : size;
}

int run(CDevNewConfig& module, CManager* manager, const Form& form, const Call& call)
{
    // The device object is asked for its channel count: only a login the
    // manager knows is touched.
    const int checked = checkLoginAndChannel(manager, call.login, call.channel, false);
    if (checked < 0) return checked;
    if (!call.elements || call.count == 0 || *static_cast<const uint32_t*>(call.elements) < 4) {
        NCFG_LOG(LOG_LEVEL_ERROR, kLogInvalid, "input pStructBuff=%p, nCfgCnt=%u is invalid", call.elements, call.count);
        return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    }
    auto* device = reinterpret_cast<afk_device_s*>(call.login);
    const int channels = device->channelcount ? device->channelcount(device) : 0;
    const uint64_t size = textBufferSize(channels, call.channel);
    std::unique_ptr<char[]> buffer(size ? new (std::nothrow) char[size]() : nullptr);
    if (!buffer) {
        NCFG_LOG(LOG_LEVEL_ERROR, static_cast<int>(0x90000002), "malloc pJsonBuf failed!, size is %llu",
                 static_cast<unsigned long long>(size));
        return static_cast<int>(CLIENT_ERR_NO_MEMORY);
    }
    int entries = 0;
    const int read = (module.*form.read)(call.login, call.channel, buffer.get(), static_cast<unsigned int>(size),
                                         &entries, call.waitTime);
    if (read < 0) {
        NCFG_LOG(LOG_LEVEL_ERROR, static_cast<int>(0x90000003), "%s", form.readFailedLog);
        return read;
    }
    const unsigned int expected = call.channel == -1 ? static_cast<unsigned int>(entries > 0 ? entries : 0) : 1u;
    if (call.count < expected) {
        NCFG_LOG(LOG_LEVEL_ERROR, kLogInvalid, form.countLog, call.channel, channels, static_cast<int>(call.count),
                 static_cast<int>(expected));
        return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    }
    DuzADE::Json::Value table;
    if (!DuzADE::Json::ReadText(buffer.get(), strnlen(buffer.get(), size), table)) {
        if (!form.refuseUnparsable) return read;
        NCFG_LOG(LOG_LEVEL_ERROR, static_cast<int>(0x90003004), "return buffer can't parse!");
        return static_cast<int>(CLIENT_ERR_BAD_REPLY);
    }
    if (table.isNull()) {
        NCFG_LOG(LOG_LEVEL_INFO, 0, "%s", form.noTableLog);
        return 0;
    }
    if (!form.acceptsType(call.set)) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);

    // Elements are stepped by the first one's size: entry j goes with element j.
    const uint32_t stride = *static_cast<const uint32_t*>(call.elements);
    char* elements = static_cast<char*>(call.elements);
    if (table.isObject()) {
        form.convert(table, elements, call.set);
    } else if (table.isArray() || (call.set && form.otherTableAsArray)) {
        for (unsigned int j = 0; j < expected; ++j)
            form.convert(table.subscript(static_cast<int>(j)), elements + static_cast<uint64_t>(stride) * j, call.set);
    }
    if (!call.set) return read;

    const std::string text = DuzADE::Json::WriteText(table);
    const bool fits = form.textLimit ? text.size() <= form.textLimit : text.size() < size;
    if (text.empty() || !fits) {
        NCFG_LOG(LOG_LEVEL_ERROR, kLogInvalid, "pJsonBuf is small than config length %d", static_cast<int>(text.size()));
        return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    }
    const int written = (module.*form.write)(call.login, call.channel, text.c_str(),
                                             static_cast<unsigned int>(text.size()), call.waitTime, call.restart);
    if (written < 0) NCFG_LOG(LOG_LEVEL_ERROR, static_cast<int>(0x90000003), "%s", form.writeFailedLog);
    return written;
}

} // namespace tableworker
