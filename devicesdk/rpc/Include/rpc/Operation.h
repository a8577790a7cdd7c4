// Texts of a JSON channel read outside a waiting request: the receiving code
// names the operation family, and the family's parser is created to read the
// text. The object lives on the stack of one reply callback.
#pragma once

#include "manager/Ipdu.h"

class COperation {
public:
    COperation() = default;
    virtual ~COperation() { delete m_pData; }
    COperation(const COperation&) = delete;
    COperation& operator=(const COperation&) = delete;

    // -1 for no text, a family without a parser or no memory; else the
    // parser's own result (1 read, 0 not).
    int Deserialize(unsigned char* data, int len);
    // The parser's text, or null without one.
    char* Serialize(int& len) { return m_pData ? m_pData->Serialize(len) : nullptr; }
    int AnalyzeCommand(unsigned char* data, int) { return data ? 1 : 0; }
    // The family that owns a data kind hands in its parser's maker; false
    // for a kind this holder does not serve.
    static bool RegisterParser(int requestType, IPDU* (*create)());

    int m_nRequestType = 0;
    int m_nSubType = 0;
    int m_nRequestId = 0;
    void* m_pOutput = nullptr;
    IPDU* m_pData = nullptr;
};
