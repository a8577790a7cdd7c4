// The stand-in device's alarm ports: input and output states and output
// trigger modes that its write requests change and its read requests report,
// its attribute block, and the device-state, record-state and disk answers of
// the work state.
#pragma once

#include <algorithm>
#include <mutex>
#include <string>
#include <vector>

#include "FakeLegacyConfig.h"
#include "ScriptedDevice.h"

namespace devsdktest {

class AlarmPortsScript {
public:
    AlarmPortsScript(ScriptedDevice& device, int inputs, int outputs)
        : m_inputs(static_cast<size_t>(inputs), 0), m_outputs(static_cast<size_t>(outputs), 0),
          m_modes(static_cast<size_t>(outputs), 0)
    {
        device.answerBinary(0x23, [this](const std::string& p) { return ports(p); });
        device.answerBinary(0x1B, [this](const std::string& p) { return setOutputs(p); });
        device.answerBinary(0xA4, [this](const std::string& p) { return systemInfo(p); });
        device.answerBinary(0x82, [this](const std::string& p) { return deviceState(p); });
        device.answerBinary(0xA1, [this](const std::string& p) { return recordState(p); });
    }

    // Reply header byte 9 (status) and byte 10 (the trigger-mode flag) of state reads.
    void setStatus(unsigned char status) { locked([&] { m_status = status; }); }
    void setTriggerFlag(bool on) { locked([&] { m_triggerFlag = on; }); }
    // The device's mode codes (0, 1, 2) of its outputs.
    void setModeCodes(const std::vector<unsigned char>& codes) { locked([&] { m_modes = codes; }); }
    void setOutputStates(const std::vector<unsigned char>& states) { locked([&] { m_outputs = states; }); }
    // The 32-byte attribute block (system information 1) holds the counts given.
    void setAttributeCounts(int inputs, int outputs) { locked([&] { m_attribute = {inputs, outputs}; }); }
    // The answers of the work state: device-state body, channel-state body
    // with its channel count, record states and the disk answer.
    void setWorkState(const std::string& state, const std::string& channels, unsigned char channelCount,
                      const std::string& records, const std::string& disks)
    {
        locked([&] {
            m_state = state;
            m_channels = channels;
            m_channelCount = channelCount;
            m_records = records;
            m_disks = disks;
        });
    }

    std::vector<unsigned char> inputs() const { return copy(m_inputs); }
    std::vector<unsigned char> outputs() const { return copy(m_outputs); }
    std::vector<unsigned char> modeCodes() const { return copy(m_modes); }
    // Write requests as they came (command byte first), and how often the attribute block was asked for.
    std::vector<std::string> writes() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_writes;
    }
    int attributeReads() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_attributeReads;
    }

private:
    template <class F>
    void locked(F f)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        f();
    }
    std::vector<unsigned char> copy(const std::vector<unsigned char>& v) const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return v;
    }

    // Header bytes 12-31: 2 for "unchanged", else the new state of that port.
    static void applySwitches(const std::string& packet, std::vector<unsigned char>& states)
    {
        for (size_t i = 0; i < 20 && i < states.size(); ++i)
            if (static_cast<unsigned char>(packet[12 + i]) != 2) states[i] = static_cast<unsigned char>(packet[12 + i]);
    }

    std::vector<std::string> ports(const std::string& packet)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        const unsigned char kind = static_cast<unsigned char>(packet[8]);
        if (kind == 2) { // input setting
            m_writes.push_back(packet);
            applySwitches(packet, m_inputs);
            return {};
        }
        if (kind == 6) { // trigger modes: SDK modes 0, 1, 2 arrive as codes 2, 0, 1
            m_writes.push_back(packet);
            for (size_t i = 0; i < m_modes.size() && i < 16; ++i) m_modes[i] = static_cast<unsigned char>(packet[12 + i]);
            return {};
        }
        if (kind != 0 && kind != 1 && kind != 5) return {};
        std::string reply = makePacket(0xE3);
        reply[8] = static_cast<char>(kind);
        reply[9] = static_cast<char>(m_status);
        reply[10] = static_cast<char>(m_triggerFlag ? 1 : 0);
        const std::vector<unsigned char>& states = kind == 0 ? m_inputs : kind == 1 ? m_outputs : m_modes;
        for (size_t i = 0; i < 20; ++i)
            reply[12 + i] = static_cast<char>(i < states.size() ? states[i] : (kind == 5 ? 0 : 2));
        return {reply};
    }

    std::vector<std::string> setOutputs(const std::string& packet)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_writes.push_back(packet);
        if (packet.size() > 32) { // "index:state&&..." for devices of more than 20 outputs
            const std::string text = packet.substr(32);
            size_t at = 0;
            while (at < text.size()) {
                const size_t end = std::min(text.find("&&", at), text.size());
                const std::string item = text.substr(at, end - at);
                const size_t colon = item.find(':');
                const size_t index = static_cast<size_t>(std::stoul(item.substr(0, colon)));
                if (index < m_outputs.size()) m_outputs[index] = std::stoi(item.substr(colon + 1)) ? 1 : 0;
                at = end + 2;
            }
        } else if (packet[8] == 0) {
            applySwitches(packet, m_outputs);
        }
        return {};
    }

    std::vector<std::string> systemInfo(const std::string& packet)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        const int type = static_cast<unsigned char>(packet[8]);
        if (type == 1) {
            ++m_attributeReads;
            std::string block(32, '\0');
            block[4] = static_cast<char>(m_attribute.first);
            block[5] = static_cast<char>(m_attribute.second);
            return {cfgtest::systemInfoReply(1, block)};
        }
        if (type == 2) return {cfgtest::systemInfoReply(2, m_disks)};
        return {};
    }

    std::vector<std::string> deviceState(const std::string& packet)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (packet[8] == 0) return {makePacket(0x82, m_state, {{8, 0}})};
        return {makePacket(0x82, m_channels, {{8, 1}, {9, 0xFF}, {20, m_channelCount}, {21, m_channelCount}})};
    }

    std::vector<std::string> recordState(const std::string& packet)
    {
        if (packet[8] != 1) return {}; // heartbeats share the command
        std::lock_guard<std::mutex> lock(m_mutex);
        return {makePacket(0xB1, m_records, {{8, 1}})};
    }

    mutable std::mutex m_mutex;
    std::vector<unsigned char> m_inputs, m_outputs, m_modes;
    std::pair<int, int> m_attribute{0, 0};
    unsigned char m_status = 0;
    bool m_triggerFlag = false;
    std::vector<std::string> m_writes;
    int m_attributeReads = 0;
    std::string m_state, m_channels, m_records, m_disks;
    unsigned char m_channelCount = 0;
};

} // namespace devsdktest
