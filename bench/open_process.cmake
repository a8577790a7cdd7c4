# A one-frame file through the file parser as a whole process (start-up,
# library load, open, close) against libavformat, ffprobe and ffmpeg.
if(TARGET strovin AND TARGET PkgConfig::AVFORMAT)
  add_executable(strovin_open_once_ours ${CMAKE_CURRENT_SOURCE_DIR}/open_once_ours.cpp)
  target_link_libraries(strovin_open_once_ours PRIVATE strovin)
  target_include_directories(strovin_open_once_ours PRIVATE $<TARGET_PROPERTY:strovin_parser,INTERFACE_INCLUDE_DIRECTORIES>)
  add_executable(strovin_open_once_peer ${CMAKE_CURRENT_SOURCE_DIR}/open_once_peer.cpp)
  target_link_libraries(strovin_open_once_peer PRIVATE PkgConfig::AVFORMAT PkgConfig::FFMPEG)
  add_executable(strovin_bench_open_process ${CMAKE_CURRENT_SOURCE_DIR}/open_process.cpp)
  target_include_directories(strovin_bench_open_process PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
  add_dependencies(strovin_bench_open_process strovin_open_once_ours strovin_open_once_peer)
endif()
