// The serial ports: the PTZ decoder ports with their protocol names and the
// RS-232 ports with their function names, each part as far as the user's
// rights and the device family allow; and one PTZ protocol's attributes.
#include <algorithm>
#include <array>
#include <cstring>
#include <vector>

#include "BlockReads.h"
#include "ConfigLogCodes.h"
#include "SerialBlocks.h"
#include "WorkArea.h"
#include "WritePause.h"
#include "config/DevConfig.h"
#include "config/LegacyConfigBlocks.h"
#include "config/LegacySystemStructures.h"
#include "manager/Manager.h"
#include "qxdvr/dvrinterface.h"

namespace {

const int kDecoderType = 5, kCommType = 1, kExtraCommType = 152;
const int kProtocolList = 2000, kFunctionList = 640;
const int kDecoderRight = 57, kCommRight = 53;
const int kSerialPortsAttribute = 10;
const int kMaxPorts = 16;

struct SerialRights {
    explicit SerialRights(afk_device_s* device)
    {
        std::array<unsigned char, 80> rights{};
        device->get_info(device, 20, rights.data());
        const int type = device->type(device);
        decoders = type != 26 && type != 51 && rights[kDecoderRight] == 1;
        comm = rights[kCommRight] == 1;
    }
    bool decoders = false;
    bool comm = false;
};

// The function list's query result; its mask when `whole` says the list had a usable length.
int functionMask(CDevConfig& config, afk_device_s* device, std::vector<char>& buffer, uint32_t& mask, bool& whole,
                 int waitTime)
{
    std::fill(buffer.begin(), buffer.end(), 0);
    int returned = 0;
    const int result = config.QueryComProtocol(device, 1, buffer.data(), kFunctionList, &returned, waitTime);
    whole = result >= 0 && cfgserial::FunctionListLength(returned);
    if (whole) memcpy(&mask, buffer.data(), sizeof mask);
    return result;
}

// The function mask and the block of ports 2 onwards into `buffer`; `whole`
// false when either came back of another length.
int readFurtherPorts(CDevConfig& config, afk_device_s* device, int ports, std::vector<char>& buffer, uint32_t& mask,
                     bool& whole, int waitTime)
{
    int result = functionMask(config, device, buffer, mask, whole, waitTime);
    if (result < 0 || !whole) return result;
    const int length = (ports - 1) * cfgserial::kCommEntry;
    int returned = 0;
    result = config.QueryConfig(device, kExtraCommType, 0, buffer.data(), length, &returned, waitTime);
    whole = result >= 0 && returned == length;
    return result;
}

unsigned char* portEntry(std::vector<char>& buffer, int port)
{
    return reinterpret_cast<unsigned char*>(&buffer[static_cast<size_t>(port - 1) * cfgserial::kCommEntry]);
}

} // namespace

int CDevConfig::GetDevConfig_ComCfg(afk_device_s* device, QXDEV_COMM_CFG& config, int waitTime)
{
    if (!device) return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    memset(reinterpret_cast<unsigned char*>(&config) + 4, 0, sizeof config - 4);
    config.dwSize = sizeof config;
    const SerialRights rights(device);
    int returned = 0;
    if (rights.decoders) {
        std::vector<char> list(kProtocolList, 0);
        const int result = QueryComProtocol(device, 0, list.data(), kProtocolList, &returned, waitTime);
        if (result < 0) return result;
        if (const int bad = cfgserial::ReadProtocolNames(list.data(), returned, config)) return bad;
    }
    uint32_t mask = 0;
    if (rights.comm) {
        std::vector<char> list(kFunctionList, 0);
        const int result = QueryComProtocol(device, 1, list.data(), kFunctionList, &returned, waitTime);
        if (result < 0) return result;
        if (const int bad = cfgserial::ReadFunctionNames(list.data(), returned, mask, config.s232FuncName,
                                                         config.dw232FuncNameNum))
            return bad;
    }
    if (rights.decoders) {
        unsigned char block[cfgserial::kDecoderBlock] = {};
        const int result = cfgblock::ReadExact(*this, device, kDecoderType, 0, reinterpret_cast<char*>(block),
                                               sizeof block, waitTime);
        if (result < 0) return result;
        cfgserial::ReadDecoders(block, config.stDecoder);
    }
    if (!rights.comm) return 0;
    unsigned char entry[cfgserial::kCommEntry] = {};
    const int result =
        cfgblock::ReadExact(*this, device, kCommType, 0, reinterpret_cast<char*>(entry), sizeof entry, waitTime);
    if (result < 0) return result;
    cfgserial::ReadComm(entry, mask, config.st232);
    return 0;
}

