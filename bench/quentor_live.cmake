# CPU and memory of quentor playing 4 and 16 live 1080p25 windows in its grid
# (tools/run-demo under Xvfb), against as many gst-launch-1.0 players of the
# same cameras drawing into X windows of the same display.
if(TARGET quentor)
  strovin_add_bench(quentor_live_bench SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/quentor_live.cpp
    ${PROJECT_SOURCE_DIR}/tests/support/cloud/CloudStandIn.cpp LIBS OpenSSL::Crypto PkgConfig::JSONCPP)
  target_include_directories(quentor_live_bench PRIVATE ${PROJECT_SOURCE_DIR}/tests/support
    ${PROJECT_SOURCE_DIR}/Client/tests)
  add_dependencies(quentor_live_bench quentor)
  target_compile_definitions(quentor_live_bench PRIVATE QUENTOR_PROGRAM="$<TARGET_FILE:quentor>"
    STROVIN_SOURCE="${PROJECT_SOURCE_DIR}" STROVIN_BINARY="${PROJECT_BINARY_DIR}")
endif()
