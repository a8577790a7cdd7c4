#pragma once
// The talker JSON: one object describing a conversation (see
// CAudioTalkerBuilder). Members that are absent read as 0, false or "".
#include <string>

namespace Velkor {
namespace KQCommon {

struct TalkerDescription {
    int talkerType = 0;  // 0 RTSP talker, 1 device talker
    std::string url;
    bool isEncrypt = false;
    std::string psk;
    long long loginHandle = 0;
    bool isTalkWithChannel = false;
    int talkChannel = 0;
    bool isAutoDecideParam = false;
    int encodeType = 0;
    int sampleRate = 0;
    int sampleDepth = 0;
    int packType = 0;
};

// False with `error` set when the text is not a JSON object, a member has
// another type than the talker JSON gives it ("loginHandle" a decimal
// string of a 64-bit number, the rest int or bool or string), or the talker
// type is neither 0 nor 1.
bool parseTalkerJson(const char* text, TalkerDescription& out, std::string& error);

// The text with the value of every "psk" member masked, whether or not the
// text parses, so that it may be logged.
std::string maskPsk(const std::string& text);

}  // namespace KQCommon
}  // namespace Velkor
