strovin_add_bench(bench_base_time SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/base_time.cpp LIBS strovin_base)
