#include "rpc/Operation.h"

#include <atomic>
#include <new>

#include "Platform/SdkLog.h"

namespace {

using Create = IPDU* (*)();

// The parser of each family: the video-diagnosis (0xe0001) and traffic-flow
// (0xc0001) parsers belong to the intelligent family above this layer, which
// registers them; until then their texts have no parser.
struct Parser {
    int requestType;
    std::atomic<Create> create;
} g_parsers[] = {
    {0xe0001, {nullptr}},
    {0xc0001, {nullptr}},
};

} // namespace

int COperation::Deserialize(unsigned char* data, int len)
{
    if (!data) return -1;
    Create create = nullptr;
    for (const auto& parser : g_parsers)
        if (parser.requestType == m_nRequestType) create = parser.create.load();
    if (!create) return -1;
    IPDU* parsed = create();
    if (!parsed) {
        SDK_LOG(0, 0, "Deserialize new F failure!");
        return -1;
    }
    delete m_pData;
    m_pData = parsed;
    m_pData->m_nRequestType = m_nRequestType;
    m_pData->m_nSubType = m_nSubType;
    m_pData->m_nRequestId = m_nRequestId;
    m_pData->m_pOutput = m_pOutput;
    return m_pData->Deserialize(reinterpret_cast<const char*>(data), len);
}

bool COperation::RegisterParser(int requestType, IPDU* (*create)())
{
    for (auto& parser : g_parsers)
        if (parser.requestType == requestType) {
            parser.create.store(create);
            return true;
        }
    return false;
}
