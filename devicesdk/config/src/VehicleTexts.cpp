/*
 * Turns two kinds of device text into fixed-size structures. The network-user text is cut level by
 * level, into records, then words, then numbers and connection items, and a false from the lowest
 * helper travels up to become CLIENT_ERR_BAD_REPLY. Pieces point into the caller's text, so it
 * must stay in place until parsing ends. The module reader looks up each key by itself, so one
 * missing key does not disturb the other.
 */
#include "VehicleTexts.h"

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "ConfigLogCodes.h"
#include "Platform/StringFunctions.h"
#include "TextFields.h"
#include "config/VehicleStateTypes.h"
#include "devicesdk/SdkCodes.h"

namespace {

using cfgtext::Piece;

const size_t kMaxUsers = 32;
const size_t kMaxConnections = 16;

using cfgtext::Decimal;

// The piece split at `separator` into at least `parts` pieces.
bool splitInto(const Piece& piece, const char* separator, size_t parts, std::vector<Piece>& out)
{
    out = cfgtext::Split(piece.at, piece.length, separator);
    return out.size() >= parts;
}

// A text of at most `width` - 1 bytes into its field.
bool copyIfFits(const Piece& piece, char* field, size_t width)
{
    // One byte is kept for the terminator: a field of 32 takes 31 bytes, and a longer piece is
    // refused rather than cut.
    if (piece.length > width - 1) return false;
    cfgtext::CopyTo(piece, field, width);
    return true;
}

bool readUser(const Piece& record, QXDEV_NET_USER_STATE& user)
{
    const std::vector<Piece> words = cfgtext::Split(record.at, record.length, "::");
    if (words.size() < 4) return false;
    if (!copyIfFits(words[0], user.szName1, sizeof user.szName1)) return false;
    if (!copyIfFits(words[1], user.szName2, sizeof user.szName2)) return false;
    std::vector<Piece> numbers, pair, triple;
    if (!splitInto(words[2], " ", 2, numbers)) return false;
    if (!splitInto(numbers[0], "/", 2, pair) || !splitInto(numbers[1], "-", 3, triple)) return false;
    for (size_t i = 0; i < 2; ++i) user.nPair[i] = Decimal(pair[i]);
    for (size_t i = 0; i < 3; ++i) user.nTriple[i] = Decimal(triple[i]);
    const int connections = Decimal(words[3]);
    // The announced count is brought into 0 to 16 before it bounds the loop that indexes
    // stuConnections; 20 becomes 16 and -1 becomes 0.
    user.nConnectionCount = connections < 0 ? 0 : connections > static_cast<int>(kMaxConnections)
                                                      ? static_cast<int>(kMaxConnections) : connections;
    for (int j = 0; j < user.nConnectionCount; ++j) {
        // Items follow the four fixed words, so a count of 2 needs words[4] and words[5]; a record
        // announcing more than it carries is refused.
        if (words.size() <= static_cast<size_t>(4 + j)) return false;
        std::vector<Piece> item;
        if (!splitInto(words[static_cast<size_t>(4 + j)], ":", 3, item)) return false;
        QXDEV_NET_CONNECTION& connection = user.stuConnections[j];
        connection.nValue1 = Decimal(item[0]);
        if (!copyIfFits(item[1], connection.szText, sizeof connection.szText)) return false;
        connection.nValue2 = Decimal(item[2]);
    }
    // The tail is cut from the whole record, because "||" is not a word boundary for the "::"
    // split; a record without it fails even when the rest was read.
    std::vector<Piece> tail;
    return splitInto(record, "||", 2, tail) && copyIfFits(tail[1], user.szTail, sizeof user.szTail);
}

} // namespace

int cfgvehicle::ReadNetUserState(const char* text, size_t length, QXDEV_TOTAL_NET_STATE& state)
{
    // A zero byte inside the reply ends the text early, so padding after it is not parsed as part
    // of the last record.
    length = strnlen(text, length);
    if (length == 0) return static_cast<int>(CLIENT_ERR_BAD_REPLY);
    const std::vector<Piece> records = cfgtext::Split(text, length, "&&");
    const size_t kept = records.size() < kMaxUsers ? records.size() : kMaxUsers;
    state.nUserCount = static_cast<int>(kept);
    for (size_t i = 0; i < kept; ++i)
        if (!readUser(records[i], state.stuUsers[i])) return static_cast<int>(CLIENT_ERR_BAD_REPLY);
    return 0;
}

void cfgvehicle::Read3GModule(const char* text, QXDEV_VEHICLE_3GMODULE& module)
{
    char value[64] = {};
    if (GetProtocolValue(text, "IMSI:", "\r\n", value, sizeof value))
        cfgtext::CopyTo({value, strlen(value)}, module.szIMSI, sizeof module.szIMSI);
    // Both keys share this buffer, and clearing it keeps IMSI digits from trailing a shorter MDN.
    memset(value, 0, sizeof value);
    if (GetProtocolValue(text, "MDN:", "\r\n", value, sizeof value))
        cfgtext::CopyTo({value, strlen(value)}, module.szMDN, sizeof module.szMDN);
}
