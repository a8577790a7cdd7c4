#include "display/SplitPrepull.h"

#include <algorithm>
#include <cstring>

#include "DisplayJson.h"
#include "configreq/SplitSourceConverters.h"
#include "qxdvr/ParseErrorCode.h"
#include "rpc/JsonRead.h"
#include "rpc/VersionedCopy.h"

using display::Value;

namespace {

const VersionedMember kResult[] = {VERSIONED_MEMBER(tagNET_SPLIT_SET_PREPULLSRC_RESULT, bSuccess, false),
                                   VERSIONED_MEMBER(tagNET_SPLIT_SET_PREPULLSRC_RESULT, nErrorCode, false)};

int arraySize(const Value& value)
{
    return value.isArray() ? static_cast<int>(value.size()) : 0;
}

} // namespace

void CReqSplitSetPrepullSrc::SetRequestInfo(const tagReqPublicParam& param, const tagNET_IN_SPLIT_SET_PREPULLSRC& in)
{
    IREQ::SetRequestInfo(param);
    m_stuIn = in;
}

bool CReqSplitSetPrepullSrc::OnSerialize(Value& root)
{
    Value& params = root["params"];
    params["window"] = m_stuIn.nWindow;
    Value& sources = params["source"];
    if (!m_stuIn.pstuSources) return true;
    for (int i = 0; i < m_stuIn.nSourceCount; ++i) {
        tagQX_SPLIT_SOURCE source;
        memset(static_cast<void*>(&source), 0, sizeof source);
        source.dwSize = sizeof source;
        source.stuCascadeAuthenticator.dwSize = sizeof source.stuCascadeAuthenticator;
        CReqSplitGetSource::InterfaceParamConvert(&m_stuIn.pstuSources[i], &source);
        CReqSplitSetSource::SetSource(sources.subscript(i), &source);
    }
    return true;
}

bool CReqSplitSetPrepullSrc::OnDeserialize(const Value& root)
{
    m_vecResults.clear();
    const bool answer = jsonread::truthy(root["result"]);
    const Value& info = root["params"]["info"];
    if (info.isNull()) return answer;
    const Value& success = info["success"];
    const Value& fail = info["fail"];
    const Value& codes = info["code"];
    const int n = arraySize(success) + arraySize(fail);
    m_vecResults.assign(static_cast<size_t>(n), tagNET_SPLIT_SET_PREPULLSRC_RESULT{});
    for (int i = 0; i < arraySize(success); ++i) {
        const unsigned int index = CheckedJson::UIntOr(success.subscript(i));
        if (index < static_cast<unsigned int>(n)) m_vecResults[index] = {sizeof(tagNET_SPLIT_SET_PREPULLSRC_RESULT), 1, 0};
    }
    for (int i = 0; i < arraySize(fail); ++i) {
        const unsigned int index = CheckedJson::UIntOr(fail.subscript(i));
        if (index >= static_cast<unsigned int>(n)) continue;
        unsigned int code = 0;
        if (!ParseErrorCode(CheckedJson::UIntOr(codes.subscript(i)), code)) code = 0xFFFFFFFF;
        m_vecResults[index] = {sizeof(tagNET_SPLIT_SET_PREPULLSRC_RESULT), 0, code};
    }
    return answer;
}

bool CReqSplitSetPrepullSrc::GetResult(tagNET_OUT_SPLIT_SET_PREPULLSRC* out) const
{
    if (!out) return false;
    out->dwSize = sizeof *out;
    const int held = static_cast<int>(m_vecResults.size());
    const int m = out->pstuResults && out->pstuResults->dwSize >= 4 ? std::max(0, std::min(out->nResultNum, held)) : 0;
    out->nResultNum = m;
    for (int i = 0; i < m; ++i) copyVersioned(&m_vecResults[static_cast<size_t>(i)], display::strided(out->pstuResults, i), kResult);
    return true;
}
