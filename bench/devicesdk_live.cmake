# Sixteen live views of the stand-in device at full speed into counting
# callbacks, against socat moving the same bytes over loopback.
if(TARGET strovin_devsdk_media)
  strovin_add_bench(devicesdk_live_bench SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/devicesdk_live.cpp
    ${PROJECT_SOURCE_DIR}/tests/support/devicesdk/FakeDevice.cpp
    ${PROJECT_SOURCE_DIR}/tests/support/devicesdk/FakeDeviceMedia.cpp
    LIBS strovin_devsdk_media strovin_devsdk_configex)
  target_include_directories(devicesdk_live_bench PRIVATE ${PROJECT_SOURCE_DIR}/tests/support/devicesdk)
endif()
