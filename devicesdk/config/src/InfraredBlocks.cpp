#include "InfraredBlocks.h"

#include <cstdlib>
#include <cstring>
#include <string>

#include "AlarmBlocks.h"
#include "ByteFields.h"
#include "TextFields.h"
#include "CheckedText.h"

using cfgbytes::Le32;
using cfgbytes::Put32;

namespace {

const int kTextB = 0, kValueB = 64, kValueC = 196, kValueD = 200, kTextA = 204, kValueA = 268, kValuesEFG = 272;
const int kHandlerAt = 284;
const int kShortText = 64, kLongText = 96;

// A device text of `width` bytes into a field of the same width, terminated within it.
void textIn(const unsigned char* from, char* field, int width)
{
    const size_t length = strnlen(reinterpret_cast<const char*>(from), static_cast<size_t>(width - 1));
    memcpy(field, from, length);
    memset(field + length, 0, static_cast<size_t>(width) - length);
}

void textOut(const char* field, unsigned char* to, int width)
{
    memset(to, 0, static_cast<size_t>(width));
    memcpy(to, field, strnlen(field, static_cast<size_t>(width - 1)));
}

} // namespace

void cfginfrared::ReadCapability(const char* text, int length, int (&numbers)[4])
{
    const auto pieces = cfgtext::Split(text, static_cast<size_t>(length > 0 ? length : 0), "::");
    for (int i = 0; i < 4; ++i)
        numbers[i] = i < static_cast<int>(pieces.size()) ? CheckedText::IntOf(pieces[static_cast<size_t>(i)].str().c_str()) : 0;
}

void cfginfrared::ReadNames(const char* block, int count, QX_INFRARED_NAME_PAIR* list)
{
    const auto* bytes = reinterpret_cast<const unsigned char*>(block);
    for (int i = 0; i < count && i < QX_INFRARED_ENTRIES; ++i) {
        textIn(bytes + i * kNamePairEntry, list[i].szFirst, kShortText);
        textIn(bytes + i * kNamePairEntry + kShortText, list[i].szSecond, kLongText);
    }
}

void cfginfrared::WriteNames(const QX_INFRARED_NAME_PAIR* list, int count, char* block)
{
    auto* bytes = reinterpret_cast<unsigned char*>(block);
    for (int i = 0; i < count && i < QX_INFRARED_ENTRIES; ++i) {
        textOut(list[i].szFirst, bytes + i * kNamePairEntry, kShortText);
        textOut(list[i].szSecond, bytes + i * kNamePairEntry + kShortText, kLongText);
    }
}

void cfginfrared::ReadInput(const unsigned char* entry, QX_INFRARED_ALARM_CFG& input)
{
    input.nValueA = Le32(entry + kValueA);
    textIn(entry + kTextA, input.szTextA, kShortText);
    input.nValueB = Le32(entry + kValueB);
    input.nValueC = Le32(entry + kValueC);
    textIn(entry + kTextB, input.szTextB, kShortText);
    input.nValueD = Le32(entry + kValueD);
    input.nValueE = Le32(entry + kValuesEFG);
    input.nValueF = Le32(entry + kValuesEFG + 4);
    input.nValueG = Le32(entry + kValuesEFG + 8);
    cfgalarm::ReadHandler(entry + kHandlerAt, input.struHandle);
}

void cfginfrared::WriteInput(const QX_INFRARED_ALARM_CFG& input, unsigned char* entry)
{
    Put32(entry + kValueA, input.nValueA);
    textOut(input.szTextA, entry + kTextA, kShortText);
    Put32(entry + kValueB, input.nValueB);
    Put32(entry + kValueC, input.nValueC);
    textOut(input.szTextB, entry + kTextB, kShortText);
    Put32(entry + kValueD, input.nValueD);
    Put32(entry + kValuesEFG, input.nValueE);
    Put32(entry + kValuesEFG + 4, input.nValueF);
    Put32(entry + kValuesEFG + 8, input.nValueG);
    cfgalarm::WriteHandler(input.struHandle, entry + kHandlerAt);
}
