#pragma once
// The data object a component user receives with each frame: it points at
// the frame's bytes inside the parser and owns nothing.

namespace Velkor {
namespace StreamParser {

class IStreamParserData {
public:
    virtual ~IStreamParserData() = default;
    virtual const unsigned char* getBuffer() = 0;
    virtual unsigned int getLen() = 0;
};

class CStreamParserDataImpl : public IStreamParserData {
public:
    const unsigned char* getBuffer() override { return m_buffer; }
    unsigned int getLen() override { return m_length; }
    void setBuffer(const unsigned char* buffer, unsigned int length)
    {
        m_buffer = buffer;
        m_length = length;
    }
    void setPointer(const unsigned char* buffer) { m_buffer = buffer; }
    void setLen(unsigned int length) { m_length = length; }

private:
    const unsigned char* m_buffer = nullptr;
    unsigned int m_length = 0;
};

} // namespace StreamParser
} // namespace Velkor
