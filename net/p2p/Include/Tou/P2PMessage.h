#pragma once
// The tunnel's signalling messages: small HTTP/1.1-style texts, one per UDP
// datagram, with an optional flat XML body, written into and read from the
// fixed record HTTP_REC.
#include <map>
#include <string>

#include "Tou/HttpRec.h"

namespace Velkor {
namespace Tou {

typedef std::map<std::string, std::string> BodyMap;

struct HttpReqPars {
    int cseq = 0;
    int method = 0;  // 0 POST kind, 1 GET kind
    std::string path;
    bool authenticate = false;
    std::string user;
    std::string password;
    BodyMap body;
};

struct HttpRespPars {
    int cseq = 0;
    int status = 0;
    std::string reason;
    BodyMap body;
};

// Where a request goes and how it is signed.
struct ServerInfo {
    std::string host;
    int port = 0;
    std::string password;
    std::string user;
};

struct Request {
    int cseq = 0;  // 0: the sender draws one and writes it back
    std::string operation;
    std::string deviceId;
    BodyMap body;
};

struct Response {
    int cseq = 0;
    int status = 0;
    std::string reason;
    BodyMap body;
};

// `body` receives the body text and must outlive the write of `rec`;
// `timeOffset` (s) is the server's clock offset learnt from a 401.
void GenerateRequest(HttpReqPars& pars, HTTP_REC& rec, std::string& body, int timeOffset);
void GenerateResponse(HttpRespPars& pars, HTTP_REC& rec, std::string& body);
void GenerateContent(BodyMap& map, std::string& body);
// The message text; its length, or -1 when an argument is missing or it does not fit.
int phttp_generate(HTTP_REC* rec, char* buffer, int size);
// The whole message's length; -2 while the body is incomplete; -1 when the
// text is not a message.
int phttp_parse(HTTP_REC* rec, char* text, int length);
// On: requests are written with "QXGET"/"QXPOST". Never switched off again.
void phttp_safemode(int on);
void ParseKVM(char* body, BodyMap& map);
void parseXmlValue(char* openNameStart, char* openNameEnd, char* closeNameStart, char* closeNameEnd, char* textStart,
                   char* textEnd, BodyMap& map);
int phttp_print(const char* prefix, HTTP_REC* rec);
// A signed GET-kind request for `path` with the server's user and password.
HttpReqPars SignedGet(const ServerInfo& server, const std::string& path);
// A request record written as text for `server`: the path is "/device/" +
// id + "/" + operation with a device id, the operation alone without; a
// CSeq of 0 is drawn and written back. The text's length, or -1.
int WriteRequest(const ServerInfo& server, Request& request, bool authenticate, int timeOffset, char* text, int size);

}  // namespace Tou
}  // namespace Velkor
