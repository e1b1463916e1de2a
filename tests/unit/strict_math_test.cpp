// StrictMath.log (src/generators/strict_math.h), without PHP, against what
// OpenJDK 17's StrictMath.log gives: the special values, subnormals, the
// short branch near a power of two (|f| < 2^-20) with k = 0 and k != 0, both
// forms of the main branch, and the ends of the range. Inside the module
// it takes only the s of the polar method, in (0, 1), which the tables of
// Java's nextGaussian() check on every machine.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>

#include "generators/strict_math.h"

namespace {

double of_bits(uint64_t b)
{
    double d;
    memcpy(&d, &b, sizeof d);
    return d;
}

uint64_t bits_of(double d)
{
    uint64_t b;
    memcpy(&b, &d, sizeof b);
    return b;
}

/* {x, StrictMath.log(x)} as IEEE bits, from the JDK. */
constexpr uint64_t JAVA_LOGS[][2] = {
    {0x0000000000000000u, 0xfff0000000000000u}, /* 0.0 */
    {0x8000000000000000u, 0xfff0000000000000u}, /* -0.0 */
    {0xbff0000000000000u, 0xfff8000000000000u}, /* -1.0: NaN */
    {0xfff0000000000000u, 0xfff8000000000000u}, /* -Infinity: NaN */
    {0x7ff0000000000000u, 0x7ff0000000000000u}, /* Infinity */
    {0x7ff8000000000000u, 0x7ff8000000000000u}, /* NaN */
    {0x3ff0000000000000u, 0x0000000000000000u}, /* 1.0 */
    {0x0000000000000001u, 0xc0874385446d71c3u}, /* 4.9E-324 */
    {0x00000000000017b8u, 0xc086fdd43b3b8eabu}, /* 3.0E-320 */
    {0x0010000000000000u, 0xc086232bdd7abcd2u}, /* 2.2250738585072014E-308 */
    {0x7fefffffffffffffu, 0x40862e42fefa39efu}, /* 1.7976931348623157E308 */
    {0x3fe0000000000000u, 0xbfe62e42fefa39efu}, /* 0.5 */
    {0x4000000000000000u, 0x3fe62e42fefa39efu}, /* 2.0 */
    {0x4005bf0a8b145769u, 0x3ff0000000000000u}, /* 2.718281828459045 */
    {0x4024000000000000u, 0x40026bb1bbb55516u}, /* 10.0 */
    {0x3fb999999999999au, 0xc0026bb1bbb55515u}, /* 0.1 */
    {0x3fefffffffffffffu, 0xbca0000000000000u}, /* 0.9999999999999999 */
    {0x3ff0000000000001u, 0x3cafffffffffffffu}, /* 1.0000000000000002 */
    {0x3ff0000080000000u, 0x3e9fffff800002abu}, /* 1.0000004768371582 */
    {0x3fefffff80000000u, 0xbe90000020000055u}, /* 0.9999997615814209 */
    {0x3fe0000000800000u, 0xbfe62e42fdfa39efu}, /* 0.5000000009313226 */
    {0x3ff68f5c28f5c28fu, 0x3fd5fd5fabe64084u}, /* 1.41 */
    {0x3fe6666666666666u, 0xbfd6d3c324e13f50u}, /* 0.7 */
    {0x3ff4000000000000u, 0x3fcc8ff7c79a9a22u}, /* 1.25 */
    {0x3feccccccccccccdu, 0xbfbaf8e8210a415cu}, /* 0.9 */
    {0x7e37e43c8800759cu, 0x4085963447f87fb5u}, /* 1.0E300 */
    {0x01a56e1fc2f8f359u, 0xc085963447f87fb5u}, /* 1.0E-300 */
};

TEST(StrictMathLog, GivesTheJdksBits)
{
    for (const auto &[x, expected] : JAVA_LOGS) {
        double y = vesk::strict_math::log(of_bits(x));
        if (std::isnan(of_bits(expected))) {
            EXPECT_TRUE(std::isnan(y)) << std::hex << x;
        } else {
            EXPECT_EQ(bits_of(y), expected) << std::hex << x;
        }
    }
}

} // namespace
