#include "RawFiles.h"

#include "RawH264Stream.h"
#include "RawStreams.h"

namespace Velkor {
namespace StreamParser {

CRawMPEG4File::CRawMPEG4File() : CFileParseBase(new CRawMPEG4Stream(), FrameBytes::InPlace) {}
CRawH264File::CRawH264File() : CFileParseBase(new CRawH264Stream(), FrameBytes::InPlace) {}
CRawH265File::CRawH265File() : CFileParseBase(new CRawH265Stream(), FrameBytes::InPlace) {}
CRawMPEG2File::CRawMPEG2File() : CFileParseBase(new CRawMPEG2Stream(), FrameBytes::InPlace) {}
CRawSvacFile::CRawSvacFile() : CFileParseBase(new CRawSvacStream(), FrameBytes::InPlace) {}

} // namespace StreamParser
} // namespace Velkor
