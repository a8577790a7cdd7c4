// Decoding a picture packet or analyser frame written by python3's json
// module, with its nodes drained the way an owner does and freed again.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ScriptedDevice.h"
#include "events/IntelliCommonInfo.h"

namespace realpicturetest {

// `item` n times, comma-separated; repeated() makes a list of them.
inline std::string times(const std::string& item, int n)
{
    std::string list;
    for (int i = 0; i < n; ++i) list += (i ? ", " : "") + item;
    return list;
}
inline std::string repeated(const std::string& item, int n) { return "[" + times(item, n) + "]"; }

struct Decoded {
    std::unique_ptr<CReqRealPicture> request = std::make_unique<CReqRealPicture>();
    int result = -1;
    std::vector<__LOADPICTURE_ALARM_DATA*> nodes;

    Decoded() = default;
    Decoded(Decoded&&) = default;
    ~Decoded()
    {
        for (__LOADPICTURE_ALARM_DATA* node : nodes) {
            request->DelLoadAlarmData(node);
            delete node;
        }
    }

    void drain()
    {
        request->m_csAlarmData.Lock();
        nodes.insert(nodes.end(), request->m_lstAlarmData.begin(), request->m_lstAlarmData.end());
        request->m_lstAlarmData.clear();
        request->m_csAlarmData.UnLock();
    }

    template <class Record>
    const Record& record(size_t i) const
    {
        static const Record empty{};
        if (i >= nodes.size()) {
            ADD_FAILURE() << "no node " << i << " of " << nodes.size();
            return empty;
        }
        EXPECT_EQ(nodes[i]->dwAlarmInfoSize, sizeof(Record));
        return *static_cast<const Record*>(nodes[i]->pAlarmInfo);
    }
};

enum class Entry { Packet, Frame };

// `expression` is a Python literal; the request words are set unless told not.
inline Decoded decode(const std::string& expression, Entry entry = Entry::Packet, bool words = true)
{
    Decoded out;
    if (words) {
        out.request->m_nRequestType = kRealPictureType;
        out.request->m_nSubType = kRealPictureSubType;
    }
    const std::string text = devsdktest::pythonJson(expression);
    EXPECT_FALSE(text.empty()) << "python3 could not write " << expression;
    std::vector<unsigned char> terminated(text.begin(), text.end());
    terminated.push_back(0);
    out.result = entry == Entry::Packet
                     ? out.request->Deserialize(reinterpret_cast<const char*>(terminated.data()), 0)
                     : out.request->ParseIVSFrameAlarmEvent(terminated.data(), 0);
    out.drain();
    return out;
}

// A notification packet whose "info" is `info` (a Python dict's members).
inline Decoded notification(const std::string& info)
{
    return decode("{'params': {'info': {" + info + "}}}");
}

// The same with one event of `code` and, unless empty, its "Data".
inline Decoded oneEvent(const std::string& code, const std::string& data, const std::string& info = "")
{
    const std::string element = "{'Code': '" + code + "'" + (data.empty() ? "" : ", 'Data': " + data) + "}";
    return notification(info + (info.empty() ? "" : ", ") + "'Events': [" + element + "]");
}

// One event of `code` with the packet's paths builds one node of `value`,
// which DelLoadAlarmData frees once and a second time leaves alone.
inline void expectFreedOnce(const std::string& code, unsigned int value, const std::string& data)
{
    Decoded d = oneEvent(code, data, "'FilePath': '/pic/a.jpg', 'FTPPath': 'ftp://x', 'VideoPath': 'v'");
    ASSERT_EQ(d.nodes.size(), 1u);
    __LOADPICTURE_ALARM_DATA* node = d.nodes[0];
    EXPECT_EQ(node->dwAlarmType, value);
    ASSERT_NE(node->pAlarmInfo, nullptr);
    d.request->DelLoadAlarmData(node);
    EXPECT_EQ(node->pAlarmInfo, nullptr);
    d.request->DelLoadAlarmData(node);
    EXPECT_EQ(node->pAlarmInfo, nullptr);
}

} // namespace realpicturetest
