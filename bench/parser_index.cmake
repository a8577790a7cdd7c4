# Index building of every file reader against libavformat reading every frame.
if(TARGET strovin_parser AND TARGET PkgConfig::AVFORMAT AND TARGET PkgConfig::FFMPEG)
  strovin_add_bench(strovin_parser_index_bench
    SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/parser_index.cpp
    LIBS strovin_parser strovin_base PkgConfig::AVFORMAT PkgConfig::FFMPEG)
endif()
