#pragma once
// A record with one property of each registered type, for the tests and the fuzz target.
#include "jsonSerialize/JsonSerializeBase.h"

class KQSDK_SampleRecord : public CJsonSerializeBase {
public:
    KQSDK_JSON_PROPERTY(KQSDK_SampleRecord, std::string, Name);
    KQSDK_JSON_PROPERTY(KQSDK_SampleRecord, int, Count);
    KQSDK_JSON_PROPERTY(KQSDK_SampleRecord, double, Ratio);
    KQSDK_JSON_PROPERTY(KQSDK_SampleRecord, bool, Enabled);
    KQSDK_JSON_PROPERTY(KQSDK_SampleRecord, unsigned int, Mask);
};
