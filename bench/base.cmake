strovin_add_bench(bench_base_digests SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/base_digests.cpp LIBS strovin_base OpenSSL::Crypto)
strovin_add_bench(bench_base_packets SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/base_packets.cpp LIBS strovin_base)
