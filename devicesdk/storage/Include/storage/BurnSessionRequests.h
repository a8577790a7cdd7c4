// Requests of the device service "BurnerSession" (one burn job on a set of
// burners and channels) and "BurnerSessionManager" (the device's sessions as
// a whole), and the text tables between their enumerations and the wire.
#pragma once

#include <string>
#include <vector>

#include "manager/Ipdu.h"
#include "storage/BurnStructs.h"

// A request that writes no "params" and reads nothing beyond the envelope.
class CReqBurnPlain : public IREQ {
public:
    explicit CReqBurnPlain(const char* method) : IREQ(method) {}
};

struct CReqBurnSessionDestroy : CReqBurnPlain { CReqBurnSessionDestroy() : CReqBurnPlain("BurnerSession.destroy") {} };
struct CReqBurnSessionStop : CReqBurnPlain { CReqBurnSessionStop() : CReqBurnPlain("BurnerSession.stop") {} };
struct CReqBurnSessionPause : CReqBurnPlain { CReqBurnSessionPause() : CReqBurnPlain("BurnerSession.pause") {} };
struct CReqBurnSessionResume : CReqBurnPlain { CReqBurnSessionResume() : CReqBurnPlain("BurnerSession.resume") {} };
struct CReqBurnSessionAttach : CReqBurnPlain { CReqBurnSessionAttach() : CReqBurnPlain("BurnerSession.attach") {} };
struct CReqBurnSessionDetach : CReqBurnPlain { CReqBurnSessionDetach() : CReqBurnPlain("BurnerSession.detach") {} };
struct CReqBurnSessionManagerInstance : CReqBurnPlain {
    CReqBurnSessionManagerInstance() : CReqBurnPlain("BurnerSessionManager.factory.instance") {}
};
struct CReqBurnSessionManagerDestroy : CReqBurnPlain {
    CReqBurnSessionManagerDestroy() : CReqBurnPlain("BurnerSessionManager.destroy") {}
};

class CReqBurnSessionInstance : public IREQ {
public:
    CReqBurnSessionInstance() : IREQ("BurnerSession.factory.instance") {}
    void SetRequestInfo(const tagReqPublicParam& param, int nSessionChannel);

protected:
    bool OnSerialize(DuzADE::Json::Value& root) override;
    // Only a nonzero object id is a created session.
    bool OnDeserialize(const DuzADE::Json::Value& root) override;

private:
    int m_nChannel = 0;
};

class CReqBurnSessionStart : public IREQ {
public:
    CReqBurnSessionStart() : IREQ("BurnerSession.start") {}
    void SetRequestInfo(const tagReqPublicParam& param, const tagNET_IN_START_BURN* in);
    // The row's text, row 0 for an index outside the table.
    static std::string ConvertBurnMode(int mode);
    static std::string ConvertBurnRecordPack(int pack);
    // The row of an exact match, 0 otherwise.
    static int ConvertBurnMode(const std::string& text);
    static int ConvertBurnRecordPack(const std::string& text);

protected:
    bool OnSerialize(DuzADE::Json::Value& root) override;

private:
    const tagNET_IN_START_BURN* m_pIn = nullptr;
};

class CReqBurnSessionMarkTag : public IREQ {
public:
    CReqBurnSessionMarkTag() : IREQ("BurnerSession.markTag") {}
    void SetRequestInfo(const tagReqPublicParam& param, const tagNET_IN_BURN_MAAK_TAG* in);

protected:
    bool OnSerialize(DuzADE::Json::Value& root) override;

private:
    const tagNET_IN_BURN_MAAK_TAG* m_pIn = nullptr;
};

class CReqBurnSessionChangeDisk : public IREQ {
public:
    CReqBurnSessionChangeDisk() : IREQ("BurnerSession.changeDisk") {}
    void SetRequestInfo(const tagReqPublicParam& param, int emAction);

protected:
    bool OnSerialize(DuzADE::Json::Value& root) override;

private:
    int m_nAction = 0;
};

// The state reader shared by the getState reply and the state notification.
class CReqBurnSessionGetState : public IREQ {
public:
    CReqBurnSessionGetState();
    const tagNET_OUT_BURN_GET_STATE& GetState() const { return m_stuState; }
    static int ConvertBurnState(const std::string& text);
    static int ConvertBurnErrorCode(const std::string& text);
    // Fills `state` from a state object ("Info").
    static void ParseBurnState(const DuzADE::Json::Value& info, tagNET_OUT_BURN_GET_STATE& state);

protected:
    bool OnDeserialize(const DuzADE::Json::Value& root) override;

private:
    tagNET_OUT_BURN_GET_STATE m_stuState;
};

// Reads a session's state push; any method but
// "client.notifyBurnerSessionState" fails.
class CReqBurnSessionNotityState : public IREQ {
public:
    CReqBurnSessionNotityState();
    const tagNET_OUT_BURN_GET_STATE& GetState() const { return m_stuState; }

protected:
    bool OnDeserialize(const DuzADE::Json::Value& root) override;

private:
    tagNET_OUT_BURN_GET_STATE m_stuState;
};

