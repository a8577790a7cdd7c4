// The search of a SCADA unit's recorded point values: "SCADA.startFind"
// gives a token and the total count, "SCADA.doFind" a page by token and
// "SCADA.stopFind" closes the search.
#pragma once

#include <vector>

#include "manager/Ipdu.h"
#include "peripheral/ScadaStructs.h"
#include "devicesdk/AccessControlSdk.h"
#include "devicesdk/CameraStateSdk.h"
#include "devicesdk/IntelligentSdk.h"
#include "devicesdk/PointStateSdk.h"
#include "devicesdk/UavSdk.h"

class CReqStartFindSCADA : public IREQ {
public:
    CReqStartFindSCADA() : IREQ("SCADA.startFind") {}
    void SetRequestInfo(const tagReqPublicParam& stuPublic, const tagNET_IN_SCADA_START_FIND& stuIn);
    int GetToken() const { return m_nToken; }
    int GetTotalCount() const { return m_nTotalCount; }

protected:
    bool OnSerialize(DuzADE::Json::Value& root) override;
    bool OnDeserialize(const DuzADE::Json::Value& root) override;

private:
    tagNET_IN_SCADA_START_FIND m_stuIn{};
    int m_nToken = 0;
    int m_nTotalCount = 0;
};

class CReqDoFindSCADA : public IREQ {
public:
    CReqDoFindSCADA() : IREQ("SCADA.doFind") {}
    void SetRequestInfo(const tagReqPublicParam& stuPublic, int nCount, unsigned int nToken, unsigned int nBeginNumber);
    // "YC" 2, "YX" 3, "YT" 4, "YK" 5, "ALL" 1, anything else 0; exact.
    static int TransStr2EmType(const char* szType);
    const std::vector<tagNET_SCADA_POINT_BY_ID_INFO>& GetRecords() const { return m_lstRecords; }

protected:
    bool OnSerialize(DuzADE::Json::Value& root) override;
    bool OnDeserialize(const DuzADE::Json::Value& root) override;

private:
    int m_nCount = 0;
    unsigned int m_nToken = 0;
    unsigned int m_nBeginNumber = 0;
    std::vector<tagNET_SCADA_POINT_BY_ID_INFO> m_lstRecords;
};

class CReqStopFindSCADA : public IREQ {
public:
    CReqStopFindSCADA() : IREQ("SCADA.stopFind") {}
    void SetRequestInfo(const tagReqPublicParam& stuPublic, unsigned int nToken);

protected:
    bool OnSerialize(DuzADE::Json::Value& root) override;
    bool OnDeserialize(const DuzADE::Json::Value& root) override;

private:
    int m_nToken = -1;
};

bool InterfaceParamConvert(const tagNET_IN_SCADA_START_FIND* source, tagNET_IN_SCADA_START_FIND* destination);
bool InterfaceParamConvert(const tagNET_OUT_SCADA_START_FIND* source, tagNET_OUT_SCADA_START_FIND* destination);
bool InterfaceParamConvert(const tagNET_IN_SCADA_DO_FIND* source, tagNET_IN_SCADA_DO_FIND* destination);
bool InterfaceParamConvert(const tagNET_OUT_SCADA_DO_FIND* source, tagNET_OUT_SCADA_DO_FIND* destination);
