#pragma once
// Decryption of protected cloud pictures: one QXAV frame whose body is the
// picture with an AES-encrypted region, keyed by the double-digest key.
// Messages go to the cloud SDK log under "DecryptComponent".
namespace Velkor {
namespace KQCommon {

class CPicDecrypter {
public:
    static CPicDecrypter* instance();

    // On entry outLen is the room in `out`, on success the picture length.
    // 0 done; 1 frame check failed; 2 no key or wrong key; 3 not encrypted;
    // 4 not AES; 5 `out` too small; 99 null buffer, or a region beyond the body.
    int decryptData(const char* sBuf, int iLen, const char* sEncryptKey, char* out, int& outLen);

    bool checkOneFrame(const char* sBuf, int iLen);
    int getEncryptType(const char* sBuf, int iLen, int& iStep, int& iEncryptLen);
    bool checkEncryptKey(const char* sBuf, int iLen, const char* sEncryptKey);
};

class WinDecryptComponent {
public:
    static WinDecryptComponent* getInstance();
    int decryptPic(const char* data, int len, const char* key, char* out, int& outLen);
};

}  // namespace KQCommon
}  // namespace Velkor
