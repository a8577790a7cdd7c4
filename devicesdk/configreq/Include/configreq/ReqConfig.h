// "configManager.deleteConfig", "configManager.getMemberNames" and the reply
// of a "Multicast" getConfig, chosen by the request type. The request writes
// its whole text and reads the whole reply itself; the parameter is the
// caller's input for Serialize and its output for Deserialize.
#pragma once

#include <string>

#include "rpc/Request.h"

struct tagCFG_MULTICASTS_INFO;
struct tagCFG_MULTICASTS_INFO_OUT;

class CReqConfig : public CRequest {
public:
    static const int kDelete = 0x70002;
    static const int kMemberNames = 0x70004;
    static const int kMulticast = 0x70006;

    CReqConfig();

    void SetParam(void* param) { m_pParam = param; }

    // The request's own text (the caller must not free it), and its length.
    char* Serialize(int& len) override;
    // 1 when the zero-terminated text is JSON and the type one of the three;
    // a reply with "result" sets the respond type to 0 and m_nResult to 0 or 1.
    int Deserialize(const char* text, int len) override;

    int MulticastParse(const DuzADE::Json::Value& reply, tagCFG_MULTICASTS_INFO_OUT& out);
    void _MulticastParse(const DuzADE::Json::Value& entries, tagCFG_MULTICASTS_INFO& group);
    static int StreamTypeStrToInt(const char* text);

private:
    void readOptions(const DuzADE::Json::Value& options);
    void readNames(const DuzADE::Json::Value& names);

    void* m_pParam = nullptr;
};
