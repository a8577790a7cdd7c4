// Replies and pushes of the peripheral services as a device sends them: the
// first byte picks the reader, the rest is the message text. Every reader
// is given an exact-size copy, so a read past the text is seen.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include "Jsoncpp/DuzADEJson.h"
#include "events/LowRateWPANControlRequests.h"
#include "events/LowRateWPANRequests.h"
#include "peripheral/AccessControlManagerRequests.h"
#include "peripheral/AccessControlRequests.h"
#include "peripheral/AttendanceRequests.h"
#include "peripheral/BusRequests.h"
#include "peripheral/BusSubscription.h"
#include "peripheral/CANRequests.h"
#include "peripheral/MissionCenterRequests.h"
#include "peripheral/PeripheralObjects.h"
#include "peripheral/RoomEquipmentRequests.h"
#include "peripheral/ScadaFindRequests.h"
#include "peripheral/ScadaPointSubscription.h"
#include "peripheral/ScadaRequests.h"

namespace {

void onCan(long, long, tagNET_CB_CANDATA* data, long)
{
    volatile unsigned char sum = 0;
    for (int i = 0; i < data->nDataLen; ++i) sum = sum + data->pData[i];
}
void onBus(long, int, char* record, uint32_t length, long)
{
    volatile char sum = 0;
    for (uint32_t i = 0; i < length; ++i) sum = sum + record[i];
}
void onPoints(long, long, tagNET_SCADA_NOTIFY_POINT_INFO_LIST* list, uint32_t, long)
{
    volatile int sum = 0;
    for (int i = 0; i < list->nPointInfoNum; ++i) sum = sum + list->stuPointInfo[i].nPointValue;
}

int feed(IPDU& request, const std::vector<char>& text)
{
    return request.Deserialize(text.data(), static_cast<int>(text.size()));
}

template <class Request>
void plain(const std::vector<char>& text)
{
    std::unique_ptr<Request> request(new Request);
    feed(*request, text);
}

const std::function<void(const std::vector<char>&)> kReaders[] = {
    plain<ReqAccessCTLManagerAddDeivce>, plain<ReqAccessCTLManagerRemoveDeivce>, plain<ReqAccessCTLManagerGetState>,
    plain<ReqAccessCTLManagerSyncTime>, plain<ReqAccessCTLManagerGetInfo>, plain<ReqAccessCTLManagerGetRepeatEnterRoute>,
    plain<ReqAccessCTLManagerGetABLockRoute>, plain<ReqAccessCTLManagerGetLogState>,
    [](const std::vector<char>& text) {
        CReqAccessControlInstance instance(1);
        feed(instance, text);
    },
    plain<CReqAccessControlCloseDoor>, plain<CReqAccessControlGetDoorStatus>, plain<CReqCaptureFingerPrint>,
    [](const std::vector<char>& text) {
        int recnos[4];
        CReqAccessCardManager insert;
        insert.SetResponseInfo(tagNET_OUT_INSERTCARDS{4, recnos});
        feed(insert, text);
    },
    plain<CReqFingerPrintGetCaps>,
    [](const std::vector<char>& text) {
        // An older caller's shorter record: nothing may be written past it.
        std::vector<unsigned char> record(sizeof(tagNET_RECORDSET_ACCESS_CTL_CARD) / 2);
        CReqFingerPrintGet get;
        get.SetRequestInfo(tagReqPublicParam{}, tagNET_CTRL_RECORDSET_PARAM{sizeof(tagNET_CTRL_RECORDSET_PARAM),
                                                                            EM_RECORD_ACCESS_CONTROL_CARD, record.data(),
                                                                            static_cast<int>(record.size())});
        feed(get, text);
    },
    plain<CReqAttendanceGetUser>, plain<CReqAirConditionsGetState>, plain<CReqBusCheckLineInfo>, plain<CReqBusDestroy>,
    [](const std::vector<char>& text) {
        CReqCANAttach attach;
        attach.SetRequestInfo(1, 2, 3, tagNET_IN_ATTACH_CAN{sizeof(tagNET_IN_ATTACH_CAN), 0, &onCan, 0}, 0, 0);
        feed(attach, text);
    },
    [](const std::vector<char>& text) {
        CReqBusAttach attach;
        attach.SetRequestInfo(tagReqPublicParam{}, tagNET_IN_BUS_ATTACH{24, &onBus, 0}, 0, 0);
        feed(attach, text);
    },
    plain<CReqBusDetach>,
    [](const std::vector<char>& text) {
        CReqMissionAttach attach;
        attach.SetRequestInfo(tagReqPublicParam{}, 1, 1);
        feed(attach, text);
    },
    plain<CReqSCADAGetPointList>, plain<CReqSCADAGetInfo>, plain<CReqSCADAGetCaps>, plain<CReqSCADAGetByID>,
    plain<CReqSCADAGetDeviceList>, plain<CReqSCADAGetThreshold>, plain<CReqSCADASetThreshold>, plain<CReqSCADASetByID>,
    plain<CReqStartFindSCADA>, plain<CReqDoFindSCADA>, plain<CReqStopFindSCADA>,
    [](const std::vector<char>& text) {
        CReqSCADAPointInfoAttach attach;
        attach.SetRequestInfo(tagReqPublicParam{}, tagNET_IN_SCADA_ATTACH_INFO{32, &onPoints, 1, 0}, 0, 0);
        feed(attach, text);
    },
    [](const std::vector<char>& text) {
        tagNET_CODEID_INFO info{};
        int code = 0;
        CReqLowRateWPANNotify notice(&info, &code);
        feed(notice, text);
    },
    [](const std::vector<char>& text) {
        std::vector<tagNET_CODEID_INFO> found;
        CReqLowRateWPANCodeIDList list(0, 8, &found);
        feed(list, text);
    },
    plain<CReqLowRateWPANAdd>,
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2) return 0;
    const size_t readers = sizeof kReaders / sizeof kReaders[0];
    std::vector<char> text(data + 1, data + size);
    kReaders[data[0] % readers](text);
    return 0;
}
