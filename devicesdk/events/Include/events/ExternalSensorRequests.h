// The search of stored external-sensor readings: "startFind" opens it with
// a time range and returns a token and the number of matches, "doFind"
// fetches a page of matches by token, "stopFind" closes it.
#pragma once

#include <cstdint>
#include <list>

#include "Utils/TimeFunctions.h"
#include "manager/Ipdu.h"
#include "devicesdk/IntelligentSdk.h"
#include "devicesdk/MatrixSdk.h"
#include "devicesdk/StorageSdk.h"

class CReqStartFindExternalSensor : public IREQ {
public:
    CReqStartFindExternalSensor() : IREQ("ExternalSensorManager.startFind") {}
    void SetRequestInfo(const tagReqPublicParam& header, const tagNET_IN_STARTFIND_EXTERNALSENSOR& in);
    const tagNET_OUT_STARTFIND_EXTERNALSENSOR& GetResult() const { return m_stuOut; }

protected:
    bool OnSerialize(DuzADE::Json::Value& root) override;
    bool OnDeserialize(const DuzADE::Json::Value& root) override;

private:
    tagNET_IN_STARTFIND_EXTERNALSENSOR m_stuIn{};
    tagNET_OUT_STARTFIND_EXTERNALSENSOR m_stuOut{sizeof(tagNET_OUT_STARTFIND_EXTERNALSENSOR), 0, 0};
};

// The matches of the last reply live as long as the request.
class CReqDoFindExternalSensor : public IREQ {
public:
    CReqDoFindExternalSensor() : IREQ("ExternalSensorManager.doFind") {}
    ~CReqDoFindExternalSensor() override;
    void SetRequestInfo(const tagReqPublicParam& header, const tagNET_IN_DOFIND_EXTERNALSENSOR& in);
    // At most the caller's capacity of matches, in order, into its array.
    void GetRecordList(tagNET_OUT_DOFIND_EXTERNALSENSOR& out) const;

protected:
    bool OnSerialize(DuzADE::Json::Value& root) override;
    bool OnDeserialize(const DuzADE::Json::Value& root) override;

private:
    tagNET_IN_DOFIND_EXTERNALSENSOR m_stuIn{};
    std::list<tagNET_EXTERNALSENSOR_INFO*> m_lstInfo;
};

class CReqStopFindExternalSensor : public IREQ {
public:
    CReqStopFindExternalSensor() : IREQ("ExternalSensorManager.stopFind") {}
    void SetRequestInfo(const tagReqPublicParam& header, uint32_t token);

protected:
    bool OnSerialize(DuzADE::Json::Value& root) override;
    bool OnDeserialize(const DuzADE::Json::Value& root) override;

private:
    uint32_t m_nToken = 0;
};
