#pragma once
#include <string>

namespace Velkor {
namespace KQCommon {

class CBussiness {
public:
    // The 16-character stream key of cloud streams for a camera's key text
    // (its first 127 characters count).
    static std::string getStreamDecryptKey(const std::string& keyText);
};

}  // namespace KQCommon
}  // namespace Velkor
