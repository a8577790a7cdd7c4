// "windowManager.setBackupSources": the sources a window falls back to.
#pragma once

#include "configex/ExtendedOperationTypes.h"
#include "manager/Ipdu.h"

class CReqSetBackupSources : public IREQ {
public:
    CReqSetBackupSources();
    // Keeps the count and the pointer to the caller's full-size sources.
    void SetRequestInfo(const tagReqPublicParam& param, const tagNET_IN_SETBACKUP_SOURCES_INFO& in);

protected:
    bool OnSerialize(DuzADE::Json::Value& root) override;
    bool OnDeserialize(const DuzADE::Json::Value& root) override;

private:
    tagNET_IN_SETBACKUP_SOURCES_INFO m_stuIn;
};
