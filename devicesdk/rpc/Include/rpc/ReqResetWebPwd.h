// "UnboundUser.resetPassword": a device's web user gets a new password; the
// password of the login session travels as the proof of authority. The
// request holds both passwords only while it lives and wipes them when it goes.
#pragma once

#include <string>

#include "manager/Ipdu.h"
#include "rpc/LegacyOperationTypes.h"

class CReqResetWebPwd : public IREQ {
public:
    CReqResetWebPwd();
    ~CReqResetWebPwd() override;
    CReqResetWebPwd(const CReqResetWebPwd&) = delete;
    CReqResetWebPwd& operator=(const CReqResetWebPwd&) = delete;

    void SetRequestInfo(const tagReqPublicParam& param, const tagNET_IN_REST_WEB_PWD& in, const std::string& authN);

protected:
    bool OnSerialize(DuzADE::Json::Value& root) override;
    bool OnDeserialize(const DuzADE::Json::Value& root) override;

private:
    tagNET_IN_REST_WEB_PWD m_stuIn;
    std::string m_strAuthN;
};
