#include "StreamApp/HttpTalkBackParser.h"

namespace Velkor {
namespace StreamApp {

bool CHttpTalkBackParser::parseRequest(const std::string& text)
{
    return text.find("\r\n\r\n") != std::string::npos && text.find("/videotalk HTTP/1.1") != std::string::npos;
}

void CHttpTalkBackParser::getResponse(std::string& out)
{
    out = "HTTP/1.1 200 OK\r\nHOST: Talk Server/1.0\r\nConnection: keep-alive\r\nCache-Control: no-cache\r\n"
          "Content-Type:Audio/QXAV\r\n\r\n";
}

} // namespace StreamApp
} // namespace Velkor
