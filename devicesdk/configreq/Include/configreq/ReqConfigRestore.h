// Restoring factory defaults of named configurations ("configManager.restore")
// or of all but the named ones ("configManager.restoreExcept"); names are
// separated by "&&".
#pragma once

#include <string>

#include <cstdint>
#include "devicesdk/ConfigSdk.h"
#include "manager/Ipdu.h"

class CReqConfigRestore : public IREQ {
public:
    CReqConfigRestore() : IREQ("configManager.restore") {}
    using IREQ::SetRequestInfo;
    void SetRequestInfo(const tagReqPublicParam& param, const char* names)
    {
        IREQ::SetRequestInfo(param);
        m_pszNames = names;
    }
    static void InterfaceParamConvert(const tagNET_CTRL_RESTORE_DEFAULT* from, tagNET_CTRL_RESTORE_DEFAULT* to);

protected:
    bool OnSerialize(DuzADE::Json::Value& root) override;

private:
    const char* m_pszNames = nullptr;
};

class CReqConfigRestoreExcept : public IREQ {
public:
    CReqConfigRestoreExcept() : IREQ("configManager.restoreExcept") {}
    using IREQ::SetRequestInfo;
    // A null text is not taken.
    void SetRequestInfo(const tagReqPublicParam& param, const char* names)
    {
        IREQ::SetRequestInfo(param);
        if (names) m_strNames = names;
    }
    // The names when both sizes reach them: at most 127 characters, terminated.
    static void InterfaceParamConvert(const tagNET_CTRL_RESTORE_EXCEPT* from, tagNET_CTRL_RESTORE_EXCEPT* to);

protected:
    bool OnSerialize(DuzADE::Json::Value& root) override;

private:
    std::string m_strNames;
};

// Writes the words of `names` split at "&&" as "params"."names"; false for an
// empty text.
bool WriteRestoreNames(DuzADE::Json::Value& root, const std::string& names);
