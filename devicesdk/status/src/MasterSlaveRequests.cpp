#include "status/MasterSlaveRequests.h"

#include <cstddef>
#include <cstring>
#include <new>

#include "Jsoncpp/DuzADEJson.h"
#include "StatusJson.h"
#include "rpc/JsonRead.h"
#include "rpc/RecordSize.h"
#include "rpc/VersionedCopy.h"

using DuzADE::Json::Value;

namespace {

enum Method { Start, Stop, PointTrack, ManualTrack, GetCalibratePoints, Calibrate, AddCalibratePoint,
              RemoveCalibratePoint, MarkMaxZoom, kMethodCount };

struct MethodInfo {
    const char* name;
    size_t inSize;
    size_t outSize;
};

const MethodInfo kMethods[kMethodCount] = {
    {"masterSlaveTracker.start", sizeof(__NET_IN_MS_START), sizeof(__NET_OUT_MS_START)},
    {"masterSlaveTracker.stop", sizeof(__NET_IN_MS_STOP), sizeof(__NET_OUT_MS_STOP)},
    {"masterSlaveTracker.selectPointTrack", sizeof(__NET_IN_MS_POINTTRACK), sizeof(__NET_OUT_MS_POINTTRACK)},
    {"masterSlaveTracker.manualSelectObjectTrack", sizeof(__NET_IN_MS_MANUALTRACK), sizeof(__NET_OUT_MS_MANUALTRACK)},
    {"masterSlaveTracker.getCalibratePoints", sizeof(__NET_IN_MS_GETCALIBPOINTS),
     sizeof(__NET_OUT_MS_GETCALIBPOINTS)},
    {"masterSlaveTracker.calibrate", sizeof(__NET_IN_MS_CALIBRATE), sizeof(__NET_OUT_MS_CALIBRATE)},
    {"masterSlaveTracker.addCalibratePoint", sizeof(__NET_IN_MS_ADDCALIBPOINT), sizeof(__NET_OUT_MS_ADDCALIBPOINT)},
    {"masterSlaveTracker.removeCalibratePoint", sizeof(__NET_IN_MS_REMOVECALIBPOINT),
     sizeof(__NET_OUT_MS_REMOVECALIBPOINT)},
    {"masterSlaveTracker.markSceneMaxZoom", sizeof(__NET_IN_MS_MARKMAXZOOM), sizeof(__NET_OUT_MS_MARKMAXZOOM)},
};

int methodOf(const char (&method)[kMasterSlaveMethodMax])
{
    const std::string name = statusjson::textOf(method);
    for (int i = 0; i < kMethodCount; ++i)
        if (name == kMethods[i].name) return i;
    return kMethodCount;
}

using recordsize::sizeOf;

// A zeroed structure of `size` whose size member says so.
void* newStructure(size_t size)
{
    void* data = ::operator new(size, std::nothrow);
    if (!data) return nullptr;
    memset(data, 0, size);
    const uint32_t stamp = static_cast<uint32_t>(size);
    memcpy(data, &stamp, sizeof stamp);
    return data;
}

template <class Block>
void release(Block* block, bool known)
{
    if (!block || !known) return;
    ::operator delete(block->pData);
    block->pData = nullptr;
}

template <size_t N>
void copyMembers(const void* from, void* to, const VersionedMember (&members)[N])
{
    copyVersionedMembers(from, sizeOf(from), to, sizeOf(to), members, N);
}

// Walks both pair arrays at their own first pair's size, and only when each
// whole record holds all of its pairs at that stride.
void copyCalibratePoints(const __NET_OUT_MS_GETCALIBPOINTS* from, __NET_OUT_MS_GETCALIBPOINTS* to)
{
    using T = __NET_OUT_MS_GETCALIBPOINTS;
    static const VersionedMember count[] = {VERSIONED_MEMBER(T, nPointNum, false)};
    copyMembers(from, to, count);
    const size_t at = offsetof(T, stuPointPairs);
    const uint32_t fromWhole = sizeOf(from), toWhole = sizeOf(to);
    if (fromWhole < at + 4 || toWhole < at + 4) return;
    const uint32_t fromStride = from->stuPointPairs[0].dwSize, toStride = to->stuPointPairs[0].dwSize;
    if (fromStride == 0 || toStride == 0) return;
    if (at + uint64_t(fromStride) * kCalibratePairsMax > fromWhole || at + uint64_t(toStride) * kCalibratePairsMax > toWhole)
        return;
    const char* source = reinterpret_cast<const char*>(from) + at;
    char* destination = reinterpret_cast<char*>(to) + at;
    using P = __NET_MS_PAIRPOINTS;
    static const VersionedMember points[] = {VERSIONED_MEMBER(P, stuMasterPoint, false),
                                             VERSIONED_MEMBER(P, stuSlavePoint, false)};
    for (int i = 0; i < kCalibratePairsMax; ++i)
        copyVersionedMembers(source + size_t(i) * fromStride, fromStride, destination + size_t(i) * toStride, toStride,
                             points, 2);
}

void writePoint(Value& value, const QX_POINT& point)
{
    value[0u] = point.nx;
    value[1u] = point.ny;
}

QX_POINT readPoint(const Value& value)
{
    QX_POINT point{};
    point.nx = static_cast<int16_t>(CheckedJson::IntOr(value[0u]));
    point.ny = static_cast<int16_t>(CheckedJson::IntOr(value[1u]));
    return point;
}

// The reply's point pairs, at most the record's 256.
void readCalibratePoints(const Value& params, __NET_OUT_MS_GETCALIBPOINTS& out)
{
    const Value& groups = CheckedJson::Member(params, "pointGroups");
    if (!groups.isArray() || groups.size() == 0) return;
    out.nPointNum = groups.size() > kCalibratePairsMax ? kCalibratePairsMax : static_cast<int>(groups.size());
    for (int i = 0; i < out.nPointNum; ++i) {
        const Value& group = groups[static_cast<unsigned int>(i)];
        const Value& master = CheckedJson::Member(group, "masterPoint");
        const Value& slave = CheckedJson::Member(group, "slavePoint");
        out.stuPointPairs[i].stuMasterPoint = master.isArray() ? readPoint(master) : QX_POINT{};
        out.stuPointPairs[i].stuSlavePoint = slave.isArray() ? readPoint(slave) : QX_POINT{};
    }
}

} // namespace

