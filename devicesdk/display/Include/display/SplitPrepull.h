// Pulling the streams of several sources into a split window before they
// are shown, with one result per source.
#pragma once

#include <cstdint>
#include <vector>

#include "configreq/SplitSourceRecords.h"
#include "manager/Ipdu.h"
#include "devicesdk/SplitWallSdk.h"

class CReqSplitSetPrepullSrc : public IREQ {
public:
    CReqSplitSetPrepullSrc() : IREQ("split.setPrepullSource") {}
    // The sources are borrowed for the call.
    void SetRequestInfo(const tagReqPublicParam& param, const tagNET_IN_SPLIT_SET_PREPULLSRC& in);
    const std::vector<tagNET_SPLIT_SET_PREPULLSRC_RESULT>& GetResults() const { return m_vecResults; }
    // At most the caller's capacity, at the stride of its first element;
    // false for a null output.
    bool GetResult(tagNET_OUT_SPLIT_SET_PREPULLSRC* out) const;

protected:
    bool OnSerialize(DuzADE::Json::Value& root) override;
    bool OnDeserialize(const DuzADE::Json::Value& root) override;

private:
    tagNET_IN_SPLIT_SET_PREPULLSRC m_stuIn{};
    std::vector<tagNET_SPLIT_SET_PREPULLSRC_RESULT> m_vecResults;
};
