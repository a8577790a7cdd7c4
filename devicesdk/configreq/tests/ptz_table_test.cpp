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
    const std::string device = R"({"Ptz":{"DecProName":[{"name":"Pelco-D"},{"name":"Velkor"}],"ProName":1,"Address":3,)"
                         R"("MartixID":4,"BaudBase":12,"DataBits":3,"Parity":1,"StopBits":5},"Other":1})";
    EXPECT_EQ(jqTable(serializeText(olderTextRead("Ptz", device, 16))),
              R"({"Address":3,"Attribute":[115200,8,"Odd"],"NumberInMatrixs":4,"ProtocolName":"Velkor"})");
    EXPECT_TRUE(jqTrue(serializeText(olderTextRead("Ptz", device, -1)), ".result == false"));

    const auto merged = olderTextMerged(
        "Ptz", device, R"({"ProtocolName":"pelco-d","Attribute":[19200,7,"Space","1.5"],"NumberInMatrixs":8})", 2048, 16);
    EXPECT_EQ(merged.first, 1);
    EXPECT_TRUE(jqTrue(merged.second, R"(.Ptz | .ProName == 0 and .BaudBase == 6 and .DataBits == 2 and .Parity == 4)"
                                      R"( and .StopBits == 1 and .MartixID == 8 and .Address == 3)"))
        << merged.second;
    EXPECT_TRUE(jqTrue(merged.second, ".Other == 1"));
    const auto refused = olderTextMerged("Ptz", device, R"({"Address":9})", 2048, -1);
    EXPECT_EQ(refused.first, -1);
    EXPECT_EQ(refused.second, device);
}
