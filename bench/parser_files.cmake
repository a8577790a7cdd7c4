# MP4 demux throughput of the parser's file reader against libavformat.
if(TARGET strovin_parser AND TARGET PkgConfig::AVFORMAT AND TARGET PkgConfig::FFMPEG)
  strovin_add_bench(strovin_parser_files_bench
    SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/parser_files.cpp
    LIBS strovin_parser strovin_base PkgConfig::AVFORMAT PkgConfig::FFMPEG)
endif()
