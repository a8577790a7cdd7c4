# Frames per second of the engine's own H.26L decoder at CIF and 4CIF.
if(TARGET strovin_playengine)
  strovin_add_bench(strovin_bench_h26l_decode
    SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/h26l_decode.cpp
            ${PROJECT_SOURCE_DIR}/playengine/tests/h26l/H26LStreamWriter.cpp
    LIBS strovin_playengine)
  target_include_directories(strovin_bench_h26l_decode PRIVATE ${PROJECT_SOURCE_DIR}/playengine/tests/h26l)
endif()
