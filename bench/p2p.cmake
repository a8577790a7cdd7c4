# The reliable stream over UDP: goodput and message latency through a lossy
# loopback relay, beside kernel TCP measured by iperf3 on loopback.
strovin_add_bench(strovin_bench_p2p_ptcp SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/p2p_ptcp.cpp LIBS strovin_p2p)
target_include_directories(strovin_bench_p2p_ptcp PRIVATE ${PROJECT_SOURCE_DIR}/net/p2p/tests)
