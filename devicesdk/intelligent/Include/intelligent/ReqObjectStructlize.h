// The device service "ObjectStructlize": persons and vehicles detected in a
// picture, a search of the structured-object database (start, pages, stop)
// and the subscription to the progress of those searches.
#pragma once

#include <cstdint>
#include "Utils/TimeFunctions.h"
#include "rpc/JsonShapes.h"
#include "devicesdk/IntelligentSdk.h"
#include "devicesdk/MatrixSdk.h"
#include "devicesdk/StorageSdk.h"
#include "manager/Ipdu.h"

class CReqObjectStructlizeDetectPic : public IREQ {
public:
    CReqObjectStructlizeDetectPic();
    void SetRequestInfo(const tagReqPublicParam& header, const tagNET_IN_OBJECTSTRUCTLIZE_DETECT_PIC& in);
    const tagNET_OUT_OBJECTSTRUCTLIZE_DETECT_PIC& GetResult() const { return m_stuOut; }

protected:
    bool OnSerialize(DuzADE::Json::Value& root) override;
    bool OnDeserialize(const DuzADE::Json::Value& root) override;

private:
    tagNET_IN_OBJECTSTRUCTLIZE_DETECT_PIC m_stuIn;
    tagNET_OUT_OBJECTSTRUCTLIZE_DETECT_PIC m_stuOut;
};

class CReqObjectStructlizeAttachStartDBFind : public IREQ {
public:
    CReqObjectStructlizeAttachStartDBFind();
    void SetRequestInfo(const tagReqPublicParam& header, const tagNET_IN_STARTFIND_OBJECTSTRUCTLIZE& in);
    tagNET_OUT_STARTFIND_OBJECTSTRUCTLIZE& GetResult() { return m_stuOut; }

protected:
    bool OnSerialize(DuzADE::Json::Value& root) override;
    bool OnDeserialize(const DuzADE::Json::Value& root) override;

private:
    tagNET_IN_STARTFIND_OBJECTSTRUCTLIZE m_stuIn;
    tagNET_OUT_STARTFIND_OBJECTSTRUCTLIZE m_stuOut;
};

class CReqObjectStructlizeDoDBFind : public IREQ {
public:
    CReqObjectStructlizeDoDBFind();
    // Keeps the caller's output (its picture buffer) and the find's token.
    void SetRequestInfo(const tagReqPublicParam& header, const tagNET_IN_DOFIND_OBJECTSTRUCTLIZE& in,
                        const tagNET_OUT_DOFIND_OBJECTSTRUCTLIZE& out, unsigned int token);
    tagNET_OUT_DOFIND_OBJECTSTRUCTLIZE& GetResult() { return m_stuOut; }

protected:
    bool OnSerialize(DuzADE::Json::Value& root) override;
    bool OnDeserialize(const DuzADE::Json::Value& root) override;

private:
    tagNET_IN_DOFIND_OBJECTSTRUCTLIZE m_stuIn;
    tagNET_OUT_DOFIND_OBJECTSTRUCTLIZE m_stuOut;
    unsigned int m_nToken = 0;
};

class CReqObjectStructlizeStopDBFind : public IREQ {
public:
    CReqObjectStructlizeStopDBFind() : IREQ("ObjectStructlize.stopDBFind") {}
    void SetRequestInfo(const tagReqPublicParam& header, unsigned int token);

protected:
    bool OnSerialize(DuzADE::Json::Value& root) override;
    bool OnDeserialize(const DuzADE::Json::Value& root) override;

private:
    unsigned int m_nToken = 0;
};

// Parses the attach's reply and every progress push after it, calling the
// caller's callback with the pushed states.
class CReqObjectStructlizeAttachFindState : public IREQ {
public:
    CReqObjectStructlizeAttachFindState();
    void SetRequestInfo(const tagReqPublicParam& header, const tagNET_IN_OBJECTSTRUCTLIZE_FIND_STATE& in,
                        const long& loginID, const long& attachHandle);
    // The attach's own reply keeps its verdict as the last error, which the
    // waiting opener reads.
    int Deserialize(const char* text, int len) override;

protected:
    bool OnSerialize(DuzADE::Json::Value& root) override;
    bool OnDeserialize(const DuzADE::Json::Value& root) override;

private:
    tagNET_IN_OBJECTSTRUCTLIZE_FIND_STATE m_stuIn;
    long m_lLoginID = 0;
    long m_lAttachHandle = 0;
};
