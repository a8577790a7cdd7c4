#pragma once
// The engine's own hook for encryption type 4: SM4 decryption through the
// optional key-management library, which the engine loads from its own
// directory when asked to. All members are process-wide.
#include <atomic>
#include <cstdint>
#include <vector>

#include "SFPlatform.h"
#include "play/PlayApi.h"

namespace qxplay {

class CKtKMCAdapater {
public:
    enum { KMC_ENCRYPT_TYPE = PLAY_ENCRYPT_KMC, TEXT_FIELD_BYTES = 64, PRIVATE_DATA_BYTES = 68 };
    // File name of the key-management library beside the engine's code.
    static const char* const kLibraryName;

    // What the library keeps per open pipe for its decryption calls.
    struct KMCPrivateData {
        uint32_t nValue;
        unsigned char data[PRIVATE_DATA_BYTES];
        void* pipe;
    };

    // 1 when every required entry of the library is bound, 0 otherwise (tried
    // again on the next call).
    static int LoadKMCLibrary();
    // Binds the library, registers the type-4 hook and keeps the server
    // address, port and MAC address for the hook's Init. 1 on success.
    static int Initial(const char* kmcRuvIP, int kmcRuvPort, const char* macAddr);

    // The hook functions, with the signatures of ThirdDecryptHook.
    static int Init();
    static int DeInit();
    static void* Open();
    static int Decrypt(void* pipe, unsigned char* in, unsigned int inLen, unsigned char* out, unsigned int* outLen);
    static int Close(void* pipe);

private:
    typedef int (*InitFn)(const char* serverAddress, unsigned short port, const char* macAddress);
    typedef int (*UnInitFn)();
    typedef int (*PipeFn)(void** pipe);
    typedef void (*UnusedFn)();
    typedef const char* (*ErrorStringFn)(int code);
    typedef int (*Decrypt23Fn)(void* pipe, unsigned char* in, unsigned char* data, uint32_t* value,
                               unsigned int inLen, unsigned char* out, unsigned int* outLen);

    static const char* ErrorText(int code);

    // Bound once and then never changed; read by the hook functions on the
    // ports' frame threads.
    static InitFn sInit_;
    static UnInitFn sUnint_;
    static PipeFn sOpenPipe_;
    static PipeFn sClosePipe_;
    static UnusedFn sDecrypt_;
    static Decrypt23Fn sDecrypt23_;
    static ErrorStringFn sGetErrString_;
    static std::atomic<bool> bInit;

    static char kmcRuvIP_[TEXT_FIELD_BYTES];
    static int kmcRuvPort_;
    static char macAddr_[TEXT_FIELD_BYTES];

    // One record per open pipe. Neither is ever destroyed: play graphs
    // deleted at process exit still close their pipes through the adapter.
    static std::vector<KMCPrivateData>* const privatedata_;
    static CSFMutex* const sMutex_;
};

}  // namespace qxplay