CReqMasterSlave::~CReqMasterSlave()
{
    if (m_pIn) ReleaseBuffer(m_pIn);
    ReleaseBuffer(&m_stuOut);
}

int CReqMasterSlave::SetReqCommonParam(unsigned int session, unsigned int object, unsigned int id)
{
    m_nSession = session;
    m_nObject = object;
    m_nId = id;
    return 1;
}

int CReqMasterSlave::SetReqCmdParam(const char* method)
{
    if (!method) return 0;
    memset(m_szMethod, 0, sizeof m_szMethod);
    strncpy(m_szMethod, method, sizeof m_szMethod - 1);
    return 1;
}

void CReqMasterSlave::AllocteBuffer(__REQ_IN_MSParam* block)
{
    if (!block || block->pData) return;
    const int method = methodOf(block->szMethod);
    if (method == kMethodCount) return;
    block->pData = newStructure(kMethods[method].inSize);
    if (block->pData && method == AddCalibratePoint)
        static_cast<__NET_IN_MS_ADDCALIBPOINT*>(block->pData)->stuPointPair.dwSize = sizeof(__NET_MS_PAIRPOINTS);
}

void CReqMasterSlave::AllocteBuffer(__REQ_OUT_MSParam* block)
{
    if (!block || block->pData) return;
    const int method = methodOf(block->szMethod);
    if (method == kMethodCount) return;
    block->pData = newStructure(kMethods[method].outSize);
    if (block->pData && method == GetCalibratePoints) {
        auto* out = static_cast<__NET_OUT_MS_GETCALIBPOINTS*>(block->pData);
        for (__NET_MS_PAIRPOINTS& pair : out->stuPointPairs) pair.dwSize = sizeof pair;
    }
}

void CReqMasterSlave::ReleaseBuffer(__REQ_IN_MSParam* block)
{
    release(block, block && methodOf(block->szMethod) != kMethodCount);
}

void CReqMasterSlave::ReleaseBuffer(__REQ_OUT_MSParam* block)
{
    release(block, block && methodOf(block->szMethod) != kMethodCount);
}

void CReqMasterSlave::ConvertMasterSlaveInParam(const __REQ_IN_MSParam* from, __REQ_IN_MSParam* to)
{
    if (!from || !to || !from->pData || !to->pData) return;
    switch (methodOf(from->szMethod)) {
    case PointTrack: {
        static const VersionedMember members[] = {VERSIONED_MEMBER(__NET_IN_MS_POINTTRACK, stuPoint, false)};
        copyMembers(from->pData, to->pData, members);
        break;
    }
    case ManualTrack: {
        static const VersionedMember members[] = {VERSIONED_MEMBER(__NET_IN_MS_MANUALTRACK, nObjectID, false)};
        copyMembers(from->pData, to->pData, members);
        break;
    }
    case AddCalibratePoint: {
        using T = __NET_IN_MS_ADDCALIBPOINT;
        static const VersionedMember members[] = {VERSIONED_MEMBER(T, bSlavePointEn, false)};
        copyMembers(from->pData, to->pData, members);
        const auto* source = static_cast<const T*>(from->pData);
        auto* destination = static_cast<T*>(to->pData);
        const size_t pairEnd = offsetof(T, stuPointPair) + sizeof(__NET_MS_PAIRPOINTS);
        if (source->dwSize >= pairEnd && destination->dwSize >= pairEnd)
            InterfaceParamConvert(&source->stuPointPair, &destination->stuPointPair);
        break;
    }
    case RemoveCalibratePoint: {
        static const VersionedMember members[] = {
            VERSIONED_MEMBER(__NET_IN_MS_REMOVECALIBPOINT, stuMasterPoint, false)};
        copyMembers(from->pData, to->pData, members);
        break;
    }
    default: break; // the size member alone
    }
}

