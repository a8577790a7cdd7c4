// Shared pieces of the adapter tests: building the request, running the two
// directions, and asking jq about a reply text.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <utility>
#include <memory>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "rpc/LegacyEventHandler.h"
#include "config/LegacyNetworkStructures.h"
#include "config/LegacySystemStructures.h"
#include "configreq/ReqConfigProtocolFix.h"

inline PROTOCOL_FIX_INFO binaryReadRaw(const char* name, const void* record, size_t size, int channel = 0)
{
    PROTOCOL_FIX_INFO info{};
    info.szCommand = name;
    info.nChannelID = channel;
    info.lpInBuffer = const_cast<void*>(record);
    info.dwInBufferSize = static_cast<int>(size);
    return info;
}
template <class Record>
PROTOCOL_FIX_INFO binaryRead(const char* name, const Record& record, int channel = 0)
{
    return binaryReadRaw(name, &record, sizeof record, channel);
}
template <class Record>
PROTOCOL_FIX_INFO binaryWrite(const char* name, Record& record)
{
    PROTOCOL_FIX_INFO info{};
    info.szCommand = name;
    info.lpOutBuffer = &record;
    info.dwOutBufferSize = static_cast<int>(sizeof record);
    return info;
}

// The older text protocol's read: the device's text is the adapter's input.
inline PROTOCOL_FIX_INFO olderTextRead(const char* name, const std::string& device, int channel = 0)
{
    PROTOCOL_FIX_INFO info{};
    info.nType = CReqConfigProtocolFix::kF5;
    info.szCommand = name;
    info.nChannelID = channel;
    info.lpInBuffer = const_cast<char*>(device.c_str());
    info.dwInBufferSize = static_cast<int>(device.size() + 1);
    return info;
}

inline int deserialize(const PROTOCOL_FIX_INFO& info, const std::string& table, int len = -1);

// The device's text, in a buffer of `room` bytes, merged with `table`: the
// adapter's result and the buffer's text afterwards.
inline std::pair<int, std::string> olderTextMerged(const char* name, const std::string& device, const std::string& table,
                                                   size_t room = 16384, int channel = 0)
{
    std::vector<char> buffer(room > device.size() ? room : device.size() + 1, '\0');
    memcpy(buffer.data(), device.c_str(), device.size());
    PROTOCOL_FIX_INFO info{};
    info.nType = CReqConfigProtocolFix::kF5;
    info.szCommand = name;
    info.nChannelID = channel;
    info.lpOutBuffer = buffer.data();
    info.dwOutBufferSize = static_cast<int>(room);
    const int result = deserialize(info, table);
    return {result, std::string(buffer.data(), strnlen(buffer.data(), buffer.size()))};
}

inline std::string serializeText(const PROTOCOL_FIX_INFO& info)
{
    CReqConfigProtocolFix adapter;
    adapter.SetRequestInfo(info);
    int len = -1;
    const char* text = adapter.Serialize(len);
    return text ? std::string(text, static_cast<size_t>(len)) : std::string("(null)");
}

inline int deserialize(const PROTOCOL_FIX_INFO& info, const std::string& table, int len)
{
    CReqConfigProtocolFix adapter;
    adapter.SetRequestInfo(info);
    return adapter.Deserialize(table.c_str(), len < 0 ? static_cast<int>(table.size()) : len);
}

// Whether `jq -e FILTER` accepts the text: it is JSON and the filter holds.
inline bool jqTrue(const std::string& text, const std::string& filter)
{
    char path[] = "/tmp/configreq_jqXXXXXX";
    const int fd = mkstemp(path);
    if (fd < 0) return false;
    const bool written = write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    close(fd);
    const std::string command = "jq -e '" + filter + "' < " + path + " > /dev/null 2>&1";
    const int rc = written ? system(command.c_str()) : -1;
    unlink(path);
    return rc != -1 && WIFEXITED(rc) && WEXITSTATUS(rc) == 0;
}

// What jq's FILTER makes of the text, compact with sorted keys.
inline std::string jqText(const std::string& reply, const std::string& filter)
{
    char path[] = "/tmp/configreq_jqXXXXXX";
    const int fd = mkstemp(path);
    if (fd < 0) return "";
    const bool written = write(fd, reply.data(), reply.size()) == static_cast<ssize_t>(reply.size());
    close(fd);
    std::string out;
    if (FILE* pipe = written ? popen(("jq -cS '" + filter + "' < " + std::string(path)).c_str(), "r") : nullptr) {
        char buffer[4096];
        size_t n;
        while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) out.append(buffer, n);
        pclose(pipe);
    }
    unlink(path);
    if (!out.empty() && out.back() == '\n') out.pop_back();
    return out;
}

inline std::string jqTable(const std::string& reply)
{
    return jqText(reply, ".params.table");
}

// A request's own text (released here), or "(none)" when it built none.
inline std::string textOf(IPDU& request)
{
    int len = -1;
    std::unique_ptr<char[]> text(request.Serialize(len));
    return text ? std::string(text.get(), static_cast<size_t>(len)) : std::string("(none)");
}

template <size_t N>
void setText(char (&field)[N], const char* text)
{
    snprintf(field, N, "%s", text);
}

// The departures of an event handler's table from its record: channel and
// flag bytes other than 0 and 1, link types without a name, a link's value
// without a link, an attachment type without a name.
inline void carryableHandler(QX_MSG_HANDLE_EX& h)
{
    for (uint8_t* a : {h.byAlarmOutChannels, h.byRecordChannels, h.bySnapshotChannels, h.byTourChannels})
        for (int n = 0; n < 32; ++n) a[n] &= 1;
    for (QX_PTZ_LINK& link : h.stPtzLink) {
        link.iType = static_cast<int32_t>(static_cast<uint32_t>(link.iType) % 4);
        if (link.iType == 0) link.iValue = 0;
    }
    for (uint8_t* flag : {&h.byMessageEnable, &h.byLogEnable, &h.byMmsEnable, &h.byMatrixEnable}) *flag &= 1;
    h.byMailAttachmentType &= 1;
}
