#include <gtest/gtest.h>

#include "AdapterTestSupport.h"

namespace {

std::unique_ptr<QXDEV_COMM_CFG_EX> decoders()
{
    auto comm = std::make_unique<QXDEV_COMM_CFG_EX>();
    memset(comm.get(), 0, sizeof *comm);
    comm->dwSize = sizeof *comm;
    comm->dwDecProListNum = 3;
    setText(comm->DecProName[0], "Pelco-D");
    setText(comm->DecProName[1], "Pelco-P");
    setText(comm->DecProName[2], "Velkor");
    setText(comm->DecProName[5], "Hidden");
    return comm;
}

int writePtz(QXDEV_COMM_CFG_EX& comm, int channel, const std::string& table)
{
    PROTOCOL_FIX_INFO info = binaryWrite("Ptz", comm);
    info.nChannelID = channel;
    return deserialize(info, table);
}

PROTOCOL_FIX_INFO f5(const char* text, int channel)
{
    PROTOCOL_FIX_INFO info{};
    info.nType = CReqConfigProtocolFix::kF5;
    info.szCommand = "Ptz";
    info.nChannelID = channel;
    info.lpInBuffer = const_cast<char*>(text);
    info.dwInBufferSize = static_cast<int>(strlen(text) + 1);
    return info;
}

} // namespace

TEST(AdapterPtz, DecoderEntries)
{
    auto comm = decoders();
    QX_DECODER_PROP& decoder = comm->stDecoder[4];
    decoder.byParity = 2;
    decoder.byStopBit = 1;
    EXPECT_EQ(writePtz(*comm, 4, R"({"Address":257,"NumberInMatrixs":9,"Attribute":[14400,8,"odd","2"],)"
                                 R"("ProtocolName":"velkor"})"),
              1);
    EXPECT_EQ(decoder.byAddress, 1);
    EXPECT_EQ(decoder.byMartixID, 9);
    EXPECT_EQ(decoder.byBaudRate, 9);
    EXPECT_EQ(decoder.byDataBit, 3);
    EXPECT_EQ(decoder.byParity, 2); // parity names match with their case
    EXPECT_EQ(decoder.byStopBit, 2);
    EXPECT_EQ(decoder.byProtocol, 2);
    PROTOCOL_FIX_INFO read = binaryRead("Ptz", *comm, 4);
    EXPECT_EQ(jqTable(serializeText(read)),
              R"({"Address":1,"Attribute":[115200,8,"Even","2"],"NumberInMatrixs":9,"ProtocolName":"Velkor"})");

    decoder.byBaudRate = 12;
    decoder.byStopBit = 3;
    EXPECT_TRUE(jqTrue(serializeText(read), ".params.table.Attribute == [115200,8,\"Even\"]"));

    // Only the rate: data bits become 0 - 5, parity and stop bits stay.
    EXPECT_EQ(writePtz(*comm, 4, R"({"Attribute":[9600]})"), 1);
    EXPECT_EQ(decoder.byBaudRate, 5);
    EXPECT_EQ(decoder.byDataBit, 251);
    EXPECT_EQ(decoder.byParity, 2);
    EXPECT_EQ(decoder.byStopBit, 3);

    // Names past the count are not searched; without a count none are.
    EXPECT_EQ(writePtz(*comm, 4, R"({"ProtocolName":"Hidden"})"), 1);
    EXPECT_EQ(decoder.byProtocol, 2);
    comm->dwDecProListNum = 0;
    EXPECT_EQ(writePtz(*comm, 4, R"({"ProtocolName":"Pelco-D"})"), 1);
    EXPECT_EQ(decoder.byProtocol, 2);
    comm->dwDecProListNum = 1000;
    EXPECT_EQ(writePtz(*comm, 4, R"({"ProtocolName":"Hidden"})"), 1);
    EXPECT_EQ(decoder.byProtocol, 5);

    EXPECT_EQ(writePtz(*comm, 16, R"({"Address":1})"), -1);
    EXPECT_EQ(writePtz(*comm, 16, "[1]"), 1);
    EXPECT_TRUE(jqTrue(serializeText(binaryRead("Ptz", *comm, 16)), ".result == false"));
    EXPECT_TRUE(jqTrue(serializeText(binaryRead("Ptz", *comm, -1)), ".result == false"));
}

TEST(AdapterPtz, OlderTextForm)
{
    const char* device = R"({"Ptz":{"DecProName":[{"name":"Pelco-D"},{"name":"Velkor"}],"ProName":1,"Address":3,)"
                         R"("MartixID":4,"BaudBase":12,"DataBits":3,"Parity":1,"StopBits":5},"Other":1})";
    EXPECT_EQ(jqTable(serializeText(f5(device, 16))),
              R"({"Address":3,"Attribute":[115200,8,"Odd"],"NumberInMatrixs":4,"ProtocolName":"Velkor"})");
    EXPECT_TRUE(jqTrue(serializeText(f5(device, -1)), ".result == false"));

    std::vector<char> buffer(2048, '\0');
    memcpy(buffer.data(), device, strlen(device) + 1);
    PROTOCOL_FIX_INFO write{};
    write.nType = CReqConfigProtocolFix::kF5;
    write.szCommand = "Ptz";
    write.nChannelID = 16;
    write.lpOutBuffer = buffer.data();
    write.dwOutBufferSize = static_cast<int>(buffer.size());
    EXPECT_EQ(deserialize(write, R"({"ProtocolName":"pelco-d","Attribute":[19200,7,"Space","1.5"],"NumberInMatrixs":8})"), 1);
    EXPECT_TRUE(jqTrue(buffer.data(), R"(.Ptz | .ProName == 0 and .BaudBase == 6 and .DataBits == 2 and .Parity == 4)"
                                      R"( and .StopBits == 1 and .MartixID == 8 and .Address == 3)"))
        << buffer.data();
    EXPECT_TRUE(jqTrue(buffer.data(), ".Other == 1"));
    const std::string kept = buffer.data();
    write.nChannelID = -1;
    EXPECT_EQ(deserialize(write, R"({"Address":9})"), -1);
    EXPECT_EQ(std::string(buffer.data()), kept);
}