// Each part is read, changed and written back, so that the bytes the
// records do not model keep the device's values.
int CDevConfig::SetDevConfig_ComCfg(afk_device_s* device, const QXDEV_COMM_CFG* config, int waitTime)
{
    if (!device || m_pManager->IsDeviceValid(device, 0) < 0 || !config)
        return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    const SerialRights rights(device);
    std::vector<char> buffer;
    if (!cfgwork::Allocate(buffer, kFunctionList)) return static_cast<int>(CLIENT_ERR_NO_MEMORY);
    int failures = 0;
    int returned = 0;
    if (rights.decoders) {
        if (QueryConfig(device, kDecoderType, 0, buffer.data(), cfgserial::kDecoderBlock, &returned, waitTime) < 0 ||
            returned != cfgserial::kDecoderBlock) {
            failures = 1;
        } else {
            cfgserial::WriteDecoders(config->stDecoder, reinterpret_cast<unsigned char*>(buffer.data()));
            if (SetupConfig(device, kDecoderType, 0, buffer.data(), cfgserial::kDecoderBlock) < 0) {
                failures = 1;
            } else {
                cfgpause::Pause(cfgpause::kBlockMs);
                failures = 0;
            }
        }
    }
    if (rights.comm) {
        uint32_t mask = 0;
        char entry[cfgserial::kCommEntry] = {};
        bool whole = false;
        if (functionMask(*this, device, buffer, mask, whole, waitTime) < 0 || !whole ||
            QueryConfig(device, kCommType, 0, entry, sizeof entry, &returned, waitTime) < 0 ||
            returned != cfgserial::kCommEntry) {
            ++failures;
        } else {
            cfgserial::WriteComm(config->st232, mask, reinterpret_cast<unsigned char*>(entry));
            if (SetupConfig(device, kCommType, 0, entry, sizeof entry) < 0) ++failures;
            else cfgpause::Pause(cfgpause::kBlockMs);
        }
    }
    return failures > 0 ? static_cast<int>(CLIENT_ERR_SERIAL_CONFIG_PART_FAILED) : 0;
}

int CDevConfig::serialPorts(afk_device_s* device, int& ports, int waitTime)
{
    QXDEV_SYSTEM_ATTR_CFG attributes{};
    const int result = GetDevConfig_DevCfg(device, attributes, waitTime);
    QX_SYSTEM_ATTR_REPORT report;
    memcpy(&report, &attributes, sizeof report);
    ports = std::min<int>(report.byAttributes[kSerialPortsAttribute], kMaxPorts);
    return result;
}

int CDevConfig::GetDevConfig_ComCfg_EX(afk_device_s* device, QXDEV_COMM_CFG_EX& config, int waitTime)
{
    QXDEV_COMM_CFG basic{};
    int result = GetDevConfig_ComCfg(device, basic, waitTime);
    memset(reinterpret_cast<unsigned char*>(&config) + 4, 0, sizeof config - 4);
    config.dwSize = sizeof config;
    if (result < 0) return result;
    const int protocols = std::min<int>(basic.dwDecProListNum, QX_DECODER_PROTOCOLS);
    config.dwDecProListNum = protocols;
    memcpy(config.DecProName, basic.DecProName, static_cast<size_t>(protocols) * 16);
    const int functions = std::min<int>(basic.dw232FuncNameNum, QX_COMM_FUNCTIONS);
    config.dwProtocolNum = functions;
    memcpy(config.szProtocolName, basic.s232FuncName, static_cast<size_t>(functions) * 16);
    memcpy(config.stDecoder, basic.stDecoder, sizeof config.stDecoder);
    config.stComms[0] = basic.st232;

    int ports = 0;
    if ((result = serialPorts(device, ports, waitTime)) < 0) return result;
    config.dwCommNum = static_cast<uint32_t>(ports);
    if (ports < 2) return result;
    std::vector<char> buffer;
    if (!cfgwork::Allocate(buffer, kFunctionList)) return static_cast<int>(CLIENT_ERR_RECORD_CONFIG_UNWRITTEN);
    uint32_t mask = 0;
    bool whole = false;
    // A list or block of unexpected length ends the read with the ports read so far.
    if ((result = readFurtherPorts(*this, device, ports, buffer, mask, whole, waitTime)) < 0 || !whole) return result;
    for (int port = 1; port < ports; ++port) cfgserial::ReadComm(portEntry(buffer, port), mask, config.stComms[port]);
    return result;
}

int CDevConfig::SetDevConfig_ComCfg_EX(afk_device_s* device, const QXDEV_COMM_CFG_EX* config, int waitTime)
{
    if (!config) return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    QXDEV_COMM_CFG basic{};
    basic.dwSize = sizeof basic;
    basic.dwDecProListNum = static_cast<uint32_t>(std::min<int>(std::max(config->dwDecProListNum, 0), QX_DECODER_PROTOCOLS));
    memcpy(basic.DecProName, config->DecProName, sizeof basic.DecProName);
    basic.dw232FuncNameNum = static_cast<uint32_t>(std::min<int>(std::max(config->dwProtocolNum, 0), QX_COMM_FUNCTIONS));
    memcpy(basic.stDecoder, config->stDecoder, sizeof basic.stDecoder);
    basic.st232 = config->stComms[0];
    int result = SetDevConfig_ComCfg(device, &basic, waitTime);
    if (result < 0) return result;
    int ports = 0;
    if ((result = serialPorts(device, ports, waitTime)) < 0 || ports < 2) return result;
    std::vector<char> buffer;
    if (!cfgwork::Allocate(buffer, kFunctionList)) return static_cast<int>(CLIENT_ERR_NO_MEMORY);
    uint32_t mask = 0;
    bool whole = false;
    if ((result = readFurtherPorts(*this, device, ports, buffer, mask, whole, waitTime)) < 0 || !whole) return result;
    for (int port = 1; port < ports; ++port) cfgserial::WriteComm(config->stComms[port], mask, portEntry(buffer, port));
    return SetupConfig(device, kExtraCommType, 0, buffer.data(), (ports - 1) * cfgserial::kCommEntry);
}

int CDevConfig::GetDevConfig_PtzCfg(afk_device_s* device, PTZ_OPT_ATTR* attributes, int protocol, int waitTime)
{
    if (!device) return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    if (!attributes) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    memset(attributes, 0, sizeof *attributes);
    int returned = 0;
    const int result = QueryComProtocol(device, 2, reinterpret_cast<char*>(attributes), sizeof *attributes, &returned,
                                        waitTime, protocol);
    return result < 0 || returned <= 0 ? static_cast<int>(CLIENT_ERR_BAD_REPLY) : 0;
}
