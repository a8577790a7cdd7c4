// The "recordBackupRestore" requests: each writes its whole request text,
// "object" always included, and reads its whole reply.
#pragma once

#include <list>
#include <string>

#include "manager/Ipdu.h"
#include "media/record/RecBakRestoreMdl.h"

namespace DuzADE {
namespace Json {
class Value;
}
} // namespace DuzADE

class CReqRecBakRestorePdu : public IPDU {
public:
    explicit CReqRecBakRestorePdu(const char* method) : m_strMethod(method) {}
    void SetRequestInfo(const tagReqPublicParam& param) { m_param = param; }
    // Null (and len 0) when the request has nothing valid to send.
    char* Serialize(int& len) override;
    // 0 for a true "result", else the device's error; CLIENT_ERR_BAD_REPLY for no JSON.
    int Deserialize(const char* text, int len) override;
    const std::string& GetMethod() const { return m_strMethod; }

protected:
    // The request's "params": false sends nothing. Null params by default.
    virtual bool OnParams(DuzADE::Json::Value&) { return true; }
    virtual int OnReply(const DuzADE::Json::Value&) { return 0; }

private:
    std::string m_strMethod;
    tagReqPublicParam m_param{};
};

struct CReqRecBakRestoreStart : CReqRecBakRestorePdu {
    CReqRecBakRestoreStart() : CReqRecBakRestorePdu("recordBackupRestore.start") {}
};
struct CReqRecBakRestoreStop : CReqRecBakRestorePdu {
    CReqRecBakRestoreStop() : CReqRecBakRestorePdu("recordBackupRestore.stop") {}
};

class CReqRecBakRestoreAddTask : public CReqRecBakRestorePdu {
public:
    CReqRecBakRestoreAddTask() : CReqRecBakRestorePdu("recordBackupRestore.addTask") {}
    void SetRequestInfo(const tagReqPublicParam& param, const tagQX_IN_ADD_RECORD_BACKUP_RESTORE_TASK& in)
    {
        CReqRecBakRestorePdu::SetRequestInfo(param);
        m_in = in;
    }

protected:
    bool OnParams(DuzADE::Json::Value& params) override;

private:
    tagQX_IN_ADD_RECORD_BACKUP_RESTORE_TASK m_in{};
};

class CReqRecBakRestoreRemoveTask : public CReqRecBakRestorePdu {
public:
    CReqRecBakRestoreRemoveTask() : CReqRecBakRestorePdu("recordBackupRestore.removeTask") {}
    void SetRequestInfo(const tagReqPublicParam& param, const tagQX_IN_REMOVE_RECORD_BACKUP_RESTORE_TASK& in)
    {
        CReqRecBakRestorePdu::SetRequestInfo(param);
        m_in = in;
    }

protected:
    bool OnParams(DuzADE::Json::Value& params) override;

private:
    tagQX_IN_REMOVE_RECORD_BACKUP_RESTORE_TASK m_in{};
};

// "recordBackupRestore.getTaskInfoAll": every task the device lists.
class CReqRecBakRestoreGetTask : public CReqRecBakRestorePdu {
public:
    CReqRecBakRestoreGetTask() : CReqRecBakRestorePdu("recordBackupRestore.getTaskInfoAll") {}
    const std::list<tagQX_RECORD_BACKUP_RESTORE_TASK>& Tasks() const { return m_tasks; }

protected:
    int OnReply(const DuzADE::Json::Value& root) override;

private:
    std::list<tagQX_RECORD_BACKUP_RESTORE_TASK> m_tasks;
};
