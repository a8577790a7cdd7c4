# Encoding and packing of one talk-back capture block, per encoder.
if(TARGET strovin_audiotalk)
  strovin_add_bench(bench_audiotalk_encode SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/audiotalk_encode.cpp
    LIBS strovin_audiotalk)
endif()
