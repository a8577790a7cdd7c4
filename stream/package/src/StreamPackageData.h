#pragma once
// A data object over bytes it does not own (a packer's buffer or chunk).

#include "StreamPackage/StreamPackageComponent.h"

namespace Velkor {
namespace StreamPackage {

class CStreamPackageDataImpl : public IStreamPackageData {
public:
    CStreamPackageDataImpl(void* buffer = nullptr, unsigned int length = 0) : m_buffer(buffer), m_length(length) {}
    void* getBuffer() override { return m_buffer; }
    unsigned int getLen() override { return m_length; }
    void setBuffer(void* buffer, unsigned int length)
    {
        m_buffer = buffer;
        m_length = length;
    }

private:
    void* m_buffer;
    unsigned int m_length;
};

} // namespace StreamPackage
} // namespace Velkor
