// Requests of an access controller's doors ("accessControl", on an object
// made for the door's channel), card insertion, anti-passback clearing and
// fingerprints kept apart from the cards ("FingerPrintManager"). Card
// passwords, face data and fingerprints travel to the device only: nothing
// here logs them.
#pragma once

#include <cstdint>
#include <vector>

#include "manager/Ipdu.h"
#include "storage/AccessControlRecords.h"
#include "storage/ReqRecordUpdater.h"
#include "devicesdk/AccessControlSdk.h"
#include "devicesdk/DeviceSdk.h"

enum tagEM_NET_DOOR_STATE { EM_NET_DOOR_STATE_UNKNOWN = 0, EM_NET_DOOR_STATE_OPEN, EM_NET_DOOR_STATE_CLOSE, EM_NET_DOOR_STATE_BREAK };

// Door requests fail on a reply without "result"; a false one fails through
// the device's error.
class CReqAccessControlResult : public IREQ {
public:
    explicit CReqAccessControlResult(const char* method) : IREQ(method) {}

protected:
    bool OnDeserialize(const DuzADE::Json::Value& root) override;
};

class CReqAccessControlOpenDoor : public CReqAccessControlResult {
public:
    CReqAccessControlOpenDoor() : CReqAccessControlResult("accessControl.openDoor") {}
    void SetRequestInfo(const tagReqPublicParam& param, const tagNET_CTRL_ACCESS_OPEN& in);

protected:
    bool OnSerialize(DuzADE::Json::Value& root) override;

private:
    tagNET_CTRL_ACCESS_OPEN m_stuIn{};
};

struct CReqAccessControlCloseDoor : CReqAccessControlResult {
    CReqAccessControlCloseDoor() : CReqAccessControlResult("accessControl.closeDoor") {}
};

class CReqAccessControlGetDoorStatus : public CReqAccessControlResult {
public:
    CReqAccessControlGetDoorStatus();
    tagNET_DOOR_STATUS_INFO* GetResult() { return &m_stuInfo; }

protected:
    bool OnDeserialize(const DuzADE::Json::Value& root) override;

private:
    tagNET_DOOR_STATUS_INFO m_stuInfo{};
};

class CReqCaptureFingerPrint : public CReqAccessControlResult {
public:
    CReqCaptureFingerPrint() : CReqAccessControlResult("accessControl.captureFingerprint") {}
    void SetRequestInfo(const tagReqPublicParam& param, const tagNET_CTRL_CAPTURE_FINGER_PRINT& in);

protected:
    bool OnSerialize(DuzADE::Json::Value& root) override;

private:
    tagNET_CTRL_CAPTURE_FINGER_PRINT m_stuIn{};
};

class CReqClearRepeatEnter : public IREQ {
public:
    CReqClearRepeatEnter() : IREQ("accessControlManager.clearRepeatEnter") {}
    void SetRequestInfo(const tagReqPublicParam& param, const tagNET_IN_CLEAR_REPEAT_ENTER& in);

protected:
    bool OnSerialize(DuzADE::Json::Value& root) override;

private:
    tagNET_IN_CLEAR_REPEAT_ENTER m_stuIn{};
};

// The cards and the record-number array stay the caller's and must outlive
// the exchange.
class CReqAccessCardManager : public IREQ {
public:
    CReqAccessCardManager() : IREQ("AccessCardManager.insertCards") {}
    void SetRequestInfo(const tagReqPublicParam& param, const tagNET_IN_INSERTCARDS& in);
    void SetResponseInfo(const tagNET_OUT_INSERTCARDS& out) { m_stuOut = out; }
    // The packet's binary part: card by card, the nLength x nCount bytes of
    // every card using the extended fingerprint packet. False, with nothing
    // collected, when a length or count is negative or the total passes
    // what "length" can state.
    static bool CollectFingerprints(const tagNET_IN_INSERTCARDS& in, std::vector<unsigned char>& bytes);

protected:
    bool OnSerialize(DuzADE::Json::Value& root) override;
    bool OnDeserialize(const DuzADE::Json::Value& root) override;

private:
    tagNET_IN_INSERTCARDS m_stuIn{};
    tagNET_OUT_INSERTCARDS m_stuOut{};
};

