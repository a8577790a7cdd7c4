// Drives the protocol-text cursor and the console's line handling with
// arbitrary input: the first bytes choose the operations, the rest is the text.

#include "QuietLog.h"
#include <cstddef>
#include <cstdint>
#include <string>

#include "DudEzevorovu/R3Daemon.h"
#include "DudEzevorovu/StrParser.h"

using Velkor::DudEzevorovu::CStrParser;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Eight operation bytes are read below, so a shorter input has nothing to run; exactly eight
    // leaves an empty text.
    if (size < 8) return 0;
    const uint8_t* ops = data;
    const char* text = reinterpret_cast<const char*>(data + 8);
    unsigned len = static_cast<unsigned>(size - 8);
    // The input carries no terminator, so the length has to go along with the pointer.
    CStrParser p(text, len);
    char buf[64];
    unsigned char table[256] = {};
    table[unsigned(':')] = table[unsigned(';')] = table[unsigned('/')] = 1;
    // Four passes over the same eight bytes make 32 calls on one cursor, so later calls meet the
    // position and the text that earlier ones left.
    for (int round = 0; round < 4; ++round)
        for (int i = 0; i < 8; ++i) {
            // The sum is an int and cannot wrap: byte 255 in round 3 gives 258, which selects case
            // 18. Byte 5 runs cases 5, 6, 7 and 8 in turn.
            switch ((ops[i] + round) % 24) {
            case 0: p.ConsumeWord(buf, sizeof buf); break;
            case 1: p.ConsumeInt64(); break;
            case 2: p.ConsumeDouble(); break;
            case 3: p.ConsumeHexUint32(); break;
            case 4: p.ConsumeIpAddr(buf, sizeof buf); break;
            case 5: p.ConsumeSentence(";\r\n", buf, sizeof buf); break;
            case 6: p.GetThruEOL(); break;
            case 7: p.ConsumeUntil(table); break;
            case 8: p.ConsumeUntilinLine(':'); break;
            case 9: p.LocateString("RTSP"); break;
            case 10: p.LocateStringInLineCase("cseq"); break;
            case 11: p.GetLineWithHead("a=", buf, sizeof buf); break;
            case 12: p.GetLineNumWithHead("m="); break;
            case 13: p.ReplaceInt32(ops[i]); break;
            case 14: p.ReplaceIpAddr(const_cast<char*>("10.0.0.1")); break;
            case 15: p.ReplaceLength(ops[i] % 16, const_cast<char*>("xy")); break;
            // The start is 0 to 7 and the twelve characters exceed the range, so an accepted call
            // has to make the text grow.
            case 16: p.ReplaceInPlace(ops[i] % 8, ops[i] % 8 + 2, const_cast<char*>("abcdefghijkl")); break;
            case 17: p.Append("\r\n"); break;
            case 18: p.GetCurLinelength(); p.GetCurLineHead(); p.GetCurLineTail(); break;
            // Offsets reach 765, so positions past the end of the text are tried too.
            case 19: p.LocateOffset(ops[i] * 3); break;
            case 20: p.ExpectEOL(); p.ConsumeWhitespace(); break;
            case 21: p.ConsumeLength(ops[i], buf, sizeof buf); break;
            case 22: p.ResetToLineHead(); p.Compare("a="); break;
            default: p.ConsumeUntilNextLine(); break;
            }
        }
    // The copy adds the terminator that a reader of c_str() needs; a zero byte inside the input
    // ends the line early for it.
    std::string line(text, len);
    char name[64];
    int args[10];
    Velkor::DudEzevorovu::parse_cmd(line.c_str(), name, sizeof name, args);
    // The cast keeps bytes from 128 up from turning negative where char is signed: 0xFF goes in as
    // 255.
    for (unsigned i = 0; i < len; ++i) Velkor::DudEzevorovu::remove_iac(static_cast<unsigned char>(text[i]));
    return 0;
}
