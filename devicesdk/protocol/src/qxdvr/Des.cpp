#include "qxdvr/Des.h"

#include <cstring>

namespace {

// The published tables (1-based positions), applied to the devices' bit order.
const unsigned char kIP[64] = {58, 50, 42, 34, 26, 18, 10, 2, 60, 52, 44, 36, 28, 20, 12, 4,
                               62, 54, 46, 38, 30, 22, 14, 6, 64, 56, 48, 40, 32, 24, 16, 8,
                               57, 49, 41, 33, 25, 17, 9,  1, 59, 51, 43, 35, 27, 19, 11, 3,
                               61, 53, 45, 37, 29, 21, 13, 5, 63, 55, 47, 39, 31, 23, 15, 7};
const unsigned char kIPInverse[64] = {40, 8, 48, 16, 56, 24, 64, 32, 39, 7, 47, 15, 55, 23, 63, 31,
                                      38, 6, 46, 14, 54, 22, 62, 30, 37, 5, 45, 13, 53, 21, 61, 29,
                                      36, 4, 44, 12, 52, 20, 60, 28, 35, 3, 43, 11, 51, 19, 59, 27,
                                      34, 2, 42, 10, 50, 18, 58, 26, 33, 1, 41, 9,  49, 17, 57, 25};
const unsigned char kE[48] = {32, 1,  2,  3,  4,  5,  4,  5,  6,  7,  8,  9,  8,  9,  10, 11,
                              12, 13, 12, 13, 14, 15, 16, 17, 16, 17, 18, 19, 20, 21, 20, 21,
                              22, 23, 24, 25, 24, 25, 26, 27, 28, 29, 28, 29, 30, 31, 32, 1};
const unsigned char kP[32] = {16, 7, 20, 21, 29, 12, 28, 17, 1,  15, 23, 26, 5,  18, 31, 10,
                              2,  8, 24, 14, 32, 27, 3,  9,  19, 13, 30, 6,  22, 11, 4,  25};
const unsigned char kPC1[56] = {57, 49, 41, 33, 25, 17, 9,  1,  58, 50, 42, 34, 26, 18,
                                10, 2,  59, 51, 43, 35, 27, 19, 11, 3,  60, 52, 44, 36,
                                63, 55, 47, 39, 31, 23, 15, 7,  62, 54, 46, 38, 30, 22,
                                14, 6,  61, 53, 45, 37, 29, 21, 13, 5,  28, 20, 12, 4};
const unsigned char kPC2[48] = {14, 17, 11, 24, 1,  5,  3,  28, 15, 6,  21, 10, 23, 19, 12, 4,
                                26, 8,  16, 7,  27, 20, 13, 2,  41, 52, 31, 37, 47, 55, 30, 40,
                                51, 45, 33, 48, 44, 49, 39, 56, 34, 53, 46, 42, 50, 36, 29, 32};
const unsigned char kShifts[16] = {1, 1, 2, 2, 2, 2, 2, 2, 1, 2, 2, 2, 2, 2, 2, 1};
const unsigned char kSBox[8][4][16] = {
    {{14, 4, 13, 1, 2, 15, 11, 8, 3, 10, 6, 12, 5, 9, 0, 7},
     {0, 15, 7, 4, 14, 2, 13, 1, 10, 6, 12, 11, 9, 5, 3, 8},
     {4, 1, 14, 8, 13, 6, 2, 11, 15, 12, 9, 7, 3, 10, 5, 0},
     {15, 12, 8, 2, 4, 9, 1, 7, 5, 11, 3, 14, 10, 0, 6, 13}},
    {{15, 1, 8, 14, 6, 11, 3, 4, 9, 7, 2, 13, 12, 0, 5, 10},
     {3, 13, 4, 7, 15, 2, 8, 14, 12, 0, 1, 10, 6, 9, 11, 5},
     {0, 14, 7, 11, 10, 4, 13, 1, 5, 8, 12, 6, 9, 3, 2, 15},
     {13, 8, 10, 1, 3, 15, 4, 2, 11, 6, 7, 12, 0, 5, 14, 9}},
    {{10, 0, 9, 14, 6, 3, 15, 5, 1, 13, 12, 7, 11, 4, 2, 8},
     {13, 7, 0, 9, 3, 4, 6, 10, 2, 8, 5, 14, 12, 11, 15, 1},
     {13, 6, 4, 9, 8, 15, 3, 0, 11, 1, 2, 12, 5, 10, 14, 7},
     {1, 10, 13, 0, 6, 9, 8, 7, 4, 15, 14, 3, 11, 5, 2, 12}},
    {{7, 13, 14, 3, 0, 6, 9, 10, 1, 2, 8, 5, 11, 12, 4, 15},
     {13, 8, 11, 5, 6, 15, 0, 3, 4, 7, 2, 12, 1, 10, 14, 9},
     {10, 6, 9, 0, 12, 11, 7, 13, 15, 1, 3, 14, 5, 2, 8, 4},
     {3, 15, 0, 6, 10, 1, 13, 8, 9, 4, 5, 11, 12, 7, 2, 14}},
    {{2, 12, 4, 1, 7, 10, 11, 6, 8, 5, 3, 15, 13, 0, 14, 9},
     {14, 11, 2, 12, 4, 7, 13, 1, 5, 0, 15, 10, 3, 9, 8, 6},
     {4, 2, 1, 11, 10, 13, 7, 8, 15, 9, 12, 5, 6, 3, 0, 14},
     {11, 8, 12, 7, 1, 14, 2, 13, 6, 15, 0, 9, 10, 4, 5, 3}},
    {{12, 1, 10, 15, 9, 2, 6, 8, 0, 13, 3, 4, 14, 7, 5, 11},
     {10, 15, 4, 2, 7, 12, 9, 5, 6, 1, 13, 14, 0, 11, 3, 8},
     {9, 14, 15, 5, 2, 8, 12, 3, 7, 0, 4, 10, 1, 13, 11, 6},
     {4, 3, 2, 12, 9, 5, 15, 10, 11, 14, 1, 7, 6, 0, 8, 13}},
    {{4, 11, 2, 14, 15, 0, 8, 13, 3, 12, 9, 7, 5, 10, 6, 1},
     {13, 0, 11, 7, 4, 9, 1, 10, 14, 3, 5, 12, 2, 15, 8, 6},
     {1, 4, 11, 13, 12, 3, 7, 14, 10, 15, 6, 8, 0, 5, 9, 2},
     {6, 11, 13, 8, 1, 4, 10, 7, 9, 5, 0, 15, 14, 2, 3, 12}},
    {{13, 2, 8, 4, 6, 15, 11, 1, 10, 9, 3, 14, 5, 0, 12, 7},
     {1, 15, 13, 8, 10, 3, 7, 4, 12, 5, 6, 11, 0, 14, 9, 2},
     {7, 11, 4, 1, 9, 12, 14, 2, 0, 6, 10, 13, 15, 3, 5, 8},
     {2, 1, 14, 7, 4, 10, 8, 13, 15, 9, 3, 5, 0, 6, 11, 12}}};

// Beyond this a rounded-up length would overflow an int.
const int kMaxLength = 2147483640;

} // namespace

