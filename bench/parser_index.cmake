# Index building of every file reader against ffprobe -show_packets.
if(TARGET strovin_parser)
  strovin_add_bench(strovin_parser_index_bench
    SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/parser_index.cpp
    LIBS strovin_parser strovin_base)
endif()
