# The reactor against libevent on the same TCP echo load, and the bandwidth limiter's rate.
if(TARGET PkgConfig::LIBEVENT)
  strovin_add_bench(reactor_echo_bench SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/reactor_echo.cpp
    LIBS strovin_reactor PkgConfig::LIBEVENT)
endif()
# TLS handshakes and bulk receive against the openssl tools, UDP datagrams against libevent.
if(TARGET PkgConfig::LIBEVENT)
  strovin_add_bench(reactor_tls_udp_bench SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/reactor_tls_udp.cpp
    LIBS strovin_reactor PkgConfig::LIBEVENT)
endif()
