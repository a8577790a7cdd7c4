#include "codec/NetAppsConfig.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <new>

#include "ConfigText.h"

using DuzADE::Json::Value;

namespace {

using configtext::acceptArguments;
using configtext::finish;
using configtext::present;
using configtext::readBool;
using configtext::readInt;
using configtext::succeed;

const char kSectionTime[] = "%02d:%02d:%02d-%02d:%02d:%02d";
constexpr int kAppChannels = 256;
constexpr int kDays = 7;

void readSection(const Value& day, int s, tagCFG_TIME_SECTION& section)
{
    char en[8], time[8];
    snprintf(en, sizeof en, "En%d", s);
    snprintf(time, sizeof time, "Time%d", s);
    section.dwRecordMask = CheckedJson::IntOr(CheckedJson::Member(day, en));
    const std::string text = CheckedJson::StringOrBoolText(CheckedJson::Member(day, time));
    int* fields[6] = {&section.nBeginHour, &section.nBeginMin, &section.nBeginSec,
                      &section.nEndHour,   &section.nEndMin,   &section.nEndSec};
    int values[6] = {};
    const int read = sscanf(text.c_str(), kSectionTime, &values[0], &values[1], &values[2], &values[3], &values[4],
                            &values[5]);
    for (int i = 0; i < read && i < 6; ++i) *fields[i] = values[i];
}

void writeSection(const tagCFG_TIME_SECTION& section, int s, Value& day)
{
    char en[8], time[8], text[96];
    snprintf(en, sizeof en, "En%d", s);
    snprintf(time, sizeof time, "Time%d", s);
    snprintf(text, sizeof text, kSectionTime, section.nBeginHour, section.nBeginMin, section.nBeginSec,
             section.nEndHour, section.nEndMin, section.nEndSec);
    day[en] = section.dwRecordMask;
    day[time] = text;
}

template <size_t Rows, size_t Width>
void readRows(const Value& list, int& count, char (&rows)[Rows][Width])
{
    count = static_cast<int>(std::min(list.size(), static_cast<unsigned int>(Rows)));
    for (int i = 0; i < count; ++i) configtext::read(list.subscript(i), rows[i]);
}

template <size_t Rows, size_t Width>
void writeRows(unsigned int count, const char (&rows)[Rows][Width], Value& list)
{
    list = Value(::Json::arrayValue);
    for (unsigned int i = 0; i < std::min(count, static_cast<unsigned int>(Rows)); ++i)
        setText(list.subscript(static_cast<int>(i)), rows[i]);
}

} // namespace

int Net_NAS_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen)
{
    if (!json || !out || outSize < sizeof(tagCFG_NAS_INFO)) return 0;
    memset(out, 0, outSize);
    Value root;
    if (!codecframe::readReply(json, root, codecframe::Result::Ignored)) return 0;
    // 98 KiB of schedule: built on the heap, cleared.
    std::unique_ptr<tagCFG_NAS_INFO> local(new (std::nothrow) tagCFG_NAS_INFO());
    if (!local) return 0;
    tagCFG_NAS_INFO& info = *local;
    const Value& nas = CheckedJson::Member(root, "NAS");
    if (present(nas, "En")) info.dwEnable = CheckedJson::UIntOr(CheckedJson::Member(nas, "En"));
    readInt(nas, "Version", info.nVersion);
    readInt(nas, "Protocol", info.nProtocol);
    configtext::readPresent(nas, "Address", info.szAddress);
    readInt(nas, "Port", info.nPort);
    configtext::readPresent(nas, "UserName", info.szUserName);
    configtext::readPresent(nas, "Password", info.szPassword);
    configtext::readPresent(nas, "Directory", info.szDirectory);
    readInt(nas, "FileLen", info.nFileLen);
    readInt(nas, "Interval", info.nInterval);
    const Value& channels = CheckedJson::Member(nas, "ChnTime");
    for (int c = 0; c < kAppChannels; ++c) {
        for (int d = 0; d < kDays; ++d) {
            const Value& day = channels.subscript(c).subscript(d);
            for (int s = 0; s < 2; ++s) {
                if (!present(day, s ? "En1" : "En0")) continue;
                readSection(day, s, info.stuChnTime[c][d][s]);
                ++info.nChnTimeCount;
            }
        }
    }
    memcpy(out, &info, sizeof info);
    return succeed(retLen, sizeof info);
}

