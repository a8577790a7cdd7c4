strovin_add_bench(bench_base_core SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/base_core.cpp LIBS strovin_base)
