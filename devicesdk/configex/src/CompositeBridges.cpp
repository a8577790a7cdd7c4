// The configurations spread over several legacy structures or texts: each
// part converted on its own and merged into the first part's table; a write
// applies the same table to every part and writes each back in turn.
#include <atomic>
#include <cstring>

#include "BinaryBridges.h"
#include "Jsoncpp/DuzADEJson.h"
#include "Platform/SdkLog.h"
#include "config/DevConfig.h"
#include "config/LegacyConfigBlocks.h"
#include "rpc/LegacyEncodeStructures.h"
#include "config/LegacyNetworkStructures.h"
#include "config/LegacySystemStructures.h"
#include "configex/BinaryBridgeHooks.h"
#include "rpc/JsonRead.h"

using JsonValue = DuzADE::Json::Value;

namespace {

int namedGetNotBuilt(long, const char*, int, char*, unsigned int, int)
{
    return static_cast<int>(CLIENT_ERR_NOT_SUPPORTED);
}
int namedSetNotBuilt(long, const char*, int, const char*, unsigned int, int)
{
    return static_cast<int>(CLIENT_ERR_NOT_SUPPORTED);
}

std::atomic<decltype(NamedConfigAccess::get)> g_namedGet{&namedGetNotBuilt};
std::atomic<decltype(NamedConfigAccess::set)> g_namedSet{&namedSetNotBuilt};

} // namespace

void SetNamedConfigAccess(const NamedConfigAccess* access)
{
    g_namedGet = access && access->get ? access->get : &namedGetNotBuilt;
    g_namedSet = access && access->set ? access->set : &namedSetNotBuilt;
}

