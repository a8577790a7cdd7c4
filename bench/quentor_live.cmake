# CPU, memory, threads and first-picture time of quentor playing live
# windows in its grid (tools/run-demo under Xvfb), against as many
# GStreamer players of the same cameras at the same time; both sides count
# the frames they show through a preloaded shim.
if(TARGET quentor)
  add_library(frame_count_shim MODULE ${CMAKE_CURRENT_SOURCE_DIR}/frame_count_shim.cpp)
  target_link_libraries(frame_count_shim PRIVATE ${CMAKE_DL_LIBS})
  strovin_add_bench(quentor_live_bench SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/quentor_live.cpp
    ${PROJECT_SOURCE_DIR}/tests/support/cloud/CloudStandIn.cpp LIBS OpenSSL::Crypto PkgConfig::JSONCPP)
  target_include_directories(quentor_live_bench PRIVATE ${PROJECT_SOURCE_DIR}/tests/support
    ${PROJECT_SOURCE_DIR}/Client/tests)
  add_dependencies(quentor_live_bench quentor frame_count_shim strovin_tunnelled_device)
  target_compile_definitions(quentor_live_bench PRIVATE QUENTOR_PROGRAM="$<TARGET_FILE:quentor>"
    FRAME_COUNT_SHIM="$<TARGET_FILE:frame_count_shim>"
    STROVIN_SOURCE="${PROJECT_SOURCE_DIR}" STROVIN_BINARY="${PROJECT_BINARY_DIR}")
endif()
