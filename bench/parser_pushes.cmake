# The stream parser over small pushes of a detected old-format stream, driven
# by parser_rows.sh.
if(TARGET strovin_parser)
  strovin_add_bench(strovin_parser_pushes_bench
    SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/parser_pushes.cpp
    LIBS strovin_parser strovin_base)
endif()
