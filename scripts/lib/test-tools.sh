# Sourced by scripts/test.sh and scripts/coverage.sh: builds the programs the
# suite starts into build/tools/ when their sources are newer, and exports
# their paths. Both are linked statically, so that they run natively in every
# root, also in those of an emulated architecture.
#   vesk_test_tools CHECKOUT
vesk_test_tools() {
    local checkout=$1 tools=$1/build/tools
    mkdir -p "$tools"
    # The reference generator.
    if [ ! -x "$tools/refgen" ] || [ "$checkout/tests/tools/refgen.cpp" -nt "$tools/refgen" ] ||
        ldd "$tools/refgen" >/dev/null 2>&1; then
        g++ -O2 -std=c++17 -static -Wall -Wextra -Werror -o "$tools/refgen" "$checkout/tests/tools/refgen.cpp"
    fi
    # The C++ unit tests of the generator cores and of StrictMath.log, with
    # Google Test built from its sources (tests/unit/gtest_all.cpp), once.
    local gtest=(-isystem /usr/src/googletest/googletest/include -isystem /usr/src/googletest/googletest)
    if [ ! -f "$tools/gtest.o" ] || [ "$checkout/tests/unit/gtest_all.cpp" -nt "$tools/gtest.o" ]; then
        g++ -O2 -std=c++17 -Wall -Wextra -Werror "${gtest[@]}" -c -o "$tools/gtest.o" "$checkout/tests/unit/gtest_all.cpp"
    fi
    if [ ! -x "$tools/jump_test" ] || ldd "$tools/jump_test" >/dev/null 2>&1 || [ "$tools/gtest.o" -nt "$tools/jump_test" ] ||
        [ -n "$(find "$checkout/tests/unit" "$checkout/src/generators" -newer "$tools/jump_test" -name '*.[ch]*' | head -1)" ]; then
        g++ -O2 -std=c++17 -ffp-contract=off -static -Wall -Wextra -Werror -I "$checkout/src" "${gtest[@]}" -o "$tools/jump_test" \
            "$checkout/tests/unit/jump_test.cpp" "$checkout/tests/unit/strict_math_test.cpp" "$checkout/tests/unit/pcg64_test.cpp" \
            "$tools/gtest.o" -pthread
    fi
    export VESK_REFGEN=$tools/refgen VESK_JUMP_TEST=$tools/jump_test
}
