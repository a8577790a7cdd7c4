#pragma once
// The frame check, the encryption-head read and the key check, shared by the
// stream crypter (messages to standard output) and the picture decrypter
// (messages to the cloud SDK log), which differ in where they report and in
// which key derivation they check.
#include <string>

namespace Velkor {
namespace KQCommon {

class CheckReport {
public:
    enum Level { Error = 1, Warn = 2, Debug = 4 };
    virtual ~CheckReport() = default;
    virtual void say(Level level, const std::string& text) = 0;
    // The line written on every frame check.
    virtual void trace(const std::string& text) = 0;
};

std::string formatText(const char* format, ...) __attribute__((format(printf, 1, 2)));

bool checkFrame(const char* buf, int len, CheckReport& report, const char* traceName);
int readEncryptHead(const char* buf, int len, int& pos, int& encryptLen, CheckReport& report);
// `key16` is the derived key, empty without a key text.
bool checkKeyHead(const char* buf, int len, const std::string& key16, CheckReport& report);

// Body of a frame that passed the check: offset and length.
inline int bodyOffset(const unsigned char* frame) { return 24 + frame[22]; }
// The length in header bytes 12-15, as the signed value the messages print.
int frameLength(const unsigned char* frame);

// AES-128 ECB over whole blocks; false when the cipher could not be set up.
bool aesEcb(bool encrypt, const unsigned char* key16, const unsigned char* in, unsigned char* out, int len);

}  // namespace KQCommon
}  // namespace Velkor
