#include "JsonWorkerSteps.h"

#include <cstring>
#include <new>
#include <string>

#include "NewConfigLog.h"

namespace jsonworker {

std::unique_ptr<char[]> textBuffer(uint64_t size)
{
    std::unique_ptr<char[]> buffer(size == 0 || size > 0xffffffffu ? nullptr : new (std::nothrow) char[size]());
    if (!buffer)
        NCFG_LOG(LOG_LEVEL_ERROR, static_cast<int>(0x90000002), "malloc pJsonBuf failed!, size is %llu",
                 static_cast<unsigned long long>(size));
    return buffer;
}

bool countFits(int channel, int channels, unsigned int count, unsigned int expected)
{
    if (count >= expected) return true;
    NCFG_LOG(LOG_LEVEL_ERROR, static_cast<int>(0x90000001),
             "Error output count. nChannel = %d, devChnNum = %d, nCfgCnt=%d, expected count=%d", channel, channels,
             static_cast<int>(count), static_cast<int>(expected));
    return false;
}

bool putText(const DuzADE::Json::Value& root, char* buffer, uint64_t size)
{
    const std::string text = DuzADE::Json::WriteText(root);
    if (text.size() >= size) {
        NCFG_LOG(LOG_LEVEL_ERROR, static_cast<int>(0x90000004), "pJsonBuf is small than config length %d",
                 static_cast<int>(text.size()));
        return false;
    }
    memcpy(buffer, text.data(), text.size() + 1);
    return true;
}

} // namespace jsonworker
