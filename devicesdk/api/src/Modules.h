// The modules behind the exported functions. The manager is built below the
// media layer and starts with stand-ins in every slot; Install puts the real
// modules in, all at once and before any start of the manager, since
// CLIENT_InitEx calls it first and the manager's start initialises them.
#pragma once

class CAIOManager;
class CBurn;
class CBurnerObjectRoad;
class CRealPlay;
class CTalk;
class CSearchRecordAndPlayBack;
class CAlarmDeal;
class CDevConfigEx;
class CDevControl;
class CObjectStructlizeManager;
class CExternalSensorManager;
class CFaceRecognition;
class CVideoSynopsis;
class CSnapPicture;
class CGPSSubcrible;
class CDecoderDevice;
class CAutoRegister;
class CDevNewConfig;
class CIntelligentDevice;
class CFileOPerate;
class CRecBakRestoreMdl;

namespace apimodules {

// Installs the modules once; CLIENT_InitEx and every accessor call it.
void Install();
CRealPlay& RealPlay();
CTalk& Talk();
CSearchRecordAndPlayBack& Records();
CBurn& Burn();
// The burner-object road the burning module hands on.
CBurnerObjectRoad& BurnerRoad();
CAIOManager& AIO();
CAlarmDeal& Alarm();
CDevConfigEx& ConfigEx();
CDevControl& Control();
CObjectStructlizeManager& ObjectStructlize();
CExternalSensorManager& ExternalSensors();
CFaceRecognition& Face();
CVideoSynopsis& Synopsis();
CSnapPicture& Snap();
CGPSSubcrible& Gps();
CDecoderDevice& Decoder();
CAutoRegister& Registration();
CDevNewConfig& NewConfig();
CIntelligentDevice& Intelligent();
CFileOPerate& MediaFiles();
CRecBakRestoreMdl& RecBakRestore();

} // namespace apimodules
