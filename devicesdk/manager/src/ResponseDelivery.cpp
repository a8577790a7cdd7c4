// The response worker's delivery: one queued operation result per wake-up,
// its callbacks called with no manager lock held, then the item freed.
#include "manager/CommunicateInfo.h"
#include "manager/Manager.h"
#include "manager/ResponseItem.h"

namespace {

const int kWithCommunicateInfo = 4;

void release(afk_response_item* item)
{
    if (__NET_CALLBACK_DATA* data = item->pCallbackData) {
        if (item->nKind == kWithCommunicateInfo) {
            auto* info = static_cast<CCommunicateInfo*>(data->userdata);
            if (info) delete[] info->m_pReceiveBuffer;
            delete info;
        }
        delete[] data->pBuf;
        delete data;
    }
    delete[] item->pBuffer;
    delete item;
}

} // namespace

void CManager::PushResponse(afk_response_item* item)
{
    enqueue(m_responses, item, m_hResponseEvent);
}

bool CManager::DealResponseDataCallback()
{
    afk_response_item* item = dequeue(m_responses);
    if (!item) return false;
    if (item->cbOperate) item->cbOperate(static_cast<long>(item->nKind), item->pCallbackData, static_cast<long>(item->lUser));
    if (item->cbBuffer)
        item->cbBuffer(static_cast<long>(item->lHandle), item->pBuffer, 0, static_cast<long>(item->lUser));
    release(item);
    SetEventEx(m_hResponseEvent);
    return true;
}

void CManager::clearResponses()
{
    while (afk_response_item* item = dequeue(m_responses)) release(item);
}
