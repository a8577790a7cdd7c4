// The service modules the manager owns, by their slot in its module table,
// and the interface through which it starts, stops and clears them. A module
// whose own component is not built yet is a stub that succeeds at start,
// stop and close and answers every operation with CLIENT_ERR_NOT_SUPPORTED; tests may put
// a module of their own into a slot.
#pragma once

class afk_device_s;

enum class ModuleSlot {
    RealPlay,
    SearchRecordAndPlayBack,
    RenderManager,
    AlarmDeal,
    Talk,
    DevConfig,
    DevConfigEx,
    DevControl,
    ServerSet,
    SnapPicture,
    GPSSubcrible,
    DecoderDevice,
    AutoRegister,
    DynamicThread,
    DevNewConfig,
    IntelligentDevice,
    MatrixFunMdl,
    VideoSynopsis,
    RecBakRestoreMdl,
    FaceRecognition,
    ObjectStructlizeManager,
    ExternalSensorManager,
    FileOPerate,
    Burn,
    AIOManager,
    DevInit,
    CustomMulticast,
    Count
};

class IManagerModule {
public:
    virtual ~IManagerModule() = default;
    // Negative on failure; the render manager and the alarm server answer 0
    // for failure instead (the manager knows which).
    virtual int Init() = 0;
    virtual int Uninit() = 0;
    // Closes what the module holds open for one device; negative on failure.
    virtual int CloseChannelOfDevice(afk_device_s* device) = 0;
    // Periodic work the manager's timed worker drives (the live view's
    // queued asynchronous starts); nothing by default.
    virtual void OnTimedWork() {}
    // Whether OnTimedWork has anything to look at; the timed worker sleeps
    // while it has not, until the module wakes it.
    virtual bool HasTimedWork() { return false; }
    // What the record-update worker hands out when its event is signalled
    // (the record module's queued notices); nothing by default.
    virtual void UpdateRecordInfo() {}
    // Work of every heartbeat tick (the alarm module's listen tasks); nothing by default.
    virtual void OnHeartbeat() {}
    // Work once a login has read a device's information (the alarm
    // module's slot-count query); nothing by default.
    virtual void AfterDeviceInfo(afk_device_s*) {}
};

class CStubModule : public IManagerModule {
public:
    explicit CStubModule(bool zeroIsFailure) : m_bZeroIsFailure(zeroIsFailure) {}
    int Init() override { return m_bZeroIsFailure ? 1 : 0; }
    int Uninit() override { return m_bZeroIsFailure ? 1 : 0; }
    int CloseChannelOfDevice(afk_device_s*) override { return 0; }

private:
    bool m_bZeroIsFailure;
};

// The module's class name, as logs and tests name it.
const char* ModuleName(ModuleSlot slot);
// Whether the module answers 0 for failure (render manager, alarm server).
bool ModuleZeroIsFailure(ModuleSlot slot);
