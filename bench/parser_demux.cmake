if(TARGET strovin_parser AND TARGET PkgConfig::AVFORMAT AND TARGET PkgConfig::FFMPEG)
  strovin_add_bench(strovin_parser_demux_bench
    SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/parser_demux.cpp
    LIBS strovin_parser strovin_base PkgConfig::AVFORMAT PkgConfig::FFMPEG)
  target_compile_definitions(strovin_parser_demux_bench PRIVATE
    STROVIN_TS_TO_PS="${PROJECT_SOURCE_DIR}/stream/parser/tests/ts_to_ps.py")
endif()
