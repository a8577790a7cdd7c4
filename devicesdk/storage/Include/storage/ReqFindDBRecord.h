// "RecordFinder.startFind": the condition that selects the records of one
// record set on a finder object.
#pragma once

#include "manager/Ipdu.h"
#include "storage/RecordFinderConditions.h"

class CReqFindDBRecord : public IREQ {
public:
    CReqFindDBRecord() : IREQ("RecordFinder.startFind") {}
    // The condition is not copied here: it must outlive serialising.
    void SetRequestInfo(const tagReqPublicParam& pub, const void* condition, _EM_NET_RECORD_TYPE type);

protected:
    // Refuses a condition for a type that has no condition structure.
    bool OnSerialize(DuzADE::Json::Value& root) override;
    bool OnDeserialize(const DuzADE::Json::Value& root) override;

private:
    _EM_NET_RECORD_TYPE m_emType = EM_RECORD_UNKNOWN;
    const void* m_pCondition = nullptr;
};
