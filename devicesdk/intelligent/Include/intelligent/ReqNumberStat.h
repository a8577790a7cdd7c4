// The reader of the people-counting search replies of a device's
// "videoStatServer", and the copies of the SDK's versioned search records.
#pragma once

#include "intelligent/StatisticsTypes.h"
#include "manager/Ipdu.h"

namespace numberstat {
const int kReply = 0xd0001;
const int kStartFind = 0xd0004;
const int kDoFind = 0xd0006;
const int kStopFind = 0xd0009;
} // namespace numberstat

class CReqNumberStat : public IPDU {
public:
    CReqNumberStat();
    ~CReqNumberStat() override;
    CReqNumberStat(const CReqNumberStat&) = delete;
    CReqNumberStat& operator=(const CReqNumberStat&) = delete;

    char* Serialize(int& len) override;
    // Nonzero when the text was parsed for a known kind.
    int Deserialize(const char* text, int len) override;
    // 1 with records, 0 when "found" is 0 or less, -1 without memory.
    int ParseFindNumberStatInfo(const DuzADE::Json::Value& root);
    // "year-month-day hour:minute:second"; -1 for no text, length or target.
    static int ConvertString2Time(const char* text, int len, NET_TIME* time);

    static int ConvertFindInParam(const __NET_IN_FINDNUMBERSTAT* from, __NET_IN_FINDNUMBERSTAT* to);
    static int ConvertFindOutParam(const __NET_OUT_FINDNUMBERSTAT* from, __NET_OUT_FINDNUMBERSTAT* to);
    static int ConvertDoFindInParam(const __NET_IN_DOFINDNUMBERSTAT* from, __NET_IN_DOFINDNUMBERSTAT* to);
    // The found records into the caller's array: 1, or 0 for an output it refuses.
    static int ConvertDoFindOutParam(const __NET_OUT_DOFINDNUMBERSTAT* parsed, __NET_OUT_DOFINDNUMBERSTAT* out);

    int m_nResult = 0;
    uint32_t m_nToken = 0;
    int m_nTotalCount = 0;
    __NET_OUT_DOFINDNUMBERSTAT m_stuOutput;
};
