/*
 * Models a session description as a tree of plain records: one sdp_session holds its strings and
 * lists by value, among them the sdp_media entries with their own formats, connections and
 * attributes. CSdpParser keeps its state behind one pointer, offers const queries next to
 * operations that add, set or remove records, and picks a medium by int index. Short tokens sit in
 * fixed char arrays, open-ended text in std::string.
 */
#pragma once
// Session descriptions (SDP): a tolerant parser that fills the same records
// the builder operations fill, and a composer that always writes the text
// afresh from those records.

#include <cstdint>
#include <list>
#include <string>

namespace Velkor {
namespace StreamRuv {

// In a multicast suffix such as /127/3, ttl is 127 and number is 3, meaning three consecutive
// addresses.
struct sdp_conn {
    char net_type[16];
    char addr_type[16];
    char address[64];
    int32_t number;
    uint8_t ttl;
};

struct sdp_bandwidth {
    char type[16];
    uint64_t bandwidth;
};

// In SDP a start and stop of 0 mean a permanent session, so zeros here are a real value.
struct sdp_time {
    uint64_t start;
    uint64_t stop;
};

struct sdp_zone {
    uint64_t time;
    char offset[16];
};

struct sdp_key {
    char method[32];
    std::string key;
};

struct sdp_attr {
    char name[32];
    std::string value;
};

struct sdp_media {
    int32_t track_id = -1;
    std::string control;
    char media_type[32] = {0};
    uint32_t port = 0;
    // A media line may read port/count; a plain port means one, hence the default of 1.
    int32_t port_count = 1;
    char protocol[16] = {0};
    // Payload type 0 is valid in RTP (PCMU), so unset has to be -1.
    int32_t payload_type = -1;
    std::list<std::string> formats;
    std::string information;
    std::list<sdp_conn> connections;
    std::list<sdp_bandwidth> bandwidths;
    // sdp_key has no initialiser for method, so without this the array would start indeterminate.
    sdp_key key = {{0}, std::string()};
    std::list<sdp_attr> attributes;
};

struct sdp_session {
    int32_t version = 0;
    char user[32];
    uint64_t session_id;
    uint64_t session_version;
    char net_type[16];
    char addr_type[16];
    char address[64];
    char name[32];
    std::string information;
    std::string uri;
    std::list<std::string> emails;
    std::list<std::string> phones;
    std::list<sdp_conn> connections;
    std::list<sdp_bandwidth> bandwidths;
    std::list<sdp_time> times;
    std::list<sdp_zone> zones;
    sdp_key key = {{0}, std::string()};
    std::list<sdp_attr> attributes;
    std::list<sdp_media> media;

    sdp_session();
};

// A tagged union: kind says which member of u may be read, and with none no member counts. Because
// npt is 0, kind needs its explicit default; a zeroed record would claim an npt range.
struct RangeInfo {
    enum Kind { npt = 0, clock = 1, byte = 2, none = 5 };
    struct Clock {
        int32_t year, month, day, hour, minute, second, hundredths;
    };
    int32_t kind = none;
    union {
        struct {
            double start, end;
        } npt;
        struct {
            uint64_t start, end;
        } byte;
        struct {
            Clock start, end;
        } clock;
    } u = {};
};

class CSdpParser {
public:
    CSdpParser();
    ~CSdpParser();
    CSdpParser(const CSdpParser&) = delete;
    // The source is a non-const reference, so const parsers and temporaries cannot be assigned
    // from. With the copy constructor deleted, copying means constructing first and then
    // assigning.
    CSdpParser& operator=(CSdpParser& other);

    int attach(const char* text);
    const char* getStream();

    int getMediaTotal() const;
    int getMediaTypeByIndex(int index) const;
    const char* getMediaURLByIndex(int index) const;
    int getTrackIdByURL(const char* url) const;
    const char* getMediaAttrByIndex(int index, const char* name) const;
    int getMediaPortByIndex(int index) const;
    int getPayloadType(int index) const;
    int getPayloadName(int index, char* dst, int len) const;
    int getSampleRate(int index) const;
    int getAudioChannelTotal(int index) const;
    int getSendRecvAttr(int index) const;
    // The index is a non-const reference that the call may change, so pass a copy of a loop
    // counter.
    int getVideoSubType(int& index) const;
    int getAudioSubType(int& index) const;
    int getfps(int& payloadType) const;
    int getPacketType() const;
    int getRtpPayloadType() const;
    int getRange(RangeInfo& range) const;
    int getMikeyMessage(char* dst, unsigned int& len) const;
    int getConnectionOfSession(std::list<sdp_conn>& out) const;
    int getConnListOfMediaByIndex(int index, std::list<sdp_conn>& out) const;

    int addOrigin(const char* user, unsigned long long sessionId, unsigned long long sessionVersion,
                  const char* netType, const char* addrType, const char* address);
    int addName(const char* name);
    int addUri(const char* uri);
    int addInfo(const char* info);
    int addEmail(const char* email);
    int addPhone(const char* phone);
    int addBandwidthToSession(const char* type, unsigned long long value);
    int addTime(unsigned long long start, unsigned long long stop);
    int addZone(unsigned long long time, const char* offset);
    int addKeyToSession(const char* method, const char* key);
    int addAttributeToSession(const char* name, const char* value);
    // The address comes first here but last in addOrigin; all are const char*, so a mix-up still
    // compiles.
    int addConnectionToSession(const char* address, unsigned char ttl, int count, const char* netType,
                               const char* addrType);
    int cleanConnectionToSession();
    int addMedia(const char* mediaType, unsigned int port, int portCount, const char* protocol, const char* format,
                 int trackId);
    int delMedia(int index);
    int addAttributeToMedia(int index, const char* name, const char* value);
    int addConnectionToMedia(int index, const char* address, unsigned char ttl, int count, const char* netType,
                             const char* addrType);
    int cleanConnectionToMedia(int index);
    // The port is narrowed to 16 bits at the call: 70000 would arrive as 4464.
    int setMediaPort(int index, unsigned short port);
    int addKeyToMedia(int index, const char* method, const char* key);
    int setRange(RangeInfo range);

    // The parsed records (read-only), for callers that walk them whole.
    const sdp_session& session() const;

    class Internal;

private:
    Internal* m_internal;
};

int freqcode2freq(int code);
int freq2freqcode(int rate);

} // namespace StreamRuv
} // namespace Velkor
