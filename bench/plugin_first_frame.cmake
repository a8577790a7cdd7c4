# StartVideo to the first frame in a real plug-in widget under Xvfb, against
# gst-launch-1.0 to its first decoded buffer, from one GStreamer RTSP server.
if(TARGET strovin_plugin)
  strovin_add_bench(strovin_bench_plugin_first_frame SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/plugin_first_frame.cpp
    LIBS strovin_plugin Qt5::Test)
  target_include_directories(strovin_bench_plugin_first_frame PRIVATE ${PROJECT_SOURCE_DIR}/tests/support)
  target_compile_definitions(strovin_bench_plugin_first_frame PRIVATE STROVIN_SOURCE="${PROJECT_SOURCE_DIR}")
endif()
