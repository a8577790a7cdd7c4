# RTSP receive CPU per stream, ours against ffmpeg, on one GStreamer server.
if(TARGET strovin_rtspclient)
  strovin_add_bench(strovin_rtspclient_receive_bench
    SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/rtspclient_receive.cpp
    LIBS strovin_rtspclient)
  target_include_directories(strovin_rtspclient_receive_bench PRIVATE ${PROJECT_SOURCE_DIR}/tests/support)
  target_compile_definitions(strovin_rtspclient_receive_bench PRIVATE
    STROVIN_SOURCE_DIR="${PROJECT_SOURCE_DIR}" STROVIN_BINARY_DIR="${PROJECT_BINARY_DIR}")
endif()
