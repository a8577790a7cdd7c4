#pragma once
// Checks and encryption of single QXAV frames with the salted stream key.
// Messages go to standard output.
namespace Velkor {
namespace KQCommon {

class CBaseCrypter {
public:
    // The frame is whole and its checksum head, if any, matches.
    bool checkOneFrame(const char* sBuf, int iLen);
    // 1 AES-encrypted (outputs set), 0 QXAV without encryption head, 99 an
    // encryption head of another type, 100 neither head nor QXAV frame.
    int getEncryptType(const char* sBuf, int iLen, int& iEncryptPos, int& iEncryptLen);
    // The key text matches the key-check head, or the frame has none.
    bool checkEncryptKey(const char* sBuf, int iLen, const char* sEncryptKey);
};

class CEncrypter : public CBaseCrypter {
public:
    // 0 encrypted into `out` (room for iLen + 16 bytes); 1 frame check
    // failed; 2 already encrypted; 99 any other failure.
    int encryptData(const char* sBuf, int iLen, const char* sEncryptKey, int iEncryptPos, int iEncryptLength,
                    char* out, int& outLen);
    // The Base64 text of one AES-128 block of `data` under `key` (first 16
    // bytes of each) into `out` (25 bytes); 0 done, 99 a null argument or a
    // key shorter than 16 characters.
    int verifyCrypt(const char* key, const char* data, char* out, int& outLen);
};

}  // namespace KQCommon
}  // namespace Velkor
