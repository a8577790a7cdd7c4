#pragma once
// Owned byte blocks: a list of heap copies (CLinkedBuffer) and one resizable
// block (CESHead).

#include <memory>
#include <vector>

namespace Velkor {
namespace StreamParser {

class CLinkedBuffer {
public:
    // Copies the bytes into a new block owned by the list; null for a null
    // source, a zero length or a failed allocation.
    unsigned char* InsertBuffer(const unsigned char* source, unsigned int length);
    // A new block owned by the list, its bytes not set; null for a zero
    // length or a failed allocation.
    unsigned char* NewBlock(unsigned int length);
    void Clear() { m_blocks.clear(); }

private:
    std::vector<std::unique_ptr<unsigned char[]>> m_blocks;
};

class CESHead {
public:
    CESHead() = default;
    CESHead(const CESHead& other);
    CESHead& operator=(const CESHead& other);

    int Init(unsigned int size);
    int SetData(const unsigned char* source, unsigned int length);
    unsigned char* Data() const { return m_data.get(); }
    unsigned int Length() const { return m_length; }

private:
    std::unique_ptr<unsigned char[]> m_data;
    unsigned int m_length = 0;
};

} // namespace StreamParser
} // namespace Velkor
