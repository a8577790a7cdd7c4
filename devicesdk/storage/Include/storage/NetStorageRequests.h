// Requests of a network storage device's "NetStorage" service: its instance
// for a named storage, the write information (state and blocks being
// written), its subscription and the pushed "client.notifyWriteInfo".
#pragma once

#include <cstdint>
#include <string>

#include "manager/Ipdu.h"
#include "rpc/NetStorageRecords.h"

class CReqNetStorageInstance : public IREQ {
public:
    CReqNetStorageInstance() : IREQ("NetStorage.factory.instance") {}
    void SetRequestInfo(const tagReqPublicParam& param, const char* name);

protected:
    // No text for an empty name.
    bool OnSerialize(DuzADE::Json::Value& root) override;
    bool OnDeserialize(const DuzADE::Json::Value&) override { return m_nObject != 0; }

private:
    std::string m_strName;
};

class CReqNetStorageDestroy : public IREQ {
public:
    CReqNetStorageDestroy() : IREQ("NetStorage.destroy") {}
};

class CReqNetStorageGetWriteInfo : public IREQ {
public:
    CReqNetStorageGetWriteInfo() : IREQ("NetStorage.getWriteInfo") {}
    const tagNET_OUT_STORAGE_GET_WRITE_INFO& Output() const { return m_out; }

protected:
    bool OnDeserialize(const DuzADE::Json::Value& root) override;

private:
    tagNET_OUT_STORAGE_GET_WRITE_INFO m_out{};
};

// Attach and detach: "proc" is the request's own session number.
class CReqNetStorageProc : public IREQ {
public:
    explicit CReqNetStorageProc(const char* method) : IREQ(method) {}

protected:
    bool OnSerialize(DuzADE::Json::Value& root) override;
};
struct CReqNetStorageAttachWriteInfo : CReqNetStorageProc {
    CReqNetStorageAttachWriteInfo() : CReqNetStorageProc("NetStorage.attachWriteInfo") {}
};
struct CReqNetStorageDetachWriteInfo : CReqNetStorageProc {
    CReqNetStorageDetachWriteInfo() : CReqNetStorageProc("NetStorage.detachWriteInfo") {}
};

// The pushed write information; parses only, never writes a request.
class CReqNetStorageNotifyWriteInfo : public IREQ {
public:
    CReqNetStorageNotifyWriteInfo() : IREQ("client.notifyWriteInfo") {}
    const tagNET_STORAGE_WRITE_INFO& Info() const { return m_info; }
    // At most `max` blocks of the array `info`; false when it is no array.
    static bool ParseBlockInfo(const DuzADE::Json::Value& info, tagNET_STORAGE_BLOCK* blocks, int max, int& count);
    // "Success" 1 ... "MountDiskError" 6, any other text 0.
    static int WriteState(const std::string& status);

protected:
    bool OnDeserialize(const DuzADE::Json::Value& root) override;

private:
    tagNET_STORAGE_WRITE_INFO m_info{};
};
