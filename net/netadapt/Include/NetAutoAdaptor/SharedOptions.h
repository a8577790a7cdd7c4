#pragma once
// One consumer's option block (its identity and switched-on algorithms with
// their parameters) and its rate meters.

#include <cstdint>

#include "NetAutoAdaptor/NAATypes.h"

namespace Velkor {
namespace NetAutoAdaptor {

class CSharedOptions {
public:
    explicit CSharedOptions(const UserInfo& user);

    // Switches an algorithm on (state > 0) or off; algorithms with a parameter
    // take it as a 4-byte integer with state 1. False on every refusal.
    bool setAlgorithm(Algorithm alg, int state, void* arg, int argLen);
    bool isEnabled(Algorithm alg) const { return (m_algorithms >> alg) & 1; }
    void freeze() { m_frozen = true; }
    void dump() const;

    const UserInfo& userInfo() const { return m_user; }
    int estbwSocket() const { return m_estbwSocket; }
    uint32_t lineAdjustStep() const { return m_lineAdjustStep; }
    uint32_t pathMemoryCount() const { return m_pathMemoryCount; }
    int lgopRefiLevel() const { return m_lgopRefiLevel; }
    int svcLevel() const { return m_svcLevel; }
    uint32_t minBitrateRatio() const { return m_minBitrateRatio; }
    uint64_t algorithms() const { return m_algorithms; }

private:
    bool setParameter(Algorithm alg, int state, const void* arg, int argLen);

    UserInfo m_user;
    uint64_t m_algorithms = 0;
    bool m_frozen = false;
    int m_estbwSocket = 0;
    uint32_t m_lineAdjustStep = 2;
    uint32_t m_pathMemoryCount = 10;
    int m_lgopRefiLevel = 2;
    int m_svcLevel = 3;
    uint32_t m_minBitrateRatio = 50;
};

// The algorithm set as 64 characters '0'/'1', bit 0 first.
void algorithmSetText(uint64_t set, char (&text)[65]);

class CBitrate {
public:
    void append(uint32_t bytes);
    void calculate();
    uint32_t bitrate() const { return m_bitrate; }
    uint32_t framerate() const { return m_framerate; }
    void reset();

private:
    uint64_t m_bytes = 0;
    uint64_t m_start = 0;
    uint32_t m_frames = 0;
    uint32_t m_bitrate = 0;
    uint32_t m_framerate = 0;
};

class CNetMonitor {
public:
    explicit CNetMonitor(const CSharedOptions& options) : m_options(&options) {}
    void inbound(uint32_t bytes) { m_in.append(bytes); }
    void outbound(uint32_t bytes) { m_out.append(bytes); }
    void bandwidth(uint32_t& in, uint32_t& out, uint32_t& est);
    uint32_t getTcpEstBandwidth();
    uint32_t getFps() const { return m_in.framerate(); }
    void reset();

private:
    const CSharedOptions* m_options;
    CBitrate m_in;
    CBitrate m_out;
    int m_socket = -1;
};

// True when a and b differ by less than percent of their sum, times 100.
bool approximate(uint32_t a, uint32_t b, uint32_t percent);

// The TCP socket's estimate of the path's bandwidth in kbit/s; this platform
// offers no such estimate and answers 0.
uint32_t estTcpBandwidth(int socket);

} // namespace NetAutoAdaptor
} // namespace Velkor
