/*
 * Pairs each raw elementary stream file class with a new stream parser for its coding, passed to
 * CFileParseBase; the classes add nothing beyond that choice.
 */
#include "RawFiles.h"

#include "RawH264Stream.h"
#include "RawStreams.h"

namespace Velkor {
namespace StreamParser {

CRawMPEG4File::CRawMPEG4File() : CFileParseBase(new CRawMPEG4Stream()) {}
CRawH264File::CRawH264File() : CFileParseBase(new CRawH264Stream()) {}
CRawH265File::CRawH265File() : CFileParseBase(new CRawH265Stream()) {}
CRawMPEG2File::CRawMPEG2File() : CFileParseBase(new CRawMPEG2Stream()) {}
CRawSvacFile::CRawSvacFile() : CFileParseBase(new CRawSvacStream()) {}

} // namespace StreamParser
} // namespace Velkor
