#pragma once
// The back-channel keys of the encrypted live sources, by source id, for the
// talk-back decoder that decrypts what a client sends on that stream.

#include "Infra/Mutex.h"

#include <map>
#include <string>

namespace Velkor {
namespace StreamApp {

class CQXEncryptHelper {
public:
    enum { kKeyRoom = 128 };
    static CQXEncryptHelper* instance();

    // 0, or -1 when the key is longer than the room of an entry.
    int updateBacktalkDecryptInfo(const char* srcId, const unsigned char* key, int length);
    // length: room on entry (it must exceed the key), key length on return.
    int getBacktalkDecryptInfo(const char* srcId, unsigned char* key, int& length);
    // Erases the entry while it still holds this key: a key must not
    // outlive the stream it protects, nor end a newer stream's key.
    void eraseBacktalkDecryptInfo(const char* srcId, const unsigned char* key, int length);

private:
    struct DecryptInfo {
        unsigned char key[kKeyRoom];
        int length;
    };
    Infra::CMutex m_mutex;
    std::map<std::string, DecryptInfo> m_keys;
};

} // namespace StreamApp
} // namespace Velkor

namespace Velkor {
namespace StreamRuv {
class CMikey;
}
namespace StreamApp {

// The steps of a MIKEY message for an SDP's "key-mgmt" attribute.
enum MikeyStep { MikeyDone = 0, MikeyConfigFailed, MikeySenderFailed, MikeyMessageFailed };

// Configures `mikey` with the pre-shared key, adds the senders and builds
// the attribute value ("mikey " and the message) into `keyMgmt`.
MikeyStep buildKeyMgmt(StreamRuv::CMikey& mikey, const std::string& psk, const unsigned* senders, int count,
                       std::string& keyMgmt);

} // namespace StreamApp
} // namespace Velkor
