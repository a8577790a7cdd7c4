#pragma once
// One request preparation on a thread of its own: the step named by the
// record's type (device login, RTSP URL, cloud playlist URL, server
// configuration), then one report to the record's owner unless it has been
// destroyed. The thread starts when constructed and is deleted by the
// release thread after it has ended.
#include "Infra/Thread.h"
#include "KQSDK/KQSDK_PlayerParams.h"
#include "Memory/SharedPtr.h"
#include "StrovinExport.h"

class STROVIN_API KQSDK_RestThread : public Velkor::Infra::CThread {
public:
    // Takes the record over. Allocate with new (std::nothrow); never delete:
    // the release thread owns the object.
    explicit KQSDK_RestThread(KQSDK_PlayerParams* record);
    ~KQSDK_RestThread() override;

protected:
    void threadProc() override;

private:
    void prepareForPlayRTStream();
    void prepareForPlayQXRTStream();
    void prepareForPlayDevRecordStream();
    void prepareForPlayDevRecordStream_withFileID();
    void prepareForPlayQXDevRecordStream();
    void prepareForPlayCloudRecordStream();
    void prepareForStartDownload();
    void prepareForStartTalk();
    void prepareForStartQXTalk();
    void prepareForGetServerConfig();

    // The record as the class the step needs; null, with the failure
    // reported, when it is another.
    template <class Record>
    Record* recordAs();
    // The RTSP URL of a type 0, 2 or 3 record.
    void prepareRtspUrl();
    // A device-SDK login for the record's device; the handle, or 0.
    long loginDevice(const std::string& serialNumber, const std::string& user, const std::string& password);
    void prepareCloudPlaylist();
    void notifyThreadOwner(bool success);

    Velkor::Memory::TSharedPtr<KQSDK_PlayerParams> m_record;
};

// Fills the paths, the stream mode and the RTSP URL of a type 0, 2 or 3
// record: over the P2P tunnel's local port when the statistics server allows
// it, else from the cloud's transfer server. 0 when the URL is set; -1 no
// record or a wrong record class; -98 another type; else the REST result.
STROVIN_API int getUrlAutomatic(KQSDK_RTSPPlayerParams* record);
