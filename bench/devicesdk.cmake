# The device SDK's TCP transport against a libevent reader on the same framed stream.
if(TARGET PkgConfig::LIBEVENT AND TARGET strovin_devsdk_platform)
  strovin_add_bench(devicesdk_tcp_bench SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/devicesdk_tcp.cpp
    LIBS strovin_devsdk_platform PkgConfig::LIBEVENT)
endif()
