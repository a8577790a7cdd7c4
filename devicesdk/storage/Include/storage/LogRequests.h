// Requests of the device's "log" service: its instance, a find (start,
// pages, count, stop) and clearing the whole log.
#pragma once

#include <cstddef>
#include <cstdint>

#include "manager/Ipdu.h"
#include "rpc/ClusterHeatMapRequests.h"
#include "Utils/TimeFunctions.h"
#include "devicesdk/DeviceLogSdk.h"

struct CReqLogInstance : CReqFactoryInstance {
    CReqLogInstance() : CReqFactoryInstance("log.factory.instance") {}
};

// Destroy and clear: true only for a true "result".
class CReqLogResult : public IREQ {
public:
    explicit CReqLogResult(const char* method) : IREQ(method) {}

protected:
    bool OnDeserialize(const DuzADE::Json::Value& root) override;
};
struct CReqLogDestroy : CReqLogResult { CReqLogDestroy() : CReqLogResult("log.destroy") {} };
struct CReqLogClear : CReqLogResult { CReqLogClear() : CReqLogResult("log.clear") {} };

class CReqQueryLogStart : public IREQ {
public:
    CReqQueryLogStart() : IREQ("log.startFind") {}
    void SetRequestInfo(const tagReqPublicParam& param, const tagNET_QUERYLOG_CONDITION& condition);
    unsigned int GetToken() const { return m_nToken; }
    // The SDK's log query type as the device's type text; "All" outside the table.
    static const char* ConvertLogTypeToString(int type);

protected:
    bool OnSerialize(DuzADE::Json::Value& root) override;
    bool OnDeserialize(const DuzADE::Json::Value& root) override;

private:
    tagNET_QUERYLOG_CONDITION m_condition{};
    unsigned int m_nToken = 0;
};

// "log.doFind": one page into the caller's records, which must be full-size
// records; each is filled as far as its own size reaches.
class CReqQueryLog : public IREQ {
public:
    CReqQueryLog() : IREQ("log.doFind") {}
    void SetRequestInfo(const tagReqPublicParam& param, unsigned int token, unsigned int count);
    void SetResponseInfo(const tagNET_OUT_QUERYNEXTLOG& out) { m_out = out; }
    int GetRetCount() const { return m_out.nRetCount; }

protected:
    bool OnSerialize(DuzADE::Json::Value& root) override;
    bool OnDeserialize(const DuzADE::Json::Value& root) override;

private:
    unsigned int m_nToken = 0;
    unsigned int m_nCount = 0;
    tagNET_OUT_QUERYNEXTLOG m_out{};
};

// Stop and count: "token" alone.
class CReqLogToken : public IREQ {
public:
    explicit CReqLogToken(const char* method) : IREQ(method) {}
    void SetRequestInfo(const tagReqPublicParam& param, unsigned int token)
    {
        IREQ::SetRequestInfo(param);
        m_nToken = token;
    }

protected:
    bool OnSerialize(DuzADE::Json::Value& root) override;

    unsigned int m_nToken = 0;
};

class CReqQueryLogStop : public CReqLogToken {
public:
    CReqQueryLogStop() : CReqLogToken("log.stopFind") {}

protected:
    bool OnDeserialize(const DuzADE::Json::Value& root) override;
};

class CReqLogGetCount : public CReqLogToken {
public:
    CReqLogGetCount() : CReqLogToken("log.getCount") {}
    unsigned int GetCount() const { return m_nCount; }

protected:
    bool OnDeserialize(const DuzADE::Json::Value& root) override;

private:
    unsigned int m_nCount = 0;
};
