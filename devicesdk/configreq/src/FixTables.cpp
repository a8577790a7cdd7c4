#include "FixTables.h"

#include "Platform/StringFunctions.h"
#include "rpc/JsonRead.h"

namespace fix {

namespace {

uint64_t readUnsigned(const unsigned char* at, size_t width)
{
    uint8_t b;
    uint16_t h;
    uint32_t w;
    switch (width) {
    case 1: memcpy(&b, at, 1); return b;
    case 2: memcpy(&h, at, 2); return h;
    default: memcpy(&w, at, 4); return w;
    }
}

void writeUnsigned(unsigned char* at, size_t width, uint32_t value)
{
    const uint8_t b = static_cast<uint8_t>(value);
    const uint16_t h = static_cast<uint16_t>(value);
    switch (width) {
    case 1: memcpy(at, &b, 1); break;
    case 2: memcpy(at, &h, 2); break;
    default: memcpy(at, &value, 4); break;
    }
}

} // namespace

bool sameText(const std::string& a, const char* b)
{
    return _stricmp(a.c_str(), b) == 0;
}

void getText(const Json& node, char* field, size_t width)
{
    memset(field, 0, width);
    const char* begin = nullptr;
    const char* end = nullptr;
    // Straight from the value: no further copy of a password is made.
    if (width == 0 || !node.isString() || !node.getString(&begin, &end)) return;
    const size_t length = static_cast<size_t>(end - begin);
    memcpy(field, begin, length < width - 1 ? length : width - 1);
}

void packFields(Json& object, const void* record, const Field* fields, size_t count)
{
    const unsigned char* base = static_cast<const unsigned char*>(record);
    for (size_t i = 0; i < count; ++i) {
        const Field& f = fields[i];
        const unsigned char* at = base + f.offset;
        const uint64_t value = f.kind == Kind::Text || f.kind == Kind::Real ? 0 : readUnsigned(at, f.width);
        Json& member = object[f.key];
        switch (f.kind) {
        case Kind::Text: putText(member, reinterpret_cast<const char*>(at), f.width); break;
        case Kind::Flag: member = value == 1; break;
        case Kind::NonZero: member = value != 0; break;
        case Kind::Number:
            // Four-byte fields are signed; narrower ones are unsigned counts and ports.
            if (f.width == 4) member = static_cast<int32_t>(value);
            else member = static_cast<uint32_t>(value);
            break;
        case Kind::Unsigned: member = static_cast<uint32_t>(value); break;
        case Kind::Real: {
            float real;
            memcpy(&real, at, sizeof real);
            member = static_cast<double>(real);
            break;
        }
        }
    }
}

void parseFields(const Json& object, void* record, const Field* fields, size_t count)
{
    unsigned char* base = static_cast<unsigned char*>(record);
    for (size_t i = 0; i < count; ++i) {
        const Field& f = fields[i];
        const Json& member = object[f.key];
        if (member.isNull()) continue;
        unsigned char* at = base + f.offset;
        switch (f.kind) {
        case Kind::Text: getText(member, reinterpret_cast<char*>(at), f.width); break;
        case Kind::Flag:
        case Kind::NonZero: writeUnsigned(at, f.width, jsonread::truthy(member) ? 1 : 0); break;
        case Kind::Number: writeUnsigned(at, f.width, static_cast<uint32_t>(CheckedJson::IntOr(member))); break;
        case Kind::Unsigned: writeUnsigned(at, f.width, CheckedJson::UIntOr(member)); break;
        case Kind::Real: {
            const float real = CheckedJson::FloatOr(member);
            memcpy(at, &real, sizeof real);
            break;
        }
        }
    }
}

bool readF5(const void* buffer, int size, Json& root)
{
    if (!buffer || size <= 0) return false;
    const char* text = static_cast<const char*>(buffer);
    const size_t length = strnlen(text, static_cast<size_t>(size));
    return length < static_cast<size_t>(size) && DuzADE::Json::ReadText(text, length, root);
}

int writeF5(const PROTOCOL_FIX_INFO& info, const Json& root)
{
    const std::string merged = DuzADE::Json::WriteText(root);
    if (!info.lpOutBuffer || merged.size() + 1 > static_cast<size_t>(info.dwOutBufferSize)) return kRefused;
    memcpy(info.lpOutBuffer, merged.c_str(), merged.size() + 1);
    return kDone;
}

int indexOf(const char* const* names, int count, const std::string& name, bool ignoreCase)
{
    for (int i = 0; i < count; ++i)
        if (ignoreCase ? sameText(name, names[i]) : name == names[i]) return i;
    return -1;
}

} // namespace fix
