// Requests of a burner's own device object "DevBurner" (created by burner
// name): tray state and controls, the data check, burn-state pushes and the
// upload of extra files. Each writes its whole envelope itself. The "last
// result flag" of the replies is the respond type of the base.
#pragma once

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

#include "manager/Ipdu.h"
#include "storage/BurnStructs.h"
#include "devicesdk/BurnSdk.h"

namespace DuzADE {
namespace Json {
class Value;
}
} // namespace DuzADE

// The envelope and reply flag shared by the burner-object requests.
class CReqDevBurnerBase : public IPDU {
public:
    void SetRequestInfo(const tagReqPublicParam& param);
    unsigned int GetObjectId() const { return m_nObject; }

protected:
    // The envelope of `method` with `params` (null when none), compactly
    // written; "object" only when `withObject`.
    char* writeEnvelope(const char* method, const DuzADE::Json::Value& params, bool withObject, int& len) const;
    // "result" as the last result flag (kept when "result" is null): 0 for
    // true, the reply's mapped error for false.
    int readFlag(const DuzADE::Json::Value& root);

    unsigned int m_nSession = 0;
    unsigned int m_nId = 0;
    unsigned int m_nObject = 0;
};

class CReqDevBurnerinstance : public CReqDevBurnerBase {
public:
    void SetRequestInfo(const tagReqPublicParam& param, const char* burnerName);
    char* Serialize(int& len) override;
    // Keeps the reply's object id; 0 only when it is nonzero.
    int Deserialize(const char* text, int len) override;

private:
    std::string m_strName;
    bool m_bNamed = false;
};

// Destroy, detach, the tray controls and the upload stop: a method and its
// "result" flag.
class CReqDevBurnerControlDoor : public CReqDevBurnerBase {
public:
    explicit CReqDevBurnerControlDoor(const char* method) : m_pMethod(method) {}
    char* Serialize(int& len) override;
    int Deserialize(const char* text, int len) override;

private:
    const char* m_pMethod;
};
struct CReqDevBurnerdestroy : CReqDevBurnerControlDoor {
    CReqDevBurnerdestroy() : CReqDevBurnerControlDoor("DevBurner.destroy") {}
};
struct CReqDevBurnerDetach : CReqDevBurnerControlDoor {
    CReqDevBurnerDetach() : CReqDevBurnerControlDoor("DevBurner.detach") {}
};
struct CReqDevBurnerStop : CReqDevBurnerControlDoor {
    CReqDevBurnerStop() : CReqDevBurnerControlDoor("DevBurner.fileUploadStop") {}
};

class CReqDevBurnerIsEjected : public CReqDevBurnerControlDoor {
public:
    CReqDevBurnerIsEjected() : CReqDevBurnerControlDoor("DevBurner.isEjected") {}
    void SetRequestInfo(const tagReqPublicParam& param, tagNET_DEVSTATE_BURNERDOOR* door);
    // A true reply's "params"."isEjected", when present, into the record.
    int Deserialize(const char* text, int len) override;

private:
    tagNET_DEVSTATE_BURNERDOOR* m_pDoor = nullptr;
};

class CReqDevBurnerGetDataCheck : public CReqDevBurnerControlDoor {
public:
    CReqDevBurnerGetDataCheck() : CReqDevBurnerControlDoor("DevBurner.getDataCheck") {}
    void SetRequestInfo(const tagReqPublicParam& param, tagNET_DEVSTATE_DATA_CHECK* check);
    // A false "result" answers CLIENT_ERR_BAD_REPLY but still hands on the state and
    // percentage the reply carries; no "result" writes nothing.
    int Deserialize(const char* text, int len) override;

private:
    tagNET_DEVSTATE_DATA_CHECK* m_pCheck = nullptr;
};

// The burn-state subscription: reads the attach reply and every
// "client.notifyBurnState" push of its channel.
class CReqDevBurnerAttach : public IREQ {
public:
    CReqDevBurnerAttach() : IREQ(nullptr) { memsetInput(); }
    void SetRequestInfo(const tagReqPublicParam& param, const tagNET_IN_ATTACH_STATE& in, long loginHandle,
                        long attachHandle);
    char* Serialize(int& len) override;
    int Deserialize(const char* text, int len) override;

private:
    void memsetInput();

    tagNET_IN_ATTACH_STATE m_stuIn;
    long m_lLogin = 0;
    long m_lAttach = 0;
};

// "DevBurner.fileUploadStart": announces a file by the name after its last
// backslash.
class CReqDevBurner : public CReqDevBurnerBase {
public:
    void SetRequestInfo(const tagReqPublicParam& param, int64_t fileLength, const tagNET_IN_FILEBURNED_START* in,
                        tagNET_OUT_FILEBURNED_START* out);
    // Null without an input or its mode.
    char* Serialize(int& len) override;
    int Deserialize(const char* text, int len) override;

private:
    int64_t m_nFileLength = 0;
    const tagNET_IN_FILEBURNED_START* m_pIn = nullptr;
    tagNET_OUT_FILEBURNED_START* m_pOut = nullptr;
};

// "DevBurner.fileUpload" with its own chunk buffer: the chunk travels as the
// request's binary part.
class CReqDevBurnerUpload : public CReqDevBurnerBase {
public:
    static const unsigned int kChunkBytes = 32768;
    enum UploadState { kStateNone = 0, kStateStart = 1, kStateBusy = 2, kStateError = 3 };

    CReqDevBurnerUpload();
    // The next chunk from `offset` (advanced past it), or null at the end of
    // the file, on a read failure or for an offset beyond `fileLength`.
    // Never reads past `fileLength`.
    unsigned char* ReadData(FILE* file, int64_t fileLength, int64_t& offset);
    unsigned int GetChunkLength() const { return m_nChunkLength; }
    int GetUploadState() const { return m_nUploadState; }
    char* Serialize(int& len) override;
    int Deserialize(const char* text, int len) override;

private:
    std::unique_ptr<unsigned char[]> m_pBuffer;
    unsigned int m_nChunkLength = 0;
    int m_nUploadState = kStateNone;
};

// The size-versioned copies of the burner-object structures.
bool InterfaceParamConvert(const tagNET_OUT_ATTACH_STATE* source, tagNET_OUT_ATTACH_STATE* destination);
bool InterfaceParamConvert(const tagNET_DEVSTATE_BURNERDOOR* source, tagNET_DEVSTATE_BURNERDOOR* destination);
bool InterfaceParamConvert(const tagNET_CTRL_BURNERDOOR* source, tagNET_CTRL_BURNERDOOR* destination);
// The state text as at most 127 characters and a terminating zero.
bool InterfaceParamConvert(const tagNET_DEVSTATE_DATA_CHECK* source, tagNET_DEVSTATE_DATA_CHECK* destination);
bool InterfaceParamConvert(const tagNET_OUT_FILEBURNED_START* source, tagNET_OUT_FILEBURNED_START* destination);
