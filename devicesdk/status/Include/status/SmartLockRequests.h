// A smart lock paired with a device: naming one of its users, and reading
// its users' registration records a page of 32 at a time.
#pragma once

#include <cstdint>

#include "manager/Ipdu.h"
#include "devicesdk/AccessControlSdk.h"

const int kSmartLockRecordsMax = 32;

static_assert(sizeof(tagNET_OUT_GET_SMART_LOCK_REGISTER_INFO::stuRegisterInfo) ==
                  sizeof(tagNET_OUT_GET_SMART_LOCK_REGISTER_INFO::stuRegisterInfo[0]) * kSmartLockRecordsMax,
              "tagNET_OUT_GET_SMART_LOCK_REGISTER_INFO::stuRegisterInfo holds kSmartLockRecordsMax");

class CReqSetSmartLockUserName : public IREQ {
public:
    CReqSetSmartLockUserName() : IREQ("SmartLock.setUserIDtoName") {}
    void SetRequestInfo(const tagReqPublicParam& param, tagNET_IN_SET_SMART_LOCK_USERNAME& in);

protected:
    bool OnSerialize(DuzADE::Json::Value& root) override;

private:
    tagNET_IN_SET_SMART_LOCK_USERNAME m_stuIn{};
};

class CReqGetSmartLockRegisterInfo : public IREQ {
public:
    CReqGetSmartLockRegisterInfo();
    // The page to ask for, and the caller's output the records start from.
    void SetRequestInfo(const tagReqPublicParam& param, const tagNET_IN_GET_SMART_LOCK_REGISTER_INFO& in,
                        const tagNET_OUT_GET_SMART_LOCK_REGISTER_INFO* out);
    const tagNET_OUT_GET_SMART_LOCK_REGISTER_INFO& GetOutput() const { return m_stuOut; }

protected:
    bool OnSerialize(DuzADE::Json::Value& root) override;
    bool OnDeserialize(const DuzADE::Json::Value& root) override;

private:
    tagNET_IN_GET_SMART_LOCK_REGISTER_INFO m_stuIn{};
    tagNET_OUT_GET_SMART_LOCK_REGISTER_INFO m_stuOut{};
};

// Field by field where both sizes reach; texts stay terminated.
void InterfaceParamConvert(const tagNET_IN_SET_SMART_LOCK_USERNAME* source,
                           tagNET_IN_SET_SMART_LOCK_USERNAME* destination);
void InterfaceParamConvert(const tagNET_IN_GET_SMART_LOCK_REGISTER_INFO* source,
                           tagNET_IN_GET_SMART_LOCK_REGISTER_INFO* destination);
void InterfaceParamConvert(const tagNET_OUT_GET_SMART_LOCK_REGISTER_INFO* source,
                           tagNET_OUT_GET_SMART_LOCK_REGISTER_INFO* destination);
