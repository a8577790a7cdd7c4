#include "SPBuffers.h"

#include "SPErrors.h"

#include <cstring>
#include <new>

namespace Velkor {
namespace StreamParser {

unsigned char* CLinkedBuffer::InsertBuffer(const unsigned char* source, unsigned int length)
{
    if (!source || length == 0)
        return nullptr;
    std::unique_ptr<unsigned char[]> block(new (std::nothrow) unsigned char[length]);
    if (!block)
        return nullptr;
    std::memcpy(block.get(), source, length);
    m_blocks.push_back(std::move(block));
    return m_blocks.back().get();
}

unsigned char* CLinkedBuffer::NewBlock(unsigned int length)
{
    if (length == 0)
        return nullptr;
    std::unique_ptr<unsigned char[]> block(new (std::nothrow) unsigned char[length]);
    if (!block)
        return nullptr;
    m_blocks.push_back(std::move(block));
    return m_blocks.back().get();
}

CESHead::CESHead(const CESHead& other)
{
    *this = other;
}

CESHead& CESHead::operator=(const CESHead& other)
{
    if (this == &other)
        return *this;
    m_data.reset();
    m_length = 0;
    if (other.m_data && Init(other.m_length) == SP_OK && other.m_length > 0)
        std::memcpy(m_data.get(), other.m_data.get(), other.m_length);
    return *this;
}

int CESHead::Init(unsigned int size)
{
    m_data.reset(new (std::nothrow) unsigned char[size == 0 ? 1 : size]);
    m_length = m_data ? size : 0;
    return m_data ? SP_OK : SP_ERR_NO_MEMORY;
}

int CESHead::SetData(const unsigned char* source, unsigned int length)
{
    if (!m_data && Init(length) != SP_OK)
        return SP_ERR_NO_MEMORY;
    if (length > m_length)
        return SP_ERR_NULL_PARAM;
    if (length > 0 && source)
        std::memcpy(m_data.get(), source, length);
    m_length = length;
    return SP_OK;
}

} // namespace StreamParser
} // namespace Velkor
