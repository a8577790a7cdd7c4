# A raw download of 50 HLS slices from nginx on loopback against curl
# fetching the same 50 slices in one process.
if(TARGET strovin_download)
  strovin_add_bench(strovin_download_raw_bench
    SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/download_raw.cpp ${PROJECT_SOURCE_DIR}/tests/support/NginxStandIn.cpp
            ${PROJECT_SOURCE_DIR}/tests/support/cloud/CloudStandIn.cpp
    LIBS strovin_download PkgConfig::JSONCPP)
  target_include_directories(strovin_download_raw_bench PRIVATE ${PROJECT_SOURCE_DIR}/tests/support
    ${PROJECT_SOURCE_DIR}/tests/support/cloud)
  target_compile_definitions(strovin_download_raw_bench PRIVATE STROVIN_SOURCE="${PROJECT_SOURCE_DIR}")
endif()