int Net_NAS_Packet(const void* in, unsigned int inSize, char* out, unsigned int outSize)
{
    if (!in || !out || inSize < sizeof(tagCFG_NAS_INFO)) return 0;
    if (outSize) memset(out, 0, outSize);
    const tagCFG_NAS_INFO& info = *static_cast<const tagCFG_NAS_INFO*>(in);
    Value root;
    Value& nas = root["NAS"];
    nas["En"] = info.dwEnable;
    nas["Version"] = info.nVersion;
    nas["Protocol"] = info.nProtocol;
    nas["Port"] = info.nPort;
    nas["FileLen"] = info.nFileLen;
    nas["Interval"] = info.nInterval;
    setText(nas["Address"], info.szAddress);
    setText(nas["UserName"], info.szUserName);
    setText(nas["Password"], info.szPassword);
    setText(nas["Directory"], info.szDirectory);
    // The count is taken as channels here: never more than the schedule holds.
    const int channels = std::max(0, std::min(info.nChnTimeCount, kAppChannels));
    for (int c = 0; c < channels; ++c)
        for (int d = 0; d < kDays; ++d)
            for (int s = 0; s < 2; ++s) writeSection(info.stuChnTime[c][d][s], s, nas["ChnTime"].subscript(c).subscript(d));
    return finish(root, out, outSize);
}

int Net_Mobile_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen)
{
    if (!acceptArguments(json, out, outSize, sizeof(tagCFG_MOBILE_INFO))) return 0;
    Value root;
    if (!codecframe::readReply(json, root, codecframe::Result::Required)) return 0;
    const Value& sending = CheckedJson::Member(codecframe::table(root), "EventMessageSending");
    tagCFG_MOBILE_INFO& info = *static_cast<tagCFG_MOBILE_INFO*>(out);
    readBool(sending, "Enable", info.bEnable);
    if (present(sending, "Type")) {
        char type[8];
        configtext::read(CheckedJson::Member(sending, "Type"), type);
        info.emMsgType = strcmp(type, "SMS") == 0 ? EM_CFG_MSG_TYPE_SMS
                         : strcmp(type, "MMS") == 0 ? EM_CFG_MSG_TYPE_MMS : EM_CFG_MSG_TYPE_UNKNOWN;
    }
    configtext::readPresent(sending, "Title", info.szTitle);
    if (CheckedJson::Member(sending, "Receivers").isArray()) readRows(CheckedJson::Member(sending, "Receivers"), info.nReceiverNum, info.szReceivers);
    return succeed(retLen, sizeof info);
}

int Net_Mobile_Packet(const void* in, unsigned int inSize, char* out, unsigned int outSize)
{
    if (!in || !out || outSize == 0 || inSize < sizeof(tagCFG_MOBILE_INFO)) return 0;
    memset(out, 0, outSize);
    const tagCFG_MOBILE_INFO& info = *static_cast<const tagCFG_MOBILE_INFO*>(in);
    Value root;
    Value& sending = root["EventMessageSending"];
    sending["Enable"] = info.bEnable != 0;
    sending["Type"] = info.emMsgType == EM_CFG_MSG_TYPE_MMS   ? Value("MMS")
                      : info.emMsgType == EM_CFG_MSG_TYPE_SMS ? Value("SMS") : Value();
    setText(sending["Title"], info.szTitle);
    writeRows(static_cast<unsigned int>(info.nReceiverNum), info.szReceivers, sending["Receivers"]);
    return finish(root, out, outSize);
}

int STP_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen)
{
    if (!acceptArguments(json, out, outSize, sizeof(tagCFG_STP_INFO))) return 0;
    Value root;
    if (!codecframe::readReply(json, root, codecframe::Result::Required)) return 0;
    readBool(codecframe::table(root), "Enable", static_cast<tagCFG_STP_INFO*>(out)->bEnable);
    return succeed(retLen, sizeof(tagCFG_STP_INFO));
}

int STP_Packet(const void* in, unsigned int inSize, char* out, unsigned int outSize)
{
    if (!in || !out || outSize == 0 || inSize < sizeof(tagCFG_STP_INFO)) return 0;
    memset(out, 0, outSize);
    Value root;
    root["Enable"] = static_cast<const tagCFG_STP_INFO*>(in)->bEnable != 0;
    return finish(root, out, outSize);
}

