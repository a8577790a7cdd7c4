# First opens of a file in fresh processes, ours against libavformat, driven
# by parser_rows.sh. Our side links the shared library, as a player does, so
# that its load is in the whole-process time as libavformat's is in the peer's.
if(TARGET strovin AND TARGET PkgConfig::AVFORMAT)
  add_executable(strovin_parser_first_open_ours ${CMAKE_CURRENT_SOURCE_DIR}/parser_first_open_ours.cpp)
  target_link_libraries(strovin_parser_first_open_ours PRIVATE strovin)
  target_include_directories(strovin_parser_first_open_ours PRIVATE
    $<TARGET_PROPERTY:strovin_parser,INTERFACE_INCLUDE_DIRECTORIES>)
  add_executable(strovin_parser_first_open_peer ${CMAKE_CURRENT_SOURCE_DIR}/parser_first_open_peer.c)
  target_link_libraries(strovin_parser_first_open_peer PRIVATE PkgConfig::AVFORMAT PkgConfig::FFMPEG)
  add_executable(strovin_parser_first_open_bench ${CMAKE_CURRENT_SOURCE_DIR}/parser_first_open.cpp)
  add_dependencies(strovin_parser_first_open_bench strovin_parser_first_open_ours strovin_parser_first_open_peer)
endif()
