// The block cipher that hides login credentials from the devices' point of
// view: DES with its published tables but the devices' own bit conventions
// (least significant bit first, S-box outputs written low bit first), in ECB
// over 8-byte blocks; keys longer than 8 bytes select two-key triple DES.
// A stock DES routine gives different cipher text, so the devices need this.
#pragma once

// len bytes (the last block completed with zeros) into out, which may be in;
// outLen (when given) is len rounded up to 8. False for null pointers or len <= 0.
bool DesEncrypt(char* out, char* in, int len, const char* key, int keyLen, int* outLen);
// The inverse; 0 for the same bad arguments, else 1.
int DesDecrypt(char* out, char* in, int len, const char* key, int keyLen);

class CDes {
public:
    bool Encryption(char* out, char* in, int len, const char* key, int keyLen, int* outLen);
    int Decryption(char* out, char* in, int len, const char* key, int keyLen);

private:
    using Bits = bool;
    using SubKeys = Bits[16][48];
    void SetKey(const char* key, int keyLen);
    static void SetSubKey(SubKeys& schedule, const char* key8);
    static void DES(char out[8], const char in[8], const SubKeys& schedule, bool decrypt);
    static void F_func(Bits r[32], const Bits k[48]);
    static void S_func(Bits out[32], const Bits in[48]);
    static void Transform(Bits* out, const Bits* in, const unsigned char* table, int count);
    static void Xor(Bits* a, const Bits* b, int count);
    static void RotateL(Bits* half, int count, int shift);
    static void ByteToBit(Bits* out, const char* in, int bits);
    static void BitToByte(char* out, const Bits* in, int bits);
    void run(char* out, char* in, int len, bool decrypt);

    SubKeys m_subKey1 = {};
    SubKeys m_subKey2 = {};
    bool m_triple = false;
    char m_key[16] = {};
};