namespace jsonbridge {

namespace {

const int kLogParse = static_cast<int>(0x90003004);

// A part's text as a JSON value; false when it does not parse.
bool parse(const std::string& text, JsonValue& value)
{
    return DuzADE::Json::ReadText(text.c_str(), text.size(), value);
}

// The merged value written compactly with its line feed and copied out.
int writeOut(const Call& call, const JsonValue& value)
{
    std::string text = DuzADE::Json::WriteText(value) + "\n";
    const int result = copyOut(call, text);
    wipe(text);
    return result;
}

// `key` of the part's table into the base's table, when present.
void merge(JsonValue& base, const JsonValue& part, const char* key)
{
    const JsonValue& member = part["params"]["table"][key];
    if (!member.isNull()) base["params"]["table"][key] = member;
}

int record(const Call& call, int code)
{
    fail(call, code);
    return 0;
}

// --- "Encode": a channel's configuration and its snapshot settings, one input.

struct EncodeParts {
    explicit EncodeParts(int channels) : count(channels), snaps(static_cast<size_t>(channels) * kSnap) {}
    static const size_t kChannel = sizeof(QXDEV_CHANNEL_CFG);
    static const size_t kSnap = sizeof(QXDEV_SNAP_CFG_EX);
    int count;
    Block channel{kChannel};
    Block snaps;
    Block joined{kChannel + kSnap};
    int videoStandard = 0;
};
static_assert(sizeof(QXDEV_CHANNEL_CFG) == 408 && sizeof(QXDEV_SNAP_CFG_EX) == 316, "the encode input's parts");

// Reads the channel and every snapshot configuration: 1, or 0 with the code recorded.
int readEncode(const Call& call, CDevConfig& legacy, EncodeParts& parts)
{
    if (!parts.channel || !parts.snaps || !parts.joined) return fail(call, static_cast<int>(CLIENT_ERR_NO_MEMORY));
    int result = legacy.GetDevConfig_ChnCfg(call.device(), *reinterpret_cast<QXDEV_CHANNEL_CFG*>(parts.channel.get()),
                                            call.channel, call.waittime);
    if (result < 0) return fail(call, result);
    result = legacy.GetDevConfig_SnapCfg(call.device(), reinterpret_cast<QXDEV_SNAP_CFG_EX*>(parts.snaps.get()),
                                         parts.count, call.waittime);
    if (result < 0) return fail(call, result);
    memcpy(parts.joined.get(), parts.channel.get(), EncodeParts::kChannel);
    memcpy(parts.joined.get() + EncodeParts::kChannel,
           parts.snaps.get() + static_cast<size_t>(call.channel) * EncodeParts::kSnap, EncodeParts::kSnap);
    return 1;
}

int readStandard(const Call& call, CDevConfig& legacy, int& standard)
{
    QXDEV_SYSTEM_ATTR_CFG attributes{};
    const int result = legacy.GetDevConfig_DevCfg(call.device(), attributes, call.waittime);
    standard = result >= 0 ? attributes.byVideoStandard : 0;
    return result;
}

// --- "Network": the interfaces and the DNS servers.

const int kInterfaces = 10;
const unsigned int kDnsCommand = 28;
const unsigned int kDnsSize = 288;

// --- "Email": the mail configuration and the named health-mail text.

const unsigned int kMailCommand = 27;
const unsigned int kMailSize = 1382;
const unsigned int kHealthSize = 1024;
const char kHealthMail[] = "HealthMail";

bool readHealth(const Call& call, Block& text)
{
    return text && g_namedGet.load()(call.login, kHealthMail, 0, reinterpret_cast<char*>(text.get()), kHealthSize,
                                     call.waittime) >= 0;
}

// --- "DVRIP": the older network configuration, the register server and
// the stream policy.

struct DvripPart {
    const char* name;
    unsigned int command;
    unsigned int size;
    const char* parseFailure;
};
const DvripPart kDvrip[] = {
    {"DVRIP_NET", 91, 3040, "Failed to parse pNetInfo"},
    {"DVRIP_REGISTER", 23, 1136, "Failed to parse pRegisterInfo"},
    {"DVRIP_TRANS", 18, 12, "Failed to parse pTransInfo"},
};
const char* const kDvripMerged[] = {nullptr, "RegisterServer", "StreamPolicy"};

// A block as its command reads it: the stream policy starts with its own size.
void prepare(const DvripPart& part, Block& block)
{
    if (part.command != 18) return;
    const uint32_t size = part.size;
    memcpy(block.get(), &size, sizeof size);
}

// --- "VideoWidget": the channel's cover and overlay settings.

const DvripPart kWidget[] = {
    {"VideoWidget_CHANNEL", 3, 408, nullptr},
    {"VideoWidget_COVER", 17, 1224, nullptr},
    {"VideoWidget_OSD", 35, 820, nullptr},
};
const char* const kWidgetMerged[] = {nullptr, "Covers", "CustomTitle"};

// --- "RemoteStorageLimit": the network storage and the upload interval.

const unsigned int kNasCommand = 80;
const unsigned int kNasSize = 19416;
const unsigned int kUploadCommand = 98;
const unsigned int kUploadSize = 256;

// --- "Locales" and "General": two structures, the second merged by the adapter.

struct TwoSteps {
    const char* name;
    unsigned int command[2];
    unsigned int size[2];
};
const TwoSteps kLocales = {"Locales", {1, 33}, {212, 184}};
const TwoSteps kGeneral = {"General", {74, 1}, {256, 212}};

int readTwoSteps(const Call& call, const TwoSteps& steps)
{
    int result = 0;
    Block first(steps.size[0]);
    if (!first) return fail(call, static_cast<int>(CLIENT_ERR_NO_MEMORY));
    if (exportedRead(call, steps.command[0], -1, first.get(), steps.size[0])) {
        std::string text;
        if (!pack(Conversion{steps.name, call.channel, 0, 0, 0}, first.get(), static_cast<int>(steps.size[0]), text))
            fail(call, kNoText);
        else if (!copyOut(call, text))
            return 0;
        else
            result = 1;
        wipe(text);
    }
    Block second(steps.size[1]);
    if (!second) return fail(call, static_cast<int>(CLIENT_ERR_NO_MEMORY));
    if (!exportedRead(call, steps.command[1], -1, second.get(), steps.size[1])) return result;
    // Without a first text the second starts from an empty table.
    const char* base = result == 1 ? call.text : "{}";
    std::string text;
    if (!pack(Conversion{steps.name, call.channel, 0, 0, 1, base}, second.get(), static_cast<int>(steps.size[1]),
              text)) {
        fail(call, kNoText);
        return result;
    }
    const int copied = copyOut(call, text);
    wipe(text);
    return copied;
}

int writeTwoSteps(const Call& call, const TwoSteps& steps)
{
    int result = 0;
    for (int step = 0; step < 2; ++step) {
        Block block(steps.size[step]);
        if (!block) return fail(call, static_cast<int>(CLIENT_ERR_NO_MEMORY));
        if (!exportedRead(call, steps.command[step], -1, block.get(), steps.size[step])) continue;
        if (apply(Conversion{steps.name, call.channel, 0, 0, step}, block.get(), static_cast<int>(steps.size[step]),
                  call.text) != 1) {
            fail(call, kNoText);
            if (step == 0) result = 0;
            continue;
        }
        const bool written = exportedWrite(call, steps.command[step], -1, block.get(), steps.size[step]);
        if (step == 0) result = written ? 1 : 0;
        else if (written) result = 1;
    }
    return result;
}

} // namespace

void KeepMail(unsigned char* olderNetwork)
{
    // The mail record lies 640 bytes nearer the start than in NET_CFG_EX:
    // the older interface entries are 64 bytes shorter each.
    const size_t at = offsetof(QX_NET_CFG_VIEW, struMail) - 640 + offsetof(QX_OLD_MAIL_CFG, wSkipWrite);
    static_assert(offsetof(QX_NET_CFG_VIEW, struMail) - 640 + offsetof(QX_OLD_MAIL_CFG, wSkipWrite) == 2302,
                  "the keep-mail marker of command 91");
    const uint16_t keep = 1;
    memcpy(olderNetwork + at, &keep, sizeof keep);
}

int GetDevConfig_Json_Encode(const Call& call)
{
    if (!call.text || !checkChannel(call, Check::Full)) return 0;
    CDevConfig* legacy = legacyOf(call);
    if (!legacy) return fail(call, static_cast<int>(CLIENT_ERR_NOT_SUPPORTED));
    EncodeParts parts(channelCount(call));
    if (!readEncode(call, *legacy, parts)) return 0;
    readStandard(call, *legacy, parts.videoStandard);
    return packOut(call, Conversion{"Encode", call.channel, 0, parts.videoStandard}, parts.joined.get(),
                   static_cast<int>(EncodeParts::kChannel + EncodeParts::kSnap));
}

int SetDevConfig_Json_Encode(const Call& call)
{
    if (!call.text || !checkChannel(call, Check::Full)) return 0;
    CDevConfig* legacy = legacyOf(call);
    if (!legacy) return fail(call, static_cast<int>(CLIENT_ERR_NOT_SUPPORTED));
    EncodeParts parts(channelCount(call));
    if (!readEncode(call, *legacy, parts)) return 0;
    const int standard = readStandard(call, *legacy, parts.videoStandard);
    if (standard < 0) return fail(call, standard);
    // A text that is not JSON (0) rewrites the configuration as it was read.
    if (apply(Conversion{"Encode", call.channel, 0, parts.videoStandard}, parts.joined.get(),
              static_cast<int>(EncodeParts::kChannel + EncodeParts::kSnap), call.text) < 0)
        return 0;
    const int channelWrite = legacy->SetDevConfig_ChnCfg(
        call.device(), reinterpret_cast<const QXDEV_CHANNEL_CFG*>(parts.joined.get()), call.channel, call.waittime);
    if (channelWrite < 0) fail(call, channelWrite);
    memcpy(parts.snaps.get() + static_cast<size_t>(call.channel) * EncodeParts::kSnap,
           parts.joined.get() + EncodeParts::kChannel, EncodeParts::kSnap);
    const int snapWrite = legacy->SetDevConfig_SnapCfg(
        call.device(), reinterpret_cast<const QXDEV_SNAP_CFG_EX*>(parts.snaps.get()), parts.count, call.waittime);
    if (snapWrite < 0) fail(call, snapWrite);
    return channelWrite >= 0 && snapWrite >= 0 ? 1 : 0;
}

int GetDevConfig_Json_NetWork(const Call& call)
{
    if (!call.text) return 0;
    CDevConfig* legacy = legacyOf(call);
    if (!legacy) return fail(call, static_cast<int>(CLIENT_ERR_NOT_SUPPORTED));
    cfgsecret::Buffer<NET_CFG_EX> network(sizeof(NET_CFG_EX));
    if (!network) return fail(call, static_cast<int>(CLIENT_ERR_NO_MEMORY));
    const int read = legacy->GetDevConfig_NetCfg(call.device(), network.get(), kInterfaces, call.waittime);
    if (read < 0) return fail(call, read);
    std::string baseText;
    if (!pack(Conversion{"Network", call.channel}, network.get(), sizeof(NET_CFG_EX), baseText))
        return fail(call, kNoText);
    Block dns(kDnsSize);
    if (!dns) return fail(call, static_cast<int>(CLIENT_ERR_NO_MEMORY));
    const int dnsRead = legacyRead(call, kDnsCommand, call.channel, dns.get(), kDnsSize);
    if (dnsRead < 0) return fail(call, dnsRead);
    std::string dnsText;
    if (!pack(Conversion{"Network_DNS", call.channel}, dns.get(), kDnsSize, dnsText)) return fail(call, kNoText);
    JsonValue base, servers;
    if (!parse(baseText, base) || !parse(dnsText, servers)) return fail(call, kNoText);
    const JsonValue& value = servers["params"]["table"]["DnsServers"];
    const uint32_t count = network->dwEthernetNum < kInterfaces ? network->dwEthernetNum : kInterfaces;
    for (uint32_t i = 0; i < count && !value.isNull(); ++i) {
        const NET_ETHERNET_EX& entry = network->stEtherNet[i];
        const std::string name(entry.szEthernetName, strnlen(entry.szEthernetName, sizeof entry.szEthernetName));
        JsonValue& table = base["params"]["table"];
        if (!table.isObject() || name.empty()) break;
        if (table[name].isNull() || table[name].isObject()) table[name]["DnsServers"] = value;
    }
    wipe(baseText);
    return writeOut(call, base);
}

int SetDevConfig_Json_NetWork(const Call& call)
{
    if (!call.text) return 0;
    CDevConfig* legacy = legacyOf(call);
    if (!legacy) return fail(call, static_cast<int>(CLIENT_ERR_NOT_SUPPORTED));
    int result = 0;
    cfgsecret::Buffer<NET_CFG_EX> network(sizeof(NET_CFG_EX));
    if (!network) return fail(call, static_cast<int>(CLIENT_ERR_NO_MEMORY));
    const int read = legacy->GetDevConfig_NetCfg(call.device(), network.get(), kInterfaces, call.waittime);
    if (read < 0) {
        fail(call, read);
    } else if (apply(Conversion{"Network", call.channel}, network.get(), sizeof(NET_CFG_EX), call.text) == 1) {
        const int written = legacy->SetDevConfig_NetCfg(call.device(), network.get(), kInterfaces, call.waittime);
        result = written >= 0 ? 1 : record(call, written);
    } else {
        fail(call, kNoText);
    }
    Block dns(kDnsSize);
    if (!dns) return fail(call, static_cast<int>(CLIENT_ERR_NO_MEMORY));
    const int dnsRead = legacyRead(call, kDnsCommand, call.channel, dns.get(), kDnsSize);
    if (dnsRead < 0) {
        fail(call, dnsRead);
        return result;
    }
    if (apply(Conversion{"Network_DNS", call.channel}, dns.get(), kDnsSize, call.text) != 1) return fail(call, kNoText);
    const int written = legacyWrite(call, kDnsCommand, call.channel, dns.get(), kDnsSize);
    return written >= 0 ? 1 : fail(call, written);
}

int GetDevConfig_Json_Email(const Call& call)
{
    if (!call.text) return 0;
    Block health(kHealthSize);
    std::string healthText;
    const bool hasHealth = readHealth(call, health) &&
                           pack(Conversion{kHealthMail, call.channel, 1}, health.get(), kHealthSize, healthText);
    Block mail(kMailSize);
    if (!mail) return fail(call, static_cast<int>(CLIENT_ERR_NO_MEMORY));
    const int read = legacyRead(call, kMailCommand, call.channel, mail.get(), kMailSize);
    if (read < 0) return fail(call, read);
    std::string mailText;
    if (!pack(Conversion{"Email", call.channel}, mail.get(), kMailSize, mailText)) return fail(call, kNoText);
    JsonValue merged, healthValue;
    int result;
    if (hasHealth && parse(mailText, merged) && parse(healthText, healthValue)) {
        merge(merged, healthValue, "HealthReport");
        result = writeOut(call, merged);
    } else {
        result = copyOut(call, mailText);
    }
    wipe(mailText);
    wipe(healthText);
    return result;
}

int SetDevConfig_Json_Email(const Call& call)
{
    if (!call.text) return 0;
    int result = 0;
    Block mail(kMailSize);
    if (!mail) return fail(call, static_cast<int>(CLIENT_ERR_NO_MEMORY));
    const int read = legacyRead(call, kMailCommand, call.channel, mail.get(), kMailSize);
    if (read < 0) {
        fail(call, read);
    } else if (apply(Conversion{"Email", call.channel}, mail.get(), kMailSize, call.text) == 1) {
        const int written = legacyWrite(call, kMailCommand, call.channel, mail.get(), kMailSize);
        result = written >= 0 ? 1 : record(call, written);
    } else {
        fail(call, kNoText);
    }
    Block health(kHealthSize);
    if (!readHealth(call, health)) return result;
    if (apply(Conversion{kHealthMail, call.channel, 1}, health.get(), kHealthSize, call.text) != 1) {
        fail(call, kNoText);
        return result;
    }
    return g_namedSet.load()(call.login, kHealthMail, 0, reinterpret_cast<const char*>(health.get()), kHealthSize,
                             call.waittime) >= 0
               ? 1
               : result;
}

int GetDevConfig_Json_DVRIP(const Call& call)
{
    if (!call.text || !checkChannel(call, Check::Below)) return 0;
    JsonValue parts[3];
    bool have[3] = {};
    for (int i = 0; i < 3; ++i) {
        const DvripPart& part = kDvrip[i];
        Block block(part.size);
        if (!block) return fail(call, static_cast<int>(CLIENT_ERR_NO_MEMORY));
        prepare(part, block);
        if (!exportedRead(call, part.command, call.channel, block.get(), part.size)) continue;
        std::string text;
        if (!pack(Conversion{part.name, call.channel}, block.get(), static_cast<int>(part.size), text)) {
            fail(call, kNoText);
            if (i == 0) return 0;
            continue;
        }
        if (!parse(text, parts[i])) {
            SDK_LOG(0, kLogParse, "%s", part.parseFailure);
            wipe(text);
            return fail(call, kNoText);
        }
        have[i] = true;
        wipe(text);
    }
    JsonValue& base = parts[0];
    for (int i = 1; i < 3; ++i)
        if (have[i]) merge(base, parts[i], kDvripMerged[i]);
    return writeOut(call, base);
}

int SetDevConfig_Json_DVRIP(const Call& call)
{
    if (!call.text || !checkChannel(call, Check::Below)) return 0;
    int result = 0;
    for (const DvripPart& part : kDvrip) {
        Block block(part.size);
        if (!block) return fail(call, static_cast<int>(CLIENT_ERR_NO_MEMORY));
        prepare(part, block);
        if (!exportedRead(call, part.command, call.channel, block.get(), part.size)) continue;
        if (part.command == 91) KeepMail(block.get());
        if (apply(Conversion{part.name, call.channel}, block.get(), static_cast<int>(part.size), call.text) != 1) {
            result = record(call, kNoText);
            continue;
        }
        if (exportedWrite(call, part.command, call.channel, block.get(), part.size)) result = 1;
    }
    return result;
}

int GetDevConfig_Json_VideoWidget(const Call& call)
{
    if (!call.text || !checkChannel(call, Check::Full)) return 0;
    JsonValue parts[3];
    bool any = false;
    for (int i = 0; i < 3; ++i) {
        const DvripPart& part = kWidget[i];
        Block block(part.size);
        if (!block) return fail(call, static_cast<int>(CLIENT_ERR_NO_MEMORY));
        if (!exportedRead(call, part.command, call.channel, block.get(), part.size)) continue;
        any = true;
        std::string text;
        if (!pack(Conversion{part.name, call.channel}, block.get(), static_cast<int>(part.size), text))
            return fail(call, kNoText);
        // A text that does not parse counts as missing.
        if (!parse(text, parts[i])) parts[i] = JsonValue();
    }
    if (!any) return 0;
    JsonValue& base = parts[0];
    for (int i = 1; i < 3; ++i) merge(base, parts[i], kWidgetMerged[i]);
    return writeOut(call, base);
}

int SetDevConfig_Json_VideoWidget(const Call& call)
{
    if (!call.text || !checkChannel(call, Check::Full)) return 0;
    bool written = false;
    for (const DvripPart& part : kWidget) {
        Block block(part.size);
        if (!block) return fail(call, static_cast<int>(CLIENT_ERR_NO_MEMORY));
        if (!exportedRead(call, part.command, call.channel, block.get(), part.size)) continue;
        if (apply(Conversion{part.name, call.channel}, block.get(), static_cast<int>(part.size), call.text) != 1) {
            fail(call, kNoText);
            continue;
        }
        written |= exportedWrite(call, part.command, call.channel, block.get(), part.size);
    }
    return written ? 1 : 0;
}

int GetDevConfig_Json_RemoteStorageLimit(const Call& call)
{
    if (!call.text) return 0;
    Block nas(kNasSize);
    if (!nas) return fail(call, static_cast<int>(CLIENT_ERR_NO_MEMORY));
    // The storage reader reports no length of its own.
    const int read = legacyRead(call, kNasCommand, -1, nas.get(), kNasSize, false);
    if (read < 0) return fail(call, read);
    std::string text;
    if (!pack(Conversion{"RemoteStorageLimit", call.channel}, nas.get(), kNasSize, text)) return fail(call, kNoText);
    JsonValue value;
    if (!parse(text, value)) return fail(call, kNoText);
    wipe(text);
    Block upload(kUploadSize);
    unsigned int returned = 0;
    JsonValue& table = value["params"]["table"];
    if (upload && exportedRead(call, kUploadCommand, call.channel, upload.get(), kUploadSize, &returned) &&
        returned == kUploadSize && table.isArray() && table[0u].isObject()) {
        int32_t interval = 0;
        memcpy(&interval, upload.get(), sizeof interval);
        table[0u]["Interval"] = interval;
    }
    return writeOut(call, value);
}

int SetDevConfig_Json_RemoteStorageLimit(const Call& call)
{
    if (!call.text) return 0;
    Block nas(kNasSize);
    if (!nas) return fail(call, static_cast<int>(CLIENT_ERR_NO_MEMORY));
    const int read = legacyRead(call, kNasCommand, -1, nas.get(), kNasSize, false);
    if (read < 0) return fail(call, read);
    if (apply(Conversion{"RemoteStorageLimit", call.channel}, nas.get(), kNasSize, call.text) != 1)
        return fail(call, kNoText);
    const int written = legacyWrite(call, kNasCommand, -1, nas.get(), kNasSize);
    if (written < 0) return fail(call, written);
    Block upload(kUploadSize);
    JsonValue table;
    if (upload && exportedRead(call, kUploadCommand, -1, upload.get(), kUploadSize) &&
        DuzADE::Json::ReadText(call.text, strlen(call.text), table)) {
        const JsonValue& interval = static_cast<const JsonValue&>(table)[0u]["Interval"];
        if (!interval.isNull()) {
            const int32_t value = CheckedJson::WholeOr<int32_t>(interval, 0);
            memcpy(upload.get(), &value, sizeof value);
            exportedWrite(call, kUploadCommand, -1, upload.get(), kUploadSize);
        }
    }
    return 1;
}

int GetDevConfig_Json_Locales(const Call& call) { return call.text ? readTwoSteps(call, kLocales) : 0; }
int SetDevConfig_Json_Locales(const Call& call) { return call.text ? writeTwoSteps(call, kLocales) : 0; }
int GetDevConfig_Json_General(const Call& call) { return call.text ? readTwoSteps(call, kGeneral) : 0; }
int SetDevConfig_Json_General(const Call& call) { return call.text ? writeTwoSteps(call, kGeneral) : 0; }

} // namespace jsonbridge
