/* Google Test's own sources (Debian's googletest package) and its main(),
 * built into the unit tests without the listener that streams results to a
 * socket: that one resolves host names with getaddrinfo(), which a static
 * link warns about, and the tests never stream. */
#include "gtest/internal/gtest-port.h"
#undef GTEST_CAN_STREAM_RESULTS_
#include "src/gtest-all.cc"
#include "src/gtest_main.cc"
