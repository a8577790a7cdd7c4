// The channel parameters of a picture-record channel: the record is the
// callback's user value and takes the channel's buffer, length, attach
// result and wake.
#pragma once

#include "intelligent/PictureSubscription.h"
#include "qxdvr/dvrdevice/dvrjsonchannel.h"

inline afk_json_channel_param PictureChannelParam(CLoadPictureInfo& record, afk_json_callback callback, int kind,
                                                  int sequence, char* text, int length)
{
    afk_json_channel_param param{};
    param.fnCallback = callback;
    param.pUser = &record;
    param.nSequence = sequence;
    param.pJson = text;
    param.nJsonLength = length;
    param.nKind = kind;
    param.pReplyBuffer = record.receiveBuffer;
    param.nReplyBufferSize = record.receiveBufferSize;
    param.pReplyLength = &record.receivedLength;
    param.pError = &record.attachResult;
    param.pWait = &record.wake;
    return param;
}
