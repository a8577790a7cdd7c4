// The mail configuration (command 27) over the device's mail text. The text
// carries the password: every buffer that held it is wiped.
#include <cstring>
#include <string>

#include "BlockReads.h"
#include "ConfigLogCodes.h"
#include "MailText.h"
#include "Platform/StringFunctions.h"
#include "config/DevConfig.h"
#include "config/LegacyNetworkStructures.h"
#include "config/SecretBuffer.h"

namespace {

using cfgmail::kMailType;

const int kMailTextRoom = 1024;

void wipe(std::string& text)
{
    cfgsecret::Wipe(&text[0], text.size());
    text.clear();
}

} // namespace

int CDevConfig::readMailText(afk_device_s* device, std::string& text, int waitTime)
{
    cfgsecret::Buffer<char> reply(kMailTextRoom + 1);
    if (!reply) return static_cast<int>(CLIENT_ERR_NO_MEMORY);
    const int length = cfgblock::ReadText(*this, device, kMailType, 0, reply.get(), kMailTextRoom, waitTime);
    if (length < 0) return length;
    text = ConvertUtf8ToAnsi(std::string(reply.get(), strnlen(reply.get(), static_cast<size_t>(length))));
    return 0;
}

int CDevConfig::GetDevConfig_MailCfg(afk_device_s* device, QXDEV_MAIL_CFG* config, int waitTime)
{
    if (!device || !config) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    std::string text;
    int result = readMailText(device, text, waitTime);
    if (result >= 0) result = cfgmail::ParseMailStringEx(text, *config);
    wipe(text);
    return result;
}

int CDevConfig::SetDevConfig_MailCfg(afk_device_s* device, const QXDEV_MAIL_CFG* config, int waitTime)
{
    if (!device || !config) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    std::string current, composed;
    int result = readMailText(device, current, waitTime);
    if (result >= 0) result = cfgmail::BulidMailStringEx(composed, current, *config, kMailTextRoom);
    if (result >= 0) {
        std::string wire = ConvertAnsiToUtf8(composed);
        result = wire.size() < static_cast<size_t>(kMailTextRoom)
                     ? SetupConfig(device, kMailType, 0, wire.data(), static_cast<int>(wire.size()))
                     : static_cast<int>(CLIENT_ERR_INVALID_PARAM);
        wipe(wire);
    }
    wipe(current);
    wipe(composed);
    return result;
}
