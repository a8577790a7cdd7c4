#pragma once
// File readers of bare elementary streams: the file is fed through the
// raw stream parser of its coding; frames read back are the file's bytes
// as they are.

#include "FileParseBase.h"

namespace Velkor {
namespace StreamParser {

class CRawMPEG4File : public CFileParseBase {
public:
    CRawMPEG4File();
};

class CRawH264File : public CFileParseBase {
public:
    CRawH264File();
};

class CRawH265File : public CFileParseBase {
public:
    CRawH265File();
};

class CRawMPEG2File : public CFileParseBase {
public:
    CRawMPEG2File();
};

class CRawSvacFile : public CFileParseBase {
public:
    CRawSvacFile();
};

} // namespace StreamParser
} // namespace Velkor
