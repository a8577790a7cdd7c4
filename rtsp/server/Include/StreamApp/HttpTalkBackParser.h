#pragma once
// Tells a talk-back request ("/videotalk" over HTTP/1.1) from other traffic,
// and holds the fixed reply that opens the talk.

#include <string>

namespace Velkor {
namespace StreamApp {

class CHttpTalkBackParser {
public:
    // True for a complete head that names "/videotalk HTTP/1.1", any method.
    static bool parseRequest(const std::string& text);
    static void getResponse(std::string& out);
};

} // namespace StreamApp
} // namespace Velkor
