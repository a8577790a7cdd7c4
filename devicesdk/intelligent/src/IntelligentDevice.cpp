// The module's lists and their ends: the shut-down that empties every list
// and the release of one closing device's records.
#include "intelligent/IntelligentDevice.h"

#include <algorithm>
#include <utility>

#include "ListRecords.h"
#include "DiagnosisRecords.h"
#include "PushDelivery.h"
#include "VideoAnalyseStateInfo.h"
#include "manager/Ipdu.h"
#include "qxdvr/dvrinterface.h"

namespace {

template <class T>
std::list<T*> takeAll(GuardedList<T>& list)
{
    return takeRecords(list, [](T*) { return true; });
}

} // namespace

CIntelligentDevice::CIntelligentDevice(CManager* manager) : m_pManager(manager), m_retired(new RetiredRecords)
{
    RegisterOperationParsers();
}

// Only the list nodes remain to free: Uninit has released the records.
CIntelligentDevice::~CIntelligentDevice() = default;

void CIntelligentDevice::release(CCommunicateInfo* record)
{
    auto finish = [](CCommunicateInfo* info) {
        // The channel goes first: it may still deliver into the buffers.
        if (info->m_pChannel) info->m_pChannel->close(info->m_pChannel);
        info->m_pChannel = nullptr;
        delete[] info->m_pReceiveBuffer;
        info->m_pReceiveBuffer = nullptr;
        delete info;
    };
    // Ended from inside its own callback: the close must wait for that
    // callback to return, which it cannot do on this thread.
    if (PushDelivery::Delivering(record->m_pRequest)) {
        m_retired->Retire([finish, record] { finish(record); });
        return;
    }
    finish(record);
}

int CIntelligentDevice::Uninit()
{
    for (CLoadPictureInfo* record : takeAll(m_pictures)) releasePicture(record);
    for (CCommunicateInfo* record : takeAll(m_parkingSpaces)) detachParkingSpace(record);
    for (CLanesStateInfo* record : takeAll(m_lanesStates)) DetachLanesState_Single(record);
    for (CCarPassInfo* record : takeAll(m_carPasses)) RealDetachCarPassInfo(record);
    for (CParkingControlFindInfo* search : takeAll(m_parkingControlFinds)) delete search;
    for (CParkingStatusTexts* texts : takeAll(m_parkingStatusTexts)) delete texts;
    for (auto* list : {&m_scadaAttaches, &m_parkingControlRecords, &m_parkInfos})
        for (CCommunicateInfo* record : takeAll(*list)) release(record);
    releaseTalkStates(nullptr);
    releaseDiagnoses(nullptr);
    releaseStatisticsSearches(nullptr);
    releaseAnalyseStates(nullptr);
    releaseScadaFinds(nullptr);
    releaseRecordFinds(nullptr);
    m_retired->Drain();
    return 0;
}

int CIntelligentDevice::CloseChannelOfDevice(afk_device_s* device)
{
    auto ofDevice = [device](CCommunicateInfo* record) { return record->m_pDevice == device; };
    int result = 0;
    for (CLoadPictureInfo* record :
         takeRecords(m_pictures, [device](CLoadPictureInfo* r) { return r->device == device; }))
        releasePicture(record);
    // The device is going: its parking-space channels close without a detach.
    for (CCommunicateInfo* record : takeRecords(m_parkingSpaces, ofDevice)) {
        if (record->m_pChannel && record->m_pChannel->close(record->m_pChannel) == 0) result = -1;
        record->m_pChannel = nullptr;
        release(record);
    }
    for (CLanesStateInfo* record : takeRecords(m_lanesStates, ofDevice)) DetachLanesState_Single(record);
    for (CCarPassInfo* record : takeRecords(m_carPasses, ofDevice)) RealDetachCarPassInfo(record);
    for (CParkingControlFindInfo* search :
         takeRecords(m_parkingControlFinds, [device](CParkingControlFindInfo* s) { return s->device == device; }))
        delete search;
    for (CParkingStatusTexts* texts :
         takeRecords(m_parkingStatusTexts, [device](CParkingStatusTexts* t) { return t->device == device; }))
        delete texts;
    for (auto* list : {&m_scadaAttaches, &m_parkingControlRecords, &m_parkInfos})
        for (CCommunicateInfo* record : takeRecords(*list, ofDevice)) release(record);
    releaseTalkStates(device);
    releaseDiagnoses(device);
    releaseStatisticsSearches(device);
    releaseAnalyseStates(device);
    releaseScadaFinds(device);
    releaseRecordFinds(device);
    return result;
}
