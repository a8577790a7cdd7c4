#include "record/PreRecord.h"

#include <cstdio>
#include <vector>

namespace qxplay {

namespace {
const unsigned kCopyPiece = 16384;
}  // namespace

CPreRecord::CPreRecord(unsigned int port) : m_nPort(port) {}

CPreRecord::~CPreRecord() { Close(); }

int CPreRecord::SetPreRecordTime(unsigned int seconds, const char* directory)
{
    if (directory == nullptr) return 0;
    const unsigned slots = seconds / 2 + seconds % 2;
    CDirectoryHelper::CreateAllDirectory(directory);
    CSFAutoMutexLock guard(m_lock);
    m_nSlotCount = slots > static_cast<unsigned>(kMaxSlots) ? kMaxSlots : static_cast<int>(slots);
    m_nCurrentSlot = -1;
    for (int i = 0; i < m_nSlotCount; ++i) {
        m_slotBytes[i] = 0;
        char name[kPathBuffer];
        // A name that does not fit is refused, never cut into another one.
        const int length = std::snprintf(name, sizeof name, "%s/%u_%d.kav", directory, m_nPort, i);
        if (length < 0 || static_cast<unsigned>(length) >= sizeof name) return 0;
        m_slots[i].CloseFile();
        if (CreateRecordFile(m_slots[i], name, true) != 1) return 0;
    }
    return 1;
}

int CPreRecord::Write(__SF_FRAME_INFO* frame)
{
    if (frame == nullptr) return 0;
    if (m_file.GetFileStatus() == 0) return CDataRecorder::Write(frame, nullptr, nullptr);
    return WriteRing(frame);
}

int CPreRecord::WriteRing(__SF_FRAME_INFO* frame)
{
    CSFAutoMutexLock guard(m_lock);
    if (m_nSlotCount == 0) return 0;
    if (CJudgeFrame::IsKeyFrame(frame)) {
        m_nCurrentSlot = (m_nCurrentSlot + 1) % m_nSlotCount;
        if (m_slots[m_nCurrentSlot].GetFileStatus() == 0) {
            m_slotBytes[m_nCurrentSlot] = 0;
            m_slots[m_nCurrentSlot].SeekFile(0, SEEK_SET);
        }
    }
    if (m_nCurrentSlot < 0 || m_slots[m_nCurrentSlot].GetFileStatus() != 0) return 0;
    if (frame->pHeader == nullptr) return 0;
    const unsigned written = m_slots[m_nCurrentSlot].WriteFile(frame->pHeader, frame->nLength);
    m_slotBytes[m_nCurrentSlot] += static_cast<int32_t>(written);
    return static_cast<int>(written);
}

int CPreRecord::Open(char* path)
{
    if (CDataRecorder::Open(path, 0, 0, nullptr) != 1 || m_file.GetFileStatus() != 0) return 0;
    return SavePreRecordData();
}

int CPreRecord::SavePreRecordData()
{
    CSFAutoMutexLock guard(m_lock);
    if (m_nCurrentSlot == -1) return 1;
    std::vector<unsigned char> piece(kCopyPiece);
    for (int i = 0; i < m_nSlotCount; ++i) {
        const int slot = (i + m_nCurrentSlot + 1) % m_nSlotCount;
        CSFFile& file = m_slots[slot];
        if (file.GetFileStatus() != 0 || m_slotBytes[slot] <= 0) continue;
        file.SeekFile(0, SEEK_SET);
        unsigned left = static_cast<unsigned>(m_slotBytes[slot]);
        while (left > 0) {
            const unsigned got = file.ReadFile(piece.data(), left < kCopyPiece ? left : kCopyPiece);
            if (got == 0) break;
            m_file.WriteFile(piece.data(), got);
            left -= got;
        }
    }
    return 1;
}

void CPreRecord::ClosePreRecFiles()
{
    CSFAutoMutexLock guard(m_lock);
    for (auto& slot : m_slots) slot.CloseFile();
    m_nSlotCount = 0;
    m_nCurrentSlot = -1;
}

int CPreRecord::Close()
{
    ClosePreRecFiles();
    return CDataRecorder::Close();
}

}  // namespace qxplay