void CDes::ByteToBit(Bits* out, const char* in, int bits)
{
    for (int k = 0; k < bits; ++k) out[k] = (static_cast<unsigned char>(in[k / 8]) >> (k % 8)) & 1;
}

void CDes::BitToByte(char* out, const Bits* in, int bits)
{
    std::memset(out, 0, static_cast<size_t>(bits / 8));
    for (int k = 0; k < bits; ++k) out[k / 8] = static_cast<char>(out[k / 8] | (in[k] << (k % 8)));
}

void CDes::Transform(Bits* out, const Bits* in, const unsigned char* table, int count)
{
    Bits tmp[64];
    for (int i = 0; i < count; ++i) tmp[i] = in[table[i] - 1];
    std::memcpy(out, tmp, static_cast<size_t>(count) * sizeof(Bits));
}

void CDes::Xor(Bits* a, const Bits* b, int count)
{
    for (int i = 0; i < count; ++i) a[i] ^= b[i];
}

void CDes::RotateL(Bits* half, int count, int shift)
{
    Bits tmp[28];
    for (int i = 0; i < count; ++i) tmp[i] = half[(i + shift) % count];
    std::memcpy(half, tmp, static_cast<size_t>(count) * sizeof(Bits));
}

void CDes::S_func(Bits out[32], const Bits in[48])
{
    for (int box = 0; box < 8; ++box) {
        const Bits* b = in + box * 6;
        const int row = b[0] * 2 + b[5];
        const int column = b[1] * 8 + b[2] * 4 + b[3] * 2 + b[4];
        const int v = kSBox[box][row][column];
        for (int j = 0; j < 4; ++j) out[box * 4 + j] = (v >> j) & 1;
    }
}

