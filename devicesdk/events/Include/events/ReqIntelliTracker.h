// The intelligent tracker of a channel ("devIntelliTracker.*"): mark and
// recall scenes and their limits, the maximum zoom, track an object, start
// and stop. The request writes its whole text from a current-version copy
// of the caller's input, which the static conversions make and release.
#pragma once

#include <cstdint>
#include <string>

#include "manager/Ipdu.h"
#include "devicesdk/StatisticsSdk.h"

class CReqIntelliTracker : public IPDU {
public:
    bool SetReqCommonParam(unsigned int session, unsigned int object, unsigned int id);
    // The converted input the next text is written from (the caller's).
    void SetControlParam(const tagNET_IN_CONTROL_INTELLITRACKER* in) { m_pInParam = in; }
    // The text stays in the request; the caller must not free it. Null for
    // no input, an unknown operation or a missing or mis-sized parameter.
    char* Serialize(int& len) override;
    // 1 when the text is JSON (its "result" then read), else 0.
    int Deserialize(const char* text, int len) override;
    bool GetResult() const { return m_bResult; }

    static bool LimitTypeInt2Str(int side, char* out);
    // False only when the parameter record cannot be had; a parameter whose
    // own size differs from the declared length is left out.
    static bool ConvertControlInParam(const tagNET_IN_CONTROL_INTELLITRACKER* from,
                                      tagNET_IN_CONTROL_INTELLITRACKER* to);
    static bool ConvertControlOutParam(const tagNET_OUT_CONTROL_INTELLITRACKER* from,
                                       tagNET_OUT_CONTROL_INTELLITRACKER* to);
    // Frees the parameter record ConvertControlInParam made; false for null.
    static bool ReleaseBuffer(tagNET_IN_CONTROL_INTELLITRACKER* in);

private:
    unsigned int m_nSession = 0;
    unsigned int m_nObject = 0;
    unsigned int m_nId = 0;
    bool m_bResult = false;
    std::string m_strText;
    const tagNET_IN_CONTROL_INTELLITRACKER* m_pInParam = nullptr;
};
