// The updater's traffic-list texts, row = enumeration value (the reader
// uses the JSON helpers' own tables, which differ). The older list request
// takes its plate and vehicle types from these with a few rows changed.
#pragma once

namespace trafficlist {

inline const char* const kPlateTypes[] = {
    "Unknown", "Normal", "Yellow", "DoubleYellow", "Police", "Armed", "Military", "DoubleMilitary", "SAR",
    "Trainning", "Personal", "Agri", "Embassy", "Moto", "Tractor", "OfficialCar ", "PersonalCar", "WarCar", "Other",
    "Civilaviation", "Black", "PureNewEnergyMicroCar", "MixedNewEnergyMicroCar", "PureNewEnergyLargeCar",
    "MixedNewEnergyLargeCar",
};
inline const char* const kVehicleTypes[] = {
    "Other", "Motor", "Non-Motor", "Bus", "Bicycle", "Motorcycle", "UnlicensedMotor", "LargeCar", "MicroCar",
    "EmbassyCar", "MarginalCar", "AreaoutCar", "ForeignCar", "DualTriWheelMotorcycle", "LightMotorcycle",
    "EmbassyMotorcycle ", "MarginalMotorcycle ", "AreaoutMotorcycle ", "ForeignMotorcycle ", "FarmTransmitCar",
    "Tractor", "Trailer", "CoachCar", "CoachMotorcycle ", "TrialCar", "TrialMotorcycle ", "TemporaryEntryCar",
    "TemporaryEntryMotorcycle", "TemporarySteerCar", "PassengerCar", "LargeTruck", "MidTruck", "SaloonCar",
    "Microbus", "MicroTruck", "Tricycle", "Passerby",
};
inline const char* const kPlateColors[] = {
    "Other", "Blue", "Yellow", "White", "Black", "YellowbottomBlackText", "BluebottomWhiteText",
    "BlackBottomWhiteText", "ShadowGreen", "YellowGreen",
};
inline const char* const kVehicleColors[] = {
    "Other", "White", "Black", "Red", "Yellow", "Gray", "Blue", "Green", "Pink", "Purple", "Brown",
};
inline const char* const kControlTypes[] = {"Other", "OverdueNoCheck", "BrigandageCar", "CausetroubleEscape", "Breaking"};
static_assert(sizeof kPlateTypes / sizeof *kPlateTypes == 25 && sizeof kVehicleTypes / sizeof *kVehicleTypes == 37,
              "the plate and vehicle tables");

} // namespace trafficlist
