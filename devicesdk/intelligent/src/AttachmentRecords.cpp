#include "AttachmentRecords.h"

#include "manager/CommunicateInfo.h"
#include "manager/Manager.h"
#include "qxdvr/dvrinterface.h"

afk_json_channel_param KeptChannelParam(CCommunicateInfo& record, int kind, int sequence)
{
    afk_json_channel_param param{};
    param.nKind = kind;
    param.nSequence = sequence;
    param.pUser = &record;
    param.pReplyLength = &record.m_nReceivedLength;
    param.pWait = &record.m_event;
    param.pError = &record.m_nResult;
    return param;
}

void FinishAttachment(CCommunicateInfo* record)
{
    if (record->m_pChannel) record->m_pChannel->close(record->m_pChannel);
    record->m_pChannel = nullptr;
    delete[] record->m_pReceiveBuffer;
    record->m_pReceiveBuffer = nullptr;
    delete record;
}

void SendUnwaited(CManager& manager, afk_device_s* device, IPDU& request, int kind, int sequence, int replyBytes)
{
    afk_json_channel_param param{};
    param.nKind = kind;
    param.nSequence = sequence;
    manager.JsonCommunicate(device, &request, &param, 0, replyBytes, nullptr);
}