void CReqMasterSlave::ConvertMasterSlaveOutParam(const __REQ_OUT_MSParam* from, __REQ_OUT_MSParam* to)
{
    if (!from || !to || !from->pData || !to->pData) return;
    switch (methodOf(from->szMethod)) {
    case GetCalibratePoints:
        copyCalibratePoints(static_cast<const __NET_OUT_MS_GETCALIBPOINTS*>(from->pData),
                            static_cast<__NET_OUT_MS_GETCALIBPOINTS*>(to->pData));
        break;
    case AddCalibratePoint: {
        static const VersionedMember members[] = {VERSIONED_MEMBER(__NET_OUT_MS_ADDCALIBPOINT, stuSlavePoint, false)};
        copyMembers(from->pData, to->pData, members);
        break;
    }
    default: break;
    }
}

char* CReqMasterSlave::Serialize(int& len)
{
    len = 0;
    if (!m_pIn) return nullptr;
    const int method = methodOf(m_pIn->szMethod);
    if (method != kMethodCount && !m_pIn->pData) return nullptr;
    Value root;
    Value& params = root["params"];
    switch (method) {
    case PointTrack:
        writePoint(params["point"], static_cast<const __NET_IN_MS_POINTTRACK*>(m_pIn->pData)->stuPoint);
        break;
    case ManualTrack: {
        Value& object = params["object"];
        object["ObjectID"] = static_cast<const __NET_IN_MS_MANUALTRACK*>(m_pIn->pData)->nObjectID;
        for (unsigned int i = 0; i < 4; ++i) object["BoundingBox"][i] = 0;
        break;
    }
    case AddCalibratePoint: {
        const auto* in = static_cast<const __NET_IN_MS_ADDCALIBPOINT*>(m_pIn->pData);
        params["slavePointEnable"] = in->bSlavePointEn != 0;
        writePoint(params["masterPoint"], in->stuPointPair.stuMasterPoint);
        writePoint(params["slavePoint"], in->stuPointPair.stuSlavePoint);
        break;
    }
    case RemoveCalibratePoint:
        writePoint(params["masterPoint"], static_cast<const __NET_IN_MS_REMOVECALIBPOINT*>(m_pIn->pData)->stuMasterPoint);
        break;
    default: break; // "params" stays null
    }
    root["object"] = m_nObject;
    root["id"] = m_nId;
    root["session"] = m_nSession;
    root["method"] = statusjson::textOf(m_pIn->szMethod);
    const std::string text = DuzADE::Json::WriteText(root);
    char* out = new (std::nothrow) char[text.size() + 1];
    if (!out) return nullptr;
    memcpy(out, text.c_str(), text.size() + 1);
    len = static_cast<int>(text.size());
    return out;
}

int CReqMasterSlave::Deserialize(const char* text, int len)
{
    Value root;
    if (!text) return 0;
    const size_t length = len > 0 ? strnlen(text, static_cast<size_t>(len)) : strlen(text);
    if (!DuzADE::Json::ReadText(text, length, root)) return 0;
    if (CheckedJson::Has(root, "result")) m_bResult = jsonread::truthy(root["result"]);
    // A re-parse starts from an empty output.
    ReleaseBuffer(&m_stuOut);
    memcpy(m_stuOut.szMethod, m_szMethod, sizeof m_stuOut.szMethod);
    const int method = methodOf(m_szMethod);
    if (method != GetCalibratePoints && method != AddCalibratePoint) {
        m_stuOut.pData = nullptr;
        return 1;
    }
    AllocteBuffer(&m_stuOut);
    if (!m_stuOut.pData) return 1;
    const Value& params = CheckedJson::Member(root, "params");
    if (method == GetCalibratePoints) {
        readCalibratePoints(params, *static_cast<__NET_OUT_MS_GETCALIBPOINTS*>(m_stuOut.pData));
    } else {
        const Value& slave = CheckedJson::Member(params, "slavePoint");
        if (!slave.isNull())
            static_cast<__NET_OUT_MS_ADDCALIBPOINT*>(m_stuOut.pData)->stuSlavePoint = readPoint(slave);
    }
    return 1;
}

void InterfaceParamConvert(const __NET_MS_PAIRPOINTS* from, __NET_MS_PAIRPOINTS* to)
{
    using P = __NET_MS_PAIRPOINTS;
    static const VersionedMember points[] = {VERSIONED_MEMBER(P, stuMasterPoint, false),
                                             VERSIONED_MEMBER(P, stuSlavePoint, false)};
    copyVersioned(from, to, points);
}