// "FingerPrintIsolate": fingerprints kept apart from the card records.
class CReqFingerPrintGetCaps : public IREQ {
public:
    CReqFingerPrintGetCaps() : IREQ("FingerPrintManager.getCaps") {}
    void SetRequestInfo(const tagReqPublicParam& param) { IREQ::SetRequestInfo(param); }
    int* GetResult() { return &m_nIsolate; }

protected:
    bool OnDeserialize(const DuzADE::Json::Value& root) override;

private:
    int m_nIsolate = 0;
};

class CReqFingerPrintRemoveByCardNo : public IREQ {
public:
    CReqFingerPrintRemoveByCardNo() : IREQ("FingerPrintManager.removeByCardNo") {}
    void SetRequestInfo(const tagReqPublicParam& param, const tagNET_IN_FINGERPRINT_REMOVE_BYCARDNO& in);

protected:
    bool OnSerialize(DuzADE::Json::Value& root) override;

private:
    tagNET_IN_FINGERPRINT_REMOVE_BYCARDNO m_stuIn{};
};

class CReqFingerPrintRemoveByRecNo : public IREQ {
public:
    CReqFingerPrintRemoveByRecNo() : IREQ("FingerPrintManager.removeByCardRecno") {}
    void SetRequestInfo(const tagReqPublicParam& param, const tagNET_IN_FINGERPRINT_REMOVE_BYRECNO& in);

protected:
    bool OnSerialize(DuzADE::Json::Value& root) override;

private:
    tagNET_IN_FINGERPRINT_REMOVE_BYRECNO m_stuIn{};
};

class CReqFingerPrintInsert : public IREQ {
public:
    CReqFingerPrintInsert() : IREQ("FingerPrintManager.insertMulti") {}
    void SetRequestInfo(const tagReqPublicParam& param, const tagNET_IN_FINGERPRINT_INSERT& in);

protected:
    bool OnSerialize(DuzADE::Json::Value& root) override;

private:
    tagNET_IN_FINGERPRINT_INSERT m_stuIn{};
};

struct CReqFingerPrintClear : IREQ {
    CReqFingerPrintClear() : IREQ("FingerPrintManager.clearCardAndFingerPrint") {}
    void SetRequestInfo(const tagReqPublicParam& param) { IREQ::SetRequestInfo(param); }
};

// Reads one card record, of type 4 only, into the caller's record. The
// record is written through `pBuf` in place, never past `nBufLen` (an older
// caller's record is smaller than ours).
class CReqFingerPrintGet : public IREQ {
public:
    CReqFingerPrintGet() : IREQ("FingerPrintManager.getCardAndFingerPrint") {}
    void SetRequestInfo(const tagReqPublicParam& param, const tagNET_CTRL_RECORDSET_PARAM& in);
    // The fingerprint bytes received into the extended packet's buffer.
    void SetRealRetLen(int received);
    tagNET_CTRL_RECORDSET_PARAM* GetResult() { return &m_stuParam; }

protected:
    bool OnSerialize(DuzADE::Json::Value& root) override;
    bool OnDeserialize(const DuzADE::Json::Value& root) override;

private:
    bool isCard() const;
    // The caller's record as far as its buffer reaches, in a full-size copy.
    tagNET_RECORDSET_ACCESS_CTL_CARD load() const;
    void store(const tagNET_RECORDSET_ACCESS_CTL_CARD& card) const;

    tagNET_CTRL_RECORDSET_PARAM m_stuParam{};
};

bool InterfaceParamConvert(const tagNET_CTRL_ACCESS_OPEN* source, tagNET_CTRL_ACCESS_OPEN* destination);
bool InterfaceParamConvert(const tagNET_CTRL_ACCESS_CLOSE* source, tagNET_CTRL_ACCESS_CLOSE* destination);
bool InterfaceParamConvert(const tagNET_DOOR_STATUS_INFO* source, tagNET_DOOR_STATUS_INFO* destination);
