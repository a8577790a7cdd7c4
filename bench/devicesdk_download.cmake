# A recording downloaded from the stand-in device at full speed into a file,
# against socat moving the same bytes over loopback into a file.
if(TARGET strovin_devsdk_media)
  strovin_add_bench(devicesdk_download_bench SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/devicesdk_download.cpp
    ${PROJECT_SOURCE_DIR}/tests/support/devicesdk/FakeDevice.cpp
    ${PROJECT_SOURCE_DIR}/tests/support/devicesdk/FakeDeviceMedia.cpp
    ${PROJECT_SOURCE_DIR}/tests/support/devicesdk/FakeDeviceRecords.cpp
    LIBS strovin_devsdk_media strovin_devsdk_configex)
  target_include_directories(devicesdk_download_bench PRIVATE ${PROJECT_SOURCE_DIR}/tests/support/devicesdk)
endif()
