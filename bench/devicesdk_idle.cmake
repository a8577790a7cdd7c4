# How often the device SDK's threads wake while nothing happens.
if(TARGET strovin_devsdk_manager)
  strovin_add_bench(devicesdk_idle_bench SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/devicesdk_idle.cpp
    LIBS strovin_devsdk_manager)
endif()
