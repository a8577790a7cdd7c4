// Requests of a recorder's "BurnerManager" object, which oversees all its
// disc burners: the burner list and the disc-check pushes.
#pragma once

#include <cstdint>
#include <vector>

#include "manager/Ipdu.h"
#include "devicesdk/BurnSdk.h"
#include "devicesdk/DeviceSdk.h"
#include "devicesdk/DeviceSearchSdk.h"
#include "devicesdk/FaceRecognitionSdk.h"
#include "devicesdk/LiveViewSdk.h"
#include "devicesdk/RecordSearchSdk.h"
#include "devicesdk/StartupSdk.h"
#include "devicesdk/TrafficSdk.h"
#include "devicesdk/VideoSynopsisSdk.h"

// Created by "BurnerManager.factory.instance": only a nonzero object id is one.
class CReqBurnerManagerInstance : public IREQ {
public:
    CReqBurnerManagerInstance() : IREQ("BurnerManager.factory.instance") {}

protected:
    bool OnDeserialize(const DuzADE::Json::Value& root) override;
};
struct CReqBurnerManagerDestroy : IREQ {
    CReqBurnerManagerDestroy() : IREQ("BurnerManager.destroy") {}
};
struct CReqBurnerManagerDetach : IREQ {
    CReqBurnerManagerDetach() : IREQ("BurnerManager.detach") {}
};

class CReqBurnerManagerGetDeviceList : public IREQ {
public:
    CReqBurnerManagerGetDeviceList() : IREQ("BurnerManager.getDeviceList") {}
    // The first 32 burners read, in order.
    void GetDeviceList(QX_BURNING_DEVINFO& list) const;

protected:
    // Every non-null entry, however many; a false "result" keeps the list.
    bool OnDeserialize(const DuzADE::Json::Value& root) override;

private:
    std::vector<QX_BURNING_DEV_ENTRY> m_entries;
};

// The disc-check subscription: reads the attach reply and every
// "client.notifyCheckState" push of its channel.
class CReqBurnerManagerAttach : public IREQ {
public:
    CReqBurnerManagerAttach() : IREQ("BurnerManager.attach") {}
    void SetRequestInfo(const tagReqPublicParam& param, const tagNET_IN_ATTACH_BURN_CHECK& in, long loginHandle,
                        long attachHandle);
    int Deserialize(const char* text, int len) override;

private:
    tagNET_IN_ATTACH_BURN_CHECK m_stuIn{sizeof(tagNET_IN_ATTACH_BURN_CHECK), nullptr, 0};
    long m_lLogin = 0;
    long m_lAttach = 0;
};

bool InterfaceParamConvert(const tagNET_IN_ATTACH_BURN_CHECK* source, tagNET_IN_ATTACH_BURN_CHECK* destination);
// Carries only its size: nothing to copy.
bool InterfaceParamConvert(const tagNET_OUT_ATTACH_BURN_CHECK* source, tagNET_OUT_ATTACH_BURN_CHECK* destination);
