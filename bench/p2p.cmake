# The reliable stream over UDP: goodput and message latency through a lossy
# loopback relay, beside kernel TCP measured by iperf3 on loopback.
strovin_add_bench(strovin_bench_p2p_ptcp SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/p2p_ptcp.cpp LIBS strovin_p2p)
target_include_directories(strovin_bench_p2p_ptcp PRIVATE ${PROJECT_SOURCE_DIR}/net/p2p/tests)

# Time from a link-through coordinator's creation to its local-link and
# P2P-link reports, against the device stand-ins of the tests.
strovin_add_bench(strovin_bench_p2p_links SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/p2p_links.cpp LIBS strovin_p2p)
target_include_directories(strovin_bench_p2p_links PRIVATE ${PROJECT_SOURCE_DIR}/net/p2p/tests)

# iperf3 through a mapped port against iperf3 straight over loopback.
strovin_add_bench(strovin_bench_p2p_tunnel SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/p2p_tunnel.cpp LIBS strovin_p2p)
target_include_directories(strovin_bench_p2p_tunnel PRIVATE ${PROJECT_SOURCE_DIR}/net/p2p/tests
  ${PROJECT_SOURCE_DIR}/tests/support)
