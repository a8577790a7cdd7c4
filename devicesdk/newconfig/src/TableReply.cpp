#include "TableReply.h"

#include <cstring>
#include <string>

#include "Jsoncpp/DuzADEJson.h"
#include "NewConfigLog.h"
#include "newconfig/DevNewConfig.h"
#include "CheckedJson.h"

int takeTableReply(char* buffer, size_t size, int* count, bool objectCountsAsOne)
{
    if (!buffer || size == 0) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    DuzADE::Json::Value reply;
    const bool parsed = DuzADE::Json::ReadText(buffer, strnlen(buffer, size), reply);
    if (!parsed || !reply["result"].isBool() || !CheckedJson::BoolOr(reply["result"])) {
        NCFG_LOG(LOG_LEVEL_ERROR, static_cast<int>(0x90003004), "return buffer can't parse or result is false!");
        return static_cast<int>(CLIENT_ERR_BAD_REPLY);
    }
    memset(buffer, 0, size);
    const DuzADE::Json::Value& table = reply["params"]["table"];
    if (table.isNull()) {
        NCFG_LOG(LOG_LEVEL_INFO, 0, "get config return nothing");
        return 0;
    }
    if (count) {
        if (table.isArray()) *count = static_cast<int>(table.size());
        else if (objectCountsAsOne) *count = 1;
    }
    // A table longer than the buffer is cut; the caller's parse then fails.
    const std::string text = DuzADE::Json::WriteText(table);
    memcpy(buffer, text.data(), text.size() < size ? text.size() : size - 1);
    return 0;
}

int writeReplyOutcome(const char* reply, size_t length, int result, int* restart, bool acceptedOptions)
{
    if (!reply || length == 0) return result;
    DuzADE::Json::Value answer;
    if (!DuzADE::Json::ReadText(reply, strnlen(reply, length), answer)) return result;
    const bool refused = answer["result"].isBool() && !CheckedJson::BoolOr(answer["result"]);
    // The device's error names stay here: only the restart indication goes back.
    int error = 0;
    if ((acceptedOptions ? result >= 0 : result < 0) || refused) CDevNewConfig::ParseSetConfigOptions(answer["params"]["options"], &error, restart, nullptr);
    // A device that answers "result" false has not taken the table, whatever
    // its packet status said.
    return result >= 0 && refused ? static_cast<int>(CLIENT_ERR_BAD_REPLY) : result;
}
