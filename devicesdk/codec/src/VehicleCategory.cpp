#include <cstring>

#include "Platform/StringFunctions.h"
#include "codec/AnalyseModuleInfo.h"
#include "CheckedJson.h"

const char* const szCategoryType[65] = {
    "", "Motor", "Non-Motor", "Bus", "Bicycle", "Motorcycle", "UnlicensedMotor", "LargeCar", "MicroCar", "EmbassyCar",
    "MarginalCar", "AreaoutCar", "ForeignCar", "DualTriWheelMotorcycle", "LightMotorcycle", "EmbassyMotorcycle",
    "MarginalMotorcycle", "AreaoutMotorcycle", "ForeignMotorcycle", "FarmTransmitCar", "Tractor", "Trailer",
    "CoachCar", "CoachMotorcycle", "TrialCar", "TrialMotorcycle", "TemporaryEntryCar", "TemporaryEntryMotorcycle",
    "TemporarySteerCar", "PassengerCar", "LargeTruck", "MidTruck", "SaloonCar", "Microbus", "MicroTruck", "Tricycle",
    "Passerby", "OilTankTruck", "TankCar", "SUV", "MPV", "Normal", "Yellow", "DoubleYellow", "Police", "Armed",
    "Military", "DoubleMilitary", "SAR", "Trainning", "Personal", "Agri", "Embassy", "Moto", "Tractor", "OfficialCar",
    "PersonalCar", "WarCar", "Other", "Civilaviation", "Black", "PureNewEnergyMicroCar", "MixedNewEnergyMicroCar",
    "PureNewEnergyLargeCar", "MixedNewEnergyLargeCar"};
const int _nTypeNumber = 65;

int ParseCategoryFromJson(const DuzADE::Json::Value& value)
{
    if (!value.isString()) return 0;
    const std::string text = CheckedJson::TextOr(value);
    int found = 0;
    for (int i = 1; i < _nTypeNumber; ++i)
        if (_stricmp(text.c_str(), szCategoryType[i]) == 0) found = i;
    return found;
}
