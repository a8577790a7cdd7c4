#include <cstring>

#include "SFPlatform.h"
#include "play/PlayRecords.h"

namespace qxplay {

void ConvertToSFFrameInfo(SP_FRAME_INFO* src, SP_FRAME_INFO_EX* ext, __SF_FRAME_INFO* dst)
{
    if (src == nullptr || dst == nullptr) return;
    dst->nStructSize = SF_FRAME_INFO_SIZE;
    dst->nFrameID = src->frameSeq;
    dst->nRefFrameID = src->referenceSeq;
    dst->nTimeStamp = static_cast<uint32_t>(src->timeStamp);
    dst->pHeader = src->frameData;
    dst->nLength = src->frameDataLen;
    dst->pContent = src->frameBody;
    dst->nFrameBodyLength = src->frameBodyLen;
    dst->nStreamType = static_cast<uint8_t>(src->streamType);
    dst->nFrameType = static_cast<uint8_t>(src->frameType);
    dst->nFrameSubType = static_cast<uint8_t>(src->frameSubType);
    dst->nEncodeType = static_cast<uint8_t>(src->encodeType);
    dst->nWidth = static_cast<uint16_t>(src->width);
    dst->nHeight = static_cast<uint16_t>(src->height);
    dst->nFrameRate = static_cast<uint8_t>(src->frameRate);
    dst->nDeinterlace = static_cast<uint8_t>(src->deinterlace);
    dst->nBitsPerSample = static_cast<uint8_t>(src->bitsPerSample);
    dst->nSamplesPerSec = src->samplesPerSec;
    const bool audio = src->frameType == SF_FRAME_TYPE_AUDIO;
    if (audio && src->channels == 0) src->channels = 1;
    dst->nChannels = static_cast<uint8_t>(src->channels);
    dst->nYear = static_cast<uint16_t>(src->frameTime.year);
    dst->nMonth = static_cast<uint8_t>(src->frameTime.month);
    dst->nDay = static_cast<uint8_t>(src->frameTime.day);
    dst->nHour = static_cast<uint8_t>(src->frameTime.hour);
    dst->nMinute = static_cast<uint8_t>(src->frameTime.minute);
    dst->nSecond = static_cast<uint8_t>(src->frameTime.second);
    dst->nMilliSecond = static_cast<uint16_t>(src->frameTime.millisecond);
    dst->bFogThrough = static_cast<uint8_t>(src->fogPresent);
    dst->nFogThroughMode = static_cast<uint8_t>(src->fogThMode);
    dst->nFogThroughIntensity = static_cast<uint8_t>(src->fogThIntensity);
    dst->nFogAirLightMode = static_cast<uint8_t>(src->fogAirLightMode);
    dst->nFogAirLightIntensity = static_cast<uint8_t>(src->fogAirLightIntensity);
    dst->nFrameValid = static_cast<int32_t>(src->frameStatus);
    dst->nSvcAllLevels = src->svcAllLevels;
    dst->nSvcLevelOrder = src->svcLevelOrder;
    if (audio && src->totalChannels == 0) src->totalChannels = 1;
    dst->nMultiAudioTotalChannels = src->totalChannels;
    dst->nMultiAudioCurChannel = src->curChannel;
    dst->nEncryptType = static_cast<uint8_t>(src->encryptType);
    dst->nEncryptLen = src->encryptLen;
    dst->nEncryptOffset = src->encryptOffset;
    dst->nCustomChangeType = src->customChangeType;
    dst->nCustomChangeLen = src->customChangeLen;
    dst->nCustomChangeValue = src->customChangeValue;
    // The parser's data check cannot pass on enciphered bytes.
    if (dst->nEncryptType != 0 && dst->nFrameValid == 4) dst->nFrameValid = 0;
    // A frame a lost packet cut is still decoded and recorded: a decoder hides
    // the gap better than a dropped frame would, which would break every later
    // picture of its group. The parser has told the loss.
    if (dst->nFrameValid == SP_FRAME_STATUS_PACKET_LOST) dst->nFrameValid = 0;
    dst->fFrameRate = src->rateValue != 0 && src->rateDenominator != 0
                          ? static_cast<float>(src->rateValue * 1.0 / src->rateDenominator)
                          : 0.0f;
    dst->nMSlice = src->sliceRows;
    dst->nNSlice = src->sliceColumns;
    dst->nSliceInfoOffset = src->blockTableOffset;
    dst->nSliceInfoLength = src->blockTableLen;
    dst->nFishEyeGain = src->fisheyeGain;
    dst->nFishEyeDenoiseLevel = src->fisheyeDenoiseLevel;
    dst->nFishInstallStyle = src->fisheyeInstallStyle;
    dst->nFishEyeCorrectMode = src->fisheyeCorrectMode;
    dst->nFishEyeCircleX = src->fisheyeCircleX;
    dst->nFishEyeCircleY = src->fisheyeCircleY;
    dst->nFishEyeRadius = src->fisheyeRadius;
    if (src->ratioWidth == 0 || src->ratioHeight == 0) {
        dst->nRatioWidth = dst->nWidth;
        dst->nRatioHeight = dst->nHeight;
    } else {
        dst->nRatioWidth = src->ratioWidth;
        dst->nRatioHeight = src->ratioHeight;
    }
    if (src->signData != nullptr && src->signLen >= 1 && src->signLen <= 256) {
        std::memcpy(dst->byDigitalSignature, src->signData, src->signLen);
        dst->nDigitalSignatureLen = src->signLen;
        dst->nDigitalSignatureSampleLen = src->signSampleLen;
    }
    dst->nRotationAngle = src->rotationAngle;
    if (src->b0Data != nullptr && src->b0DataLen >= 1 && src->b0DataLen <= 32) {
        std::memcpy(dst->bySvacKey, src->b0Data, src->b0DataLen);
        dst->nSvacKeyLen = src->b0DataLen;
        dst->nSvacKeyParam = src->b0Value;
    }
    dst->nBitsPerSec = static_cast<int32_t>(src->bitsPerSec);
    dst->nParserValue = src->externalValue ? *src->externalValue : 0;
    dst->nParserFlag = src->externalByte;
    dst->nOSDInfoLen = src->b1DataLen;
    dst->pOSDInfo = src->b1Data;
    dst->nKeyCheckCRC = src->keyCheck;
    dst->byKeyCheckSalt[0] = src->keyCheckByte1;
    dst->byKeyCheckSalt[1] = src->keyCheckByte2;
    dst->nSensorCols = src->b4SecondCount;
    dst->nSensorRows = src->b4FirstCount;
    dst->nSensorInfoOffset = static_cast<uint8_t>(src->b4TableOffset);
    dst->nSensorInfoLength = static_cast<uint8_t>(src->b4TableLen);
    dst->byParserTail[0] = src->prefixByte1;
    dst->byParserTail[1] = src->prefixByte2;
    dst->byParserTail[2] = src->prefixByte3;
    if (ext != nullptr) {
        dst->nExtValue1 = static_cast<uint16_t>(ext->infoWord1);
        dst->nExtValue2 = static_cast<uint16_t>(ext->infoWord2);
        dst->nExtByte1 = ext->infoByte1;
        dst->nExtByte2 = ext->infoByte2;
    }
}

uint32_t FrameDateSeconds(const __SF_FRAME_INFO& f)
{
    if (f.nYear == 0 || f.nMonth == 0 || f.nDay == 0) return 0;
    return CDateTime::MakeTime(f.nYear, f.nMonth, f.nDay, f.nHour, f.nMinute, f.nSecond);
}

}  // namespace qxplay
