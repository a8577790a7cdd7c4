#include "configex/ReqSetBackupSources.h"

#include "Jsoncpp/DuzADEJson.h"
#include "configreq/SplitSourceConverters.h"
#include "rpc/JsonRead.h"

CReqSetBackupSources::CReqSetBackupSources() : IREQ("windowManager.setBackupSources"), m_stuIn{}
{
    m_stuIn.dwSize = sizeof m_stuIn;
}

void CReqSetBackupSources::SetRequestInfo(const tagReqPublicParam& param, const tagNET_IN_SETBACKUP_SOURCES_INFO& in)
{
    IREQ::SetRequestInfo(param);
    m_stuIn.nSourceCount = in.nSourceCount;
    m_stuIn.pstuSources = in.pstuSources;
}

bool CReqSetBackupSources::OnSerialize(DuzADE::Json::Value& root)
{
    DuzADE::Json::Value& sources = root["params"]["source"];
    bool written = true;
    for (uint32_t i = 0; m_stuIn.pstuSources && i < m_stuIn.nSourceCount; ++i)
        written = CReqSplitSetSource::SetSource(sources[i], m_stuIn.pstuSources + i) && written;
    return written;
}

bool CReqSetBackupSources::OnDeserialize(const DuzADE::Json::Value& root)
{
    return jsonread::truthy(CheckedJson::Member(root, "result"));
}
