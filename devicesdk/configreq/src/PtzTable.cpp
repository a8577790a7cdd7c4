// "Ptz": the PTZ decoder of one channel, from the decoder part of the serial
// port record (the channel chosen by the request) or the older text's "Ptz"
// object with its protocol list.
#include "SerialLine.h"
#include "TableConverters.h"
#include "config/LegacySystemStructures.h"

namespace fix {

namespace {

const int kNoChannel = -1;

bool decoderChannel(int channel)
{
    return channel >= 0 && channel < QX_DECODERS;
}

// Protocol names the record holds: no more than its slots, whatever its count says.
int protocolCount(const QXDEV_COMM_CFG_EX& comm)
{
    const int count = comm.dwDecProListNum;
    return count < 0 ? 0 : count < QX_DECODER_PROTOCOLS ? count : QX_DECODER_PROTOCOLS;
}

int packPtzF5(const Context& context, Json& table)
{
    const PROTOCOL_FIX_INFO& info = context.info;
    Json root;
    if (!readF5(info.lpInBuffer, info.dwInBufferSize, root) || info.nChannelID == kNoChannel) return kRefused;
    const Json& ptz = root["Ptz"];
    const Json& names = ptz["DecProName"];
    if (names.isArray() && Present(ptz, "ProName"))
        table["ProtocolName"] = names[CheckedJson::IntOr(ptz["ProName"])]["name"];
    if (Present(ptz, "Address")) table["Address"] = ptz["Address"];
    if (Present(ptz, "MartixID")) table["NumberInMatrixs"] = ptz["MartixID"];
    Json& attribute = table["Attribute"];
    if (Present(ptz, "BaudBase")) attribute.subscript(0) = baudRate(CheckedJson::IntOr(ptz["BaudBase"]));
    if (Present(ptz, "DataBits")) attribute.subscript(1) = CheckedJson::IntOr(ptz["DataBits"]) + 5;
    if (Present(ptz, "StopBits"))
        if (const char* stop = stopBitsText(CheckedJson::IntOr(ptz["StopBits"]))) attribute.subscript(3) = stop;
    if (Present(ptz, "Parity")) attribute.subscript(2) = parityName(CheckedJson::IntOr(ptz["Parity"]));
    if (attribute.isNull()) table.removeMember("Attribute");
    return kDone;
}

int parsePtzF5(const Context& context, const Json& table)
{
    const PROTOCOL_FIX_INFO& info = context.info;
    Json root;
    if (!readF5(info.lpOutBuffer, info.dwOutBufferSize, root)) return kRefused;
    if (table.isObject()) {
        if (info.nChannelID == kNoChannel) return kRefused;
        Json& ptz = root["Ptz"];
        if (Present(table, "Address")) ptz["Address"] = table["Address"];
        if (Present(table, "NumberInMatrixs")) ptz["MartixID"] = table["NumberInMatrixs"];
        const Json& attribute = table["Attribute"];
        if (!attribute.isNull()) {
            ptz["BaudBase"] = baudCode(CheckedJson::IntOr(attribute.subscript(0)));
            ptz["DataBits"] = CheckedJson::IntOr(attribute.subscript(1)) - 5;
            const int parity = parityCode(text(attribute.subscript(2)));
            if (parity >= 0) ptz["Parity"] = parity;
            const int stop = stopBitsCode(text(attribute.subscript(3)));
            if (stop >= 0) ptz["StopBits"] = stop;
        }
        const Json& names = ptz["DecProName"];
        if (Present(table, "ProtocolName") && names.isArray()) {
            const std::string wanted = text(table["ProtocolName"]);
            for (::Json::ArrayIndex i = 0; i < names.size(); ++i)
                if (sameText(wanted, text(names[i]["name"]).c_str())) {
                    ptz["ProName"] = i;
                    break;
                }
        }
    }
    return writeF5(info, root);
}

} // namespace

int Packet_Ptz(const Context& context, Json& table)
{
    if (context.info.nType == CReqConfigProtocolFix::kF5) return packPtzF5(context, table);
    const QXDEV_COMM_CFG_EX* comm = context.source<QXDEV_COMM_CFG_EX>();
    if (!comm || !decoderChannel(context.info.nChannelID)) return kRefused;
    const QX_DECODER_PROP& decoder = comm->stDecoder[context.info.nChannelID];
    table["Address"] = decoder.byAddress;
    table["NumberInMatrixs"] = decoder.byMartixID;
    packAttribute(table["Attribute"], decoder);
    // A slot past the record's names names no protocol.
    if (decoder.byProtocol < QX_DECODER_PROTOCOLS) putText(table["ProtocolName"], comm->DecProName[decoder.byProtocol]);
    else table["ProtocolName"] = "";
    return kDone;
}

int Parse_Ptz(const Context& context, const Json& table)
{
    if (context.info.nType == CReqConfigProtocolFix::kF5) return parsePtzF5(context, table);
    QXDEV_COMM_CFG_EX* comm = context.target<QXDEV_COMM_CFG_EX>();
    if (!comm) return kRefused;
    if (!table.isObject()) return kDone;
    if (!decoderChannel(context.info.nChannelID)) return kRefused;
    QX_DECODER_PROP& decoder = comm->stDecoder[context.info.nChannelID];
    if (Present(table, "Address")) decoder.byAddress = static_cast<uint8_t>(CheckedJson::IntOr(table["Address"]));
    if (Present(table, "NumberInMatrixs"))
        decoder.byMartixID = static_cast<uint8_t>(CheckedJson::IntOr(table["NumberInMatrixs"]));
    const Json& attribute = table["Attribute"];
    if (!attribute.isNull()) parseAttribute(attribute, decoder);
    if (Present(table, "ProtocolName")) {
        const int slot = protocolSlot(comm->DecProName, protocolCount(*comm), text(table["ProtocolName"]));
        if (slot >= 0) decoder.byProtocol = static_cast<uint8_t>(slot);
    }
    return kDone;
}

} // namespace fix
