#include "ReqResTableBinding.h"

#include "display/DecoderDisplay.h"
#include "display/TestOsdSerializers.h"
#include "rpc/ReqRes.h"
#include "rpc/ReqresHandlers.h"
#include "status/SnifferRequests.h"
#include "storage/DeliverySerializers.h"

// What the device answers to these carries nothing the caller reads.
template <>
struct reqres_reply<tagNET_OUT_REBOOT_NET_DECODING_DEV> {
    static constexpr ReplyKind kind = ReplyKind::None;
};
template <>
struct reqres_reply<tagNET_OUT_MANUAL_UPLOAD_PICTURE> {
    static constexpr ReplyKind kind = ReplyKind::None;
};
template <>
struct reqres_reply<tagNET_OUT_SET_MEDIAKIND> {
    static constexpr ReplyKind kind = ReplyKind::None;
};

namespace apimodules {

namespace {

// The sizes the request's own copies carry.
static_assert(sizeof(tagNET_IN_AUDIO_MATRIX_SILENCE) == 24 && sizeof(tagNET_OUT_AUDIO_MATRIX_SILENCE) == 4, "");
static_assert(sizeof(tagNET_IN_MANUAL_UPLOAD_PICTURE) == 72 && sizeof(tagNET_OUT_MANUAL_UPLOAD_PICTURE) == 4, "");
static_assert(sizeof(tagNET_IN_REBOOT_NET_DECODING_DEV) == 72 && sizeof(tagNET_OUT_REBOOT_NET_DECODING_DEV) == 4, "");
static_assert(sizeof(tagNET_CTRL_SET_MEDIAKIND) == 1036 && sizeof(tagNET_OUT_SET_MEDIAKIND) == 4, "");
static_assert(sizeof(tagNET_IN_TESTOSD_ADD_TEXT) == 16 && sizeof(tagNET_OUT_TESTOSD_ADD_TEXT) == 24, "");
static_assert(sizeof(tagNET_IN_TESTOSD_GET_TEXT) == 16 && sizeof(tagNET_OUT_TESTOSD_GET_TEXT) == 16, "");
static_assert(sizeof(tagNET_IN_TESTOSD_MODIFY_TEXT) == 24 && sizeof(tagNET_OUT_TESTOSD_MODIFY_TEXT) == 16, "");
static_assert(sizeof(tagNET_IN_TESTOSD_DELETE_TEXT) == 16 && sizeof(tagNET_OUT_TESTOSD_DELETE_TEXT) == 16, "");
static_assert(sizeof(tagNET_IN_TESTOSD_ADD_PIC) == 24 && sizeof(tagNET_OUT_TESTOSD_ADD_PIC) == 16, "");
static_assert(sizeof(tagNET_IN_TESTOSD_GET_PIC) == 8 && sizeof(tagNET_OUT_TESTOSD_GET_PIC) == 24, "");
static_assert(sizeof(tagNET_IN_TESTOSD_DELETE_PIC) == 16 && sizeof(tagNET_OUT_TESTOSD_DELETE_PIC) == 16, "");

template <class Enum, int Code, class In, class Out>
void plainRow()
{
    RegisterReqResHandler<Enum, Code>(&Request_response<In, Out>::imp);
}
// A control row refuses an input too short for what it sends.
template <int Code, class In, class Out>
void controlRow()
{
    RegisterReqResHandler<_CtrlType, Code>(&whole_input<Request_response<In, Out>, In, Out>::imp);
}

} // namespace

void BindReqResTableRows()
{
    controlRow<0x1000c, tagNET_IN_AUDIO_MATRIX_SILENCE, tagNET_OUT_AUDIO_MATRIX_SILENCE>();
    controlRow<0x1000d, tagNET_IN_MANUAL_UPLOAD_PICTURE, tagNET_OUT_MANUAL_UPLOAD_PICTURE>();
    controlRow<0x1000e, tagNET_IN_REBOOT_NET_DECODING_DEV, tagNET_OUT_REBOOT_NET_DECODING_DEV>();
    controlRow<0x10010, tagNET_CTRL_SET_MEDIAKIND, tagNET_OUT_SET_MEDIAKIND>();
    using Osd = tagEM_TESTOSD_OPERATE_TYPE;
    plainRow<Osd, 0, tagNET_IN_TESTOSD_ADD_TEXT, tagNET_OUT_TESTOSD_ADD_TEXT>();
    plainRow<Osd, 1, tagNET_IN_TESTOSD_GET_TEXT, tagNET_OUT_TESTOSD_GET_TEXT>();
    plainRow<Osd, 2, tagNET_IN_TESTOSD_MODIFY_TEXT, tagNET_OUT_TESTOSD_MODIFY_TEXT>();
    plainRow<Osd, 3, tagNET_IN_TESTOSD_DELETE_TEXT, tagNET_OUT_TESTOSD_DELETE_TEXT>();
    plainRow<Osd, 4, tagNET_IN_TESTOSD_ADD_PIC, tagNET_OUT_TESTOSD_ADD_PIC>();
    plainRow<Osd, 5, tagNET_IN_TESTOSD_GET_PIC, tagNET_OUT_TESTOSD_GET_PIC>();
    plainRow<Osd, 6, tagNET_IN_TESTOSD_DELETE_PIC, tagNET_OUT_TESTOSD_DELETE_PIC>();
}

} // namespace apimodules
