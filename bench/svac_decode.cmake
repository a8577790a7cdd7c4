# Frames per second of the SVAC decoder on CIF and D1 I/P/B CABAC streams of
# the test encoder, against libavcodec's H.264 decoder on x264 streams of the
# same size and length, single-threaded.
if(TARGET strovin_svacdec)
  strovin_add_bench(strovin_bench_svac_decode
    SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/svac_decode.cpp ${PROJECT_SOURCE_DIR}/tests/support/SvacWriter.cpp
      ${PROJECT_SOURCE_DIR}/tests/support/SvacCabacWriter.cpp ${PROJECT_SOURCE_DIR}/tests/support/SvacEncoder.cpp
    LIBS strovin_svacdec)
  target_include_directories(strovin_bench_svac_decode PRIVATE ${PROJECT_SOURCE_DIR}/tests/support
    ${PROJECT_SOURCE_DIR}/playengine/src/decoders/svac)
endif()