void CDes::F_func(Bits r[32], const Bits k[48])
{
    Bits expanded[48];
    Transform(expanded, r, kE, 48);
    Xor(expanded, k, 48);
    S_func(r, expanded);
    Transform(r, r, kP, 32);
}

void CDes::SetSubKey(SubKeys& schedule, const char* key8)
{
    Bits key[64];
    ByteToBit(key, key8, 64);
    Transform(key, key, kPC1, 56);
    for (int round = 0; round < 16; ++round) {
        RotateL(key, 28, kShifts[round]);
        RotateL(key + 28, 28, kShifts[round]);
        Transform(schedule[round], key, kPC2, 48);
    }
}

void CDes::SetKey(const char* key, int keyLen)
{
    std::memset(m_key, 0, sizeof m_key);
    const int used = keyLen < 16 ? keyLen : 16;
    if (used > 0) std::memcpy(m_key, key, static_cast<size_t>(used));
    SetSubKey(m_subKey1, m_key);
    m_triple = keyLen > 8;
    if (m_triple) SetSubKey(m_subKey2, m_key + 8);
}

void CDes::DES(char out[8], const char in[8], const SubKeys& schedule, bool decrypt)
{
    Bits block[64];
    ByteToBit(block, in, 64);
    Transform(block, block, kIP, 64);
    Bits* left = block;
    Bits* right = block + 32;
    Bits tmp[32];
    for (int i = 0; i < 16; ++i) {
        if (!decrypt) {
            std::memcpy(tmp, right, sizeof tmp);
            F_func(right, schedule[i]);
            Xor(right, left, 32);
            std::memcpy(left, tmp, sizeof tmp);
        } else {
            std::memcpy(tmp, left, sizeof tmp);
            F_func(left, schedule[15 - i]);
            Xor(left, right, 32);
            std::memcpy(right, tmp, sizeof tmp);
        }
    }
    Transform(block, block, kIPInverse, 64);
    BitToByte(out, block, 64);
}

void CDes::run(char* out, char* in, int len, bool decrypt)
{
    if (len > kMaxLength) return;
    for (int pos = 0; pos < len; pos += 8) {
        char block[8] = {};
        std::memcpy(block, in + pos, static_cast<size_t>(len - pos < 8 ? len - pos : 8));
        if (m_triple) {
            DES(block, block, m_subKey1, decrypt);
            DES(block, block, m_subKey2, !decrypt);
            DES(block, block, m_subKey1, decrypt);
        } else {
            DES(block, block, m_subKey1, decrypt);
        }
        std::memcpy(out + pos, block, 8);
    }
}

bool CDes::Encryption(char* out, char* in, int len, const char* key, int keyLen, int* outLen)
{
    if (!out || !in || !key || len <= 0) return false;
    SetKey(key, keyLen);
    run(out, in, len, false);
    if (outLen) *outLen = len > kMaxLength ? len : (len + 7) / 8 * 8;
    return true;
}

int CDes::Decryption(char* out, char* in, int len, const char* key, int keyLen)
{
    if (!out || !in || !key || len <= 0) return 0;
    SetKey(key, keyLen);
    run(out, in, len, true);
    return 1;
}

bool DesEncrypt(char* out, char* in, int len, const char* key, int keyLen, int* outLen)
{
    CDes des;
    return des.Encryption(out, in, len, key, keyLen, outLen);
}

int DesDecrypt(char* out, char* in, int len, const char* key, int keyLen)
{
    CDes des;
    return des.Decryption(out, in, len, key, keyLen);
}
