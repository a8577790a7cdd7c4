// The device's "fileStream" requests: the stream object made for a record
// file, its frame information, its tags, and motion matching.
#pragma once

#include <cstdint>
#include <vector>

#include "manager/Ipdu.h"
#include "media/record/FileStream.h"

// The record file as the device's condition object.
void SerializeCondition(DuzADE::Json::Value& condition, const NET_RECORDFILE_INFO& file);

// "fileStream.factory.create" for a frame-information find; the object is
// the request's object id afterwards.
class CReqFileStreamFactory : public IREQ {
public:
    explicit CReqFileStreamFactory(const __NET_IN_FIND_FRAMEINFO_PRAM& in)
        : IREQ("fileStream.factory.create"), m_in(in) {}

protected:
    bool OnSerialize(DuzADE::Json::Value& root) override;
    bool OnDeserialize(const DuzADE::Json::Value& root) override;

private:
    __NET_IN_FIND_FRAMEINFO_PRAM m_in;
};

// One frame record as read, with its motion record when the reply had one.
struct FileStreamFrame {
    __NET_FILE_FRAME_INFO frame;
    bool hasMotion;
    __NET_MOTION_FRAME_INFO motion;
};

class CReqFileStreamGetFrameInfo : public IREQ {
public:
    CReqFileStreamGetFrameInfo(uint32_t mask, int count)
        : IREQ("fileStream.getFrameInfo"), m_nMask(mask), m_nCount(count) {}
    const std::vector<FileStreamFrame>& Frames() const { return m_frames; }

protected:
    bool OnSerialize(DuzADE::Json::Value& root) override;
    bool OnDeserialize(const DuzADE::Json::Value& root) override;

private:
    uint32_t m_nMask;
    int m_nCount;
    std::vector<FileStreamFrame> m_frames;
};

class CReqFileStreamDestroy : public IREQ {
public:
    CReqFileStreamDestroy() : IREQ("fileStream.destroy") {}
};

// Set and clear write the same "tags" array.
class CReqFileStreamSetTags : public IREQ {
public:
    explicit CReqFileStreamSetTags(const tagNET_IN_FILE_STREAM_TAGS_INFO& in, const char* method = "fileStream.setTags")
        : IREQ(method), m_in(in) {}

protected:
    bool OnSerialize(DuzADE::Json::Value& root) override;

private:
    tagNET_IN_FILE_STREAM_TAGS_INFO m_in;
};

class CReqFileStreamClearTags : public CReqFileStreamSetTags {
public:
    explicit CReqFileStreamClearTags(const tagNET_IN_FILE_STREAM_TAGS_INFO& in)
        : CReqFileStreamSetTags(in, "fileStream.clearTags") {}
};

// Get and filter read the same "tags" into the caller's records.
class CReqFileStreamGetTags : public IREQ {
public:
    explicit CReqFileStreamGetTags(tagNET_OUT_FILE_STREAM_GET_TAGS_INFO& out, const char* method = "fileStream.getTags")
        : IREQ(method), m_out(out) {}

protected:
    bool OnDeserialize(const DuzADE::Json::Value& root) override;

private:
    tagNET_OUT_FILE_STREAM_GET_TAGS_INFO& m_out;
};

class CReqFileStreamFilterTags : public CReqFileStreamGetTags {
public:
    CReqFileStreamFilterTags(const tagNET_IN_FILE_STREAM_FILTER_TAGS_INFO& in, tagNET_OUT_FILE_STREAM_GET_TAGS_INFO& out)
        : CReqFileStreamGetTags(out, "fileStream.filterTags"), m_in(in) {}

protected:
    bool OnSerialize(DuzADE::Json::Value& root) override;

private:
    tagNET_IN_FILE_STREAM_FILTER_TAGS_INFO m_in;
};

class CReqFileStreamMotionMatchInstance : public IREQ {
public:
    explicit CReqFileStreamMotionMatchInstance(const tagNET_IN_MOTIONMATCH_PARAM& in)
        : IREQ("fileStream.factory.create"), m_in(in) {}

protected:
    bool OnSerialize(DuzADE::Json::Value& root) override;
    bool OnDeserialize(const DuzADE::Json::Value& root) override;

private:
    tagNET_IN_MOTIONMATCH_PARAM m_in;
};

class CReqFileStreamMotionMatch : public IREQ {
public:
    CReqFileStreamMotionMatch(const tagNET_IN_MOTIONMATCH_PARAM& in, tagNET_OUT_MOTIONMATCH_PARAM& out)
        : IREQ("fileStream.motionMatch"), m_in(in), m_out(out) {}

protected:
    bool OnSerialize(DuzADE::Json::Value& root) override;
    bool OnDeserialize(const DuzADE::Json::Value& root) override;

private:
    tagNET_IN_MOTIONMATCH_PARAM m_in;
    tagNET_OUT_MOTIONMATCH_PARAM& m_out;
};

class CReqFileStreamMotionMatchDestroy : public IREQ {
public:
    CReqFileStreamMotionMatchDestroy() : IREQ("fileStream.destroy") {}
};
