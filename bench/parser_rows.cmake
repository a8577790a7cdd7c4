# Whole file-parser and stream-parser paths against libavformat, driven by
# parser_rows.sh.
if(TARGET strovin_parser AND TARGET PkgConfig::AVFORMAT AND TARGET PkgConfig::FFMPEG)
  strovin_add_bench(strovin_parser_rows_bench
    SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/parser_rows.cpp
    LIBS strovin_parser strovin_base PkgConfig::AVFORMAT PkgConfig::FFMPEG)
endif()
