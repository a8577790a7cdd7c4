if(TARGET strovin_parser)
  strovin_add_bench(strovin_parser_bench
    SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/parser_stream.cpp
    LIBS strovin_parser strovin_base)
endif()
