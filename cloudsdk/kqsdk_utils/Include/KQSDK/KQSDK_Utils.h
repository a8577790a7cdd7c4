#pragma once
// Stand-alone operations of the cloud SDK for its caller: the log set-up,
// picture decryption and JPEG to PNG conversion, a key test with one
// encrypted block, and device upgrade requests through the P2P tunnel.
// Every operation logs its start and end; none takes a lock.
#include "StrovinExport.h"

class STROVIN_API KQSDK_Utils {
public:
    // Threshold for every log tag: a line passes when its level is below it
    // (0 silences the log, 5 lets all five levels through).
    enum KQSDK_LogLevel {
        KQSDK_LOG_OFF = 0,
        KQSDK_LOG_FATAL = 1,
        KQSDK_LOG_ERROR = 2,
        KQSDK_LOG_WARN = 3,
        KQSDK_LOG_INFO = 4,
        KQSDK_LOG_DEBUG = 5
    };
    // 0 a new numbered file at every opening, 1 rolling between two files.
    enum KQSDK_LogFileMode { KQSDK_LOG_NEW_FILE = 0, KQSDK_LOG_ROLL_FILE = 1 };

    KQSDK_Utils() = default;
    ~KQSDK_Utils() = default;

    // On entry outLength is the room in `out`, on success the picture's
    // length. 0 done; 1 not one valid picture frame; 2 no key or the wrong
    // key; 3 not encrypted; 4 an unsupported encryption; 5 `out` too small;
    // 99 a null buffer.
    static int decryptPic(const char* data, int length, const char* key, char* out, int& outLength);

    // Sets up the log on the first call of the process only: the file name
    // (default "KQSDK_WIN32") under ./log, its size limit (10 MiB when 0),
    // the file mode and the threshold. Later calls change nothing.
    static void setLogInfo(KQSDK_LogLevel level, const char* fileName, int fileSize, KQSDK_LogFileMode mode);

    // On entry pngLength is the room in `png`. True with the PNG written and
    // its size in pngLength; false for a picture that does not decode, and
    // false with the size needed in pngLength when the room is too small.
    static bool jpg2Png(unsigned char* jpeg, unsigned int jpegLength, unsigned char* png, int& pngLength);

    // Ask the upgrade service of a device (its port 9990 mapped through the
    // P2P tunnel within 15 s) to start an upgrade, or for its progress. On
    // entry replyLength is the room in `reply`; the reply body is copied
    // only when it fits.
    static bool upgradeDevice(const char* serialNumber, const char* userName, const char* password, char* reply,
                              int& replyLength);
    static bool queryUpgradeProcess(const char* serialNumber, const char* userName, const char* password,
                                    char* reply, int& replyLength);

    // The Base64 text of the first 16 bytes of `data` encrypted with AES-128
    // under the first 16 bytes of `key` (ECB, no padding) into `out` (25
    // bytes); false for a null argument or a key shorter than 16 characters.
    static bool verifyCrypt(const char* key, const char* data, char* out, int& outLength);
};