struct CReqBurnSessionManagerAttachCase : CReqBurnPlain {
    CReqBurnSessionManagerAttachCase() : CReqBurnPlain("BurnerSessionManager.attachCase") {}
};
struct CReqBurnSessionManagerDetachCase : CReqBurnPlain {
    CReqBurnSessionManagerDetachCase() : CReqBurnPlain("BurnerSessionManager.detachCase") {}
};

// Reads a case push ("client.notifyBurnSessionCase") into its case list.
class CReqBurnSessionManagerNotifyCase : public IREQ {
public:
    CReqBurnSessionManagerNotifyCase() : IREQ("client.notifyBurnSessionCase") {}
    std::vector<tagNET_BURN_CASE_INFO>& Cases() { return m_cases; }
    // False only for a null value.
    static bool ParseCaseInfo(const DuzADE::Json::Value& value, tagNET_BURN_CASE_INFO& record);

protected:
    bool OnDeserialize(const DuzADE::Json::Value& root) override;

private:
    std::vector<tagNET_BURN_CASE_INFO> m_cases;
};

class CReqBurnSessionManagerGetSessionNum : public IREQ {
public:
    CReqBurnSessionManagerGetSessionNum() : IREQ("BurnerSessionManager.getSessionNum") {}
    int GetSessionNum() const { return m_nNum; }

protected:
    bool OnDeserialize(const DuzADE::Json::Value& root) override;

private:
    int m_nNum = 0;
};

// The size-versioned copies of the session structures.
bool InterfaceParamConvert(const tagNET_IN_START_BURN_SESSION* source, tagNET_IN_START_BURN_SESSION* destination);
bool InterfaceParamConvert(const tagNET_IN_START_BURN* source, tagNET_IN_START_BURN* destination);
bool InterfaceParamConvert(const tagNET_IN_BURN_MAAK_TAG* source, tagNET_IN_BURN_MAAK_TAG* destination);
bool InterfaceParamConvert(const tagNET_IN_BURN_CHANGE_DISK* source, tagNET_IN_BURN_CHANGE_DISK* destination);
// The 32 burner records are stepped by each side's own element size, and
// only when both records hold all 32; the tail members follow the array.
bool InterfaceParamConvert(const tagNET_OUT_BURN_GET_STATE* source, tagNET_OUT_BURN_GET_STATE* destination);
// One burner's record; its name stays terminated.
bool InterfaceParamConvert(const tagNET_BURN_DEV_STATE* source, tagNET_BURN_DEV_STATE* destination);

// Announces a file to a session; refuses to serialise while the length is 0.
class CReqBurnSessionFileUploadStart : public IREQ {
public:
    CReqBurnSessionFileUploadStart();
    void SetRequestInfo(const tagReqPublicParam& param, const tagNET_IN_FILEBURNED_START& in, int64_t fileLength);
    const tagNET_OUT_FILEBURNED_START& GetOutput() const { return m_stuOut; }

protected:
    bool OnSerialize(DuzADE::Json::Value& root) override;
    bool OnDeserialize(const DuzADE::Json::Value& root) override;

private:
    tagNET_IN_FILEBURNED_START m_stuIn;
    int64_t m_nFileLength = 0;
    tagNET_OUT_FILEBURNED_START m_stuOut;
};

// One chunk; the bytes travel as the request's binary part. Refuses to
// serialise a length outside 1..32768.
class CReqBurnSessionFileUpload : public IREQ {
public:
    CReqBurnSessionFileUpload() : IREQ("BurnerSession.fileUpload") {}
    void SetRequestInfo(const tagReqPublicParam& param, unsigned int length);

protected:
    bool OnSerialize(DuzADE::Json::Value& root) override;

private:
    unsigned int m_nLength = 0;
};

struct CReqBurnSessionFileUploadStop : CReqBurnPlain {
    CReqBurnSessionFileUploadStop() : CReqBurnPlain("BurnerSession.fileUploadStop") {}
};

bool InterfaceParamConvert(const tagNET_IN_FILEBURNED_START* source, tagNET_IN_FILEBURNED_START* destination);
bool InterfaceParamConvert(const tagNET_IN_ATTACH_STATE* source, tagNET_IN_ATTACH_STATE* destination);
bool InterfaceParamConvert(const tagNET_IN_ATTACH_BURN_CASE* source, tagNET_IN_ATTACH_BURN_CASE* destination);
// Carries only its size: nothing to copy.
bool InterfaceParamConvert(const tagNET_OUT_ATTACH_BURN_CASE* source, tagNET_OUT_ATTACH_BURN_CASE* destination);
// Times whole, every text (each police and suspect name too) cut to its
// width less one and terminated; the record-set finder copies its burn-case
// records with it as well.
bool InterfaceParamConvert(const tagNET_BURN_CASE_INFO* source, tagNET_BURN_CASE_INFO* destination);

// A burner-state push's "params"."list" into a newly allocated array; a
// missing list leaves `list` as it was.
bool deserialize(const DuzADE::Json::Value& params, tagNET_BURN_DEV_STATE_INFO_LIST& list);
