if(TARGET strovin_qsmartwnd)
  strovin_add_bench(bench_qsmartwnd_division SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/qsmartwnd_division.cpp
    LIBS strovin_qsmartwnd Qt5::Test)
  target_include_directories(bench_qsmartwnd_division PRIVATE ${PROJECT_SOURCE_DIR}/tests/support)
endif()
