// The worker's device questions: the login handle of a device, its record
// files and recording days, and its channel names.
#include "MessageDealThread.h"

#include "PluginLog.h"
#include "KQSDK/KQSDK_LoginManager.h"
#include "RecordFileJson.h"

#include <QDateTime>

#include "PluginJson.h"

#include <algorithm>
#include <cstring>
#include <ctime>
#include <vector>

#define PLUGIN_LOG_SOURCE "MessageDealThread"

namespace {

constexpr int kPageRecords = 500;
constexpr int kNameReplyBytes = 1048576;
constexpr int kNameSlot = 32;
// A device's channel count sizes a buffer: beyond this it is not believed.
constexpr int kMaxChannels = 1024;
constexpr int kDeviceWaitMs = 5000;

NET_TIME LocalNetTime(int unixSeconds) {
    const time_t t = unixSeconds;
    struct tm local {};
    localtime_r(&t, &local);
    return NET_TIME{uint32_t(local.tm_year + 1900), uint32_t(local.tm_mon + 1), uint32_t(local.tm_mday),
                    uint32_t(local.tm_hour), uint32_t(local.tm_min), uint32_t(local.tm_sec)};
}

bool IsLeap(uint32_t year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

bool IsValid(const NET_TIME& t) {
    static const uint32_t days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (t.dwYear < 1970 || t.dwYear > 2106 || t.dwMonth < 1 || t.dwMonth > 12 || t.dwDay < 1)
        return false;
    const uint32_t inMonth = days[t.dwMonth - 1] + (t.dwMonth == 2 && IsLeap(t.dwYear) ? 1 : 0);
    return t.dwDay <= inMonth && t.dwHour < 24 && t.dwMinute < 60 && t.dwSecond < 60;
}

struct tm ToTm(const NET_TIME& t) {
    struct tm local {};
    local.tm_year = int(t.dwYear) - 1900;
    local.tm_mon = int(t.dwMonth) - 1;
    local.tm_mday = int(t.dwDay);
    local.tm_hour = int(t.dwHour);
    local.tm_min = int(t.dwMinute);
    local.tm_sec = int(t.dwSecond);
    local.tm_isdst = -1;
    return local;
}

// Calendar order of two device times, field by field.
bool Before(const NET_TIME& a, const NET_TIME& b) {
    const uint32_t x[] = {a.dwYear, a.dwMonth, a.dwDay, a.dwHour, a.dwMinute, a.dwSecond};
    const uint32_t y[] = {b.dwYear, b.dwMonth, b.dwDay, b.dwHour, b.dwMinute, b.dwSecond};
    return std::lexicographical_compare(std::begin(x), std::end(x), std::begin(y), std::end(y));
}

QString Utf8(const std::string& text) {
    return QString::fromUtf8(text.data(), int(text.size()));
}

QString LocalText(int unixSeconds) {
    return QDateTime::fromSecsSinceEpoch(unixSeconds).toString("yyyy/M/d H:mm:ss");
}

}  // namespace

void MessageDealThread::AddSpanToTime(NET_TIME* time, int) {
    if (!time)
        return;
    struct tm local = ToTm(*time);
    const time_t next = mktime(&local) + 1;
    struct tm moved {};
    if (!localtime_r(&next, &moved))
        return;
    *time = NET_TIME{uint32_t(moved.tm_year + 1900), uint32_t(moved.tm_mon + 1), uint32_t(moved.tm_mday),
                     uint32_t(moved.tm_hour), uint32_t(moved.tm_min), uint32_t(moved.tm_sec)};
}

unsigned int MessageDealThread::NettimeToUTCTime(NET_TIME time) {
    constexpr unsigned int kInvalid = 4294967295u;
    if (!IsValid(time))
        return kInvalid;
    struct tm local = ToTm(time);
    const time_t seconds = mktime(&local);
    if (seconds < 0 || static_cast<unsigned long long>(seconds) > 4294967295ull)
        return kInvalid;
    return static_cast<unsigned int>(seconds);
}

int MessageDealThread::ConvertCharset(int, char* destination, int size, const char* source, int) {
    if (!destination || !source)
        return -1;
    if (size > 0) {
        const size_t n = std::min(strlen(source), size_t(size) - 1);
        std::memcpy(destination, source, n);
        destination[n] = '\0';
    }
    return 0;
}

void MessageDealThread::HandleGetDuzADEHandler(int iType, QString deviceJson, int timeout) {
    const long handle =
        KQSDK_LoginManager::getInstance()->getDuzADEHandler(deviceJson.toUtf8().constData(), static_cast<unsigned int>(timeout));
    emit SignalGetDuzadeHandler(iType, deviceJson, handle != 0);
}

void MessageDealThread::HandleQueryQXRecordFile(QString deviceSN, int channel, int recordFileType, int startTime,
                                                int endTime, int) {
    PLUGIN_LOG(PLUGIN_LOG_SOURCE, 4, "QueryQXRecordFile begintime=%s endtime=%s", LocalText(startTime).toUtf8().constData(),
               LocalText(endTime).toUtf8().constData());
    const long handle = LookUpLogin(deviceSN);
    if (!handle) {
        emit SignalQueryRecordFile(QString());
        PLUGIN_LOG(PLUGIN_LOG_SOURCE, 6, "getDuzADEHandler failed");
        return;
    }
    NET_TIME start = LocalNetTime(startTime), end = LocalNetTime(endTime);
    const QByteArray serial = deviceSN.toUtf8();
    std::vector<NET_RECORDFILE_INFO> found;
    std::vector<NET_RECORDFILE_INFO> page(kPageRecords);
    for (;;) {
        int count = 0;
        std::memset(page.data(), 0, page.size() * sizeof page[0]);
        if (!CLIENT_QueryRecordFile(handle, channel, recordFileType, &start, &end, nullptr, page.data(),
                                    int(page.size() * sizeof page[0]), &count, CurrentIntervals().recordPageMs, TRUE)) {
            PLUGIN_LOG_SDK_FAILURE(PLUGIN_LOG_SOURCE, "CLIENT_QueryRecordFile", serial.constData());
            emit SignalQueryRecordFile(QString());
            return;
        }
        count = std::max(0, std::min(count, kPageRecords));
        found.insert(found.end(), page.begin(), page.begin() + count);
        if (count < kPageRecords)
            break;
        NET_TIME next = page[kPageRecords - 1].endtime;
        AddSpanToTime(&next, 1);
        // A device repeating a full page would be asked for ever; a page
        // reaching the end leaves nothing to ask for (and a start past the
        // end would fail the whole search).
        if (!Before(start, next) || Before(end, next))
            break;
        start = next;
    }
    emit SignalQueryRecordFile(Utf8(RecordFilesJson(found.data(), found.size())));
}

void MessageDealThread::HandleQueryRecordStatus(QString deviceSN, int waitTime, int channel, int recordFileType,
                                                int time) {
    const long handle = LookUpLogin(deviceSN);
    if (!handle) {
        emit SignalQueryRecordStatus(deviceSN, QString());
        return;
    }
    NET_RECORD_STATUS status;
    std::memset(&status, 0, sizeof status);
    NET_TIME month = LocalNetTime(time);
    if (!CLIENT_QueryRecordStatus(handle, channel, recordFileType, &month, nullptr, &status, waitTime)) {
        PLUGIN_LOG_SDK_FAILURE(PLUGIN_LOG_SOURCE, "CLIENT_QueryRecordStatus", deviceSN.toUtf8().constData());
        emit SignalQueryRecordStatus(deviceSN, QString());
        return;
    }
    emit SignalQueryRecordStatus(deviceSN, Utf8(RecordStatusJson(status)));
}

void MessageDealThread::HandleQueryDeviceChannelInfo(QString deviceSN) {
    const QByteArray serial = deviceSN.toUtf8();
    const long handle = LookUpLogin(deviceSN);
    Json::Value answer(Json::objectValue);
    answer["Sn"] = serial.toStdString();
    answer["Result"] = false;
    if (!handle) {
        PLUGIN_LOG(PLUGIN_LOG_SOURCE, 6, "getDuzADEHandler failed");
        answer["ChannelName"] = "[]";
        emit SignalQueryDeviceChannel(deviceSN, Utf8(pluginjson::Styled(answer)), false);
        return;
    }
    std::vector<std::string> names;
    tagNET_DEV_CHN_COUNT_INFO counts;
    std::memset(&counts, 0, sizeof counts);
    counts.dwSize = sizeof counts;
    counts.stuVideoIn.dwSize = sizeof counts.stuVideoIn;
    counts.stuVideoOut.dwSize = sizeof counts.stuVideoOut;
    int returned = 0;
    const bool counted = CLIENT_QueryDevState(handle, 82, reinterpret_cast<char*>(&counts), sizeof counts, &returned,
                                              kDeviceWaitMs);
    if (!counted) {
        PLUGIN_LOG_SDK_FAILURE(PLUGIN_LOG_SOURCE, "CLIENT_QueryDevState", serial.constData());
    } else {
        const int channels = std::min(counts.stuVideoIn.nMaxTotal, kMaxChannels);
        // One byte more than the device may fill keeps the reply terminated.
        std::vector<char> reply(size_t(kNameReplyBytes) + 1, '\0');
        int error = 0;
        if (CLIENT_GetNewDevConfig(handle, const_cast<char*>("ChannelTitle"), -1, reply.data(), kNameReplyBytes,
                                   &error, kDeviceWaitMs)) {
            if (channels > 0) {
                std::vector<AV_CFG_ChannelName> titles(static_cast<size_t>(channels));
                std::memset(titles.data(), 0, titles.size() * sizeof titles[0]);
                for (AV_CFG_ChannelName& t : titles)
                    t.nStructSize = sizeof t;
                if (!CLIENT_ParseData("ChannelTitle", reply.data(), titles.data(),
                                      unsigned(titles.size() * sizeof titles[0]), nullptr)) {
                    PLUGIN_LOG_SDK_FAILURE(PLUGIN_LOG_SOURCE, "CLIENT_ParseData", serial.constData());
                } else {
                    for (const AV_CFG_ChannelName& t : titles)
                        names.emplace_back(t.szName, strnlen(t.szName, sizeof t.szName));
                }
            }
        } else {
            PLUGIN_LOG_SDK_FAILURE(PLUGIN_LOG_SOURCE, "CLIENT_GetNewDevConfig", serial.constData());
            std::fill(reply.begin(), reply.end(), '\0');
            int count = 0;
            if (CLIENT_QueryChannelName(handle, reply.data(), kNameReplyBytes, &count, kDeviceWaitMs)) {
                count = std::max(0, std::min(count, kNameReplyBytes / kNameSlot));
                for (int i = 0; i < count; ++i) {
                    const char* slot = reply.data() + size_t(i) * kNameSlot;
                    names.emplace_back(slot, strnlen(slot, kNameSlot));
                }
            } else {
                PLUGIN_LOG_SDK_FAILURE(PLUGIN_LOG_SOURCE, "CLIENT_QueryChannelName", serial.constData());
            }
        }
    }
    answer["Result"] = counted;
    if (names.empty()) {
        answer["ChannelName"] = "[]";
    } else {
        Json::Value list(Json::arrayValue);
        for (const std::string& name : names)
            list.append(name);
        answer["ChannelName"] = list;
    }
    emit SignalQueryDeviceChannel(deviceSN, Utf8(pluginjson::Styled(answer)), counted);
}

#undef PLUGIN_LOG_SOURCE