int Net_Email_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen)
{
    if (!acceptArguments(json, out, outSize, sizeof(tagCFG_EMAIL_INFO))) return 0;
    memset(out, 0, outSize);
    Value root;
    if (!codecframe::readReply(json, root, codecframe::Result::Required)) return 0;
    const Value& table = codecframe::table(root);
    tagCFG_EMAIL_INFO& info = *static_cast<tagCFG_EMAIL_INFO*>(out);
    readBool(table, "Enable", info.bEnable);
    readBool(table, "SslEnable", info.bSslEnable);
    readBool(table, "TlsEnable", info.bTlsEnable);
    configtext::readPresent(table, "Address", info.szAddress);
    readInt(table, "Port", info.nPort);
    configtext::readPresent(table, "UserName", info.szUserName);
    configtext::readPresent(table, "Password", info.szPassword);
    readBool(table, "Anonymous", info.bAnonymous);
    configtext::readPresent(table, "SendAddress", info.szSendAddress);
    if (CheckedJson::Member(table, "Receivers").isArray()) readRows(CheckedJson::Member(table, "Receivers"), info.nRetReceiversNum, info.szReceivers);
    configtext::readPresent(table, "Title", info.szTitle);
    readBool(table, "OnlyAttachment", info.bOnlyAttachment);
    readBool(table, "AttachEnable", info.bAttachEnable);
    readInt(table, "SendInterv", info.nSendInterv);
    const Value& health = CheckedJson::Member(table, "HealthReport");
    if (!health.isNull()) {
        info.abHealthReport = true;
        readBool(health, "Enable", info.bHealthReport);
        readInt(health, "Interval", info.nHealthInterval);
    }
    return succeed(retLen, sizeof info);
}

int Net_Email_Packet(const void* in, unsigned int inSize, char* out, unsigned int outSize)
{
    if (!in || !out || outSize == 0 || inSize < sizeof(tagCFG_EMAIL_INFO)) return 0;
    const tagCFG_EMAIL_INFO& info = *static_cast<const tagCFG_EMAIL_INFO*>(in);
    Value root;
    root["Enable"] = info.bEnable == 1;
    root["SslEnable"] = info.bSslEnable == 1;
    root["TlsEnable"] = info.bTlsEnable == 1;
    setText(root["Address"], info.szAddress);
    root["Port"] = info.nPort;
    setText(root["UserName"], info.szUserName);
    setText(root["Password"], info.szPassword);
    root["Anonymous"] = info.bAnonymous == 1;
    setText(root["SendAddress"], info.szSendAddress);
    // A negative count writes no receiver.
    if (info.nRetReceiversNum > 0)
        writeRows(static_cast<unsigned int>(info.nRetReceiversNum), info.szReceivers, root["Receivers"]);
    setText(root["Title"], info.szTitle);
    root["OnlyAttachment"] = info.bOnlyAttachment == 1;
    root["AttachEnable"] = info.bAttachEnable == 1;
    root["SendInterv"] = info.nSendInterv;
    // Read as a byte: a caller's flag other than 0 or 1 is still a flag.
    if (*reinterpret_cast<const unsigned char*>(&info.abHealthReport) != 0) {
        root["HealthReport"]["Enable"] = info.bHealthReport == 1;
        root["HealthReport"]["Interval"] = info.nHealthInterval;
    }
    return finish(root, out, outSize);
}

int AIO_App_Config_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen)
{
    if (!acceptArguments(json, out, outSize, sizeof(tagCFG_AIO_APP_CONFIG_INFO))) return 0;
    memset(out, 0, outSize);
    Value root;
    if (!codecframe::readReply(json, root, codecframe::Result::Required)) return 0;
    configtext::readPresent(codecframe::table(root), "Address", static_cast<tagCFG_AIO_APP_CONFIG_INFO*>(out)->szAddress);
    return succeed(retLen, sizeof(tagCFG_AIO_APP_CONFIG_INFO));
}

int AIO_App_Config_Packet(const void* in, unsigned int inSize, char* out, unsigned int outSize)
{
    if (!out || outSize == 0) return 0;
    Value root;
    if (in && inSize >= sizeof(tagCFG_AIO_APP_CONFIG_INFO))
        setText(root["Address"], static_cast<const tagCFG_AIO_APP_CONFIG_INFO*>(in)->szAddress);
    return finish(root, out, outSize);
}

int LowRateWPAN_Caps_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen)
{
    if (!acceptArguments(json, out, outSize, sizeof(tagCFG_LOWRATEWPAN_CAPS_INFO))) return 0;
    Value root;
    if (!codecframe::readReply(json, root, codecframe::Result::Required)) return 0;
    readInt(CheckedJson::Member(CheckedJson::Member(root, "params"), "caps"), "MaxPageSize", static_cast<tagCFG_LOWRATEWPAN_CAPS_INFO*>(out)->nMaxPageSize);
    return succeed(retLen, sizeof(tagCFG_LOWRATEWPAN_CAPS_INFO));
}
