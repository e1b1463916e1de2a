/* The polar method for normal deviates (Marsaglia and Bray; Knuth, TAOCP
 * vol. 2, 3.4.1, Algorithm C): two uniform draws v1, v2 in (-1, 1), drawn
 * again until s = v1^2 + v2^2 is in (0, 1); then v1 m and v2 m, with
 * m = sqrt(-2 log(s) / s), are two independent standard normal deviates.
 * Java's nextGaussian() returns the first and keeps the second; NumPy's
 * legacy gauss keeps the first and returns the second. Each brings its own
 * draw of the pair 2u - 1 of two uniform u in [0, 1), which may compute the
 * two at once, and its own log (Java's StrictMath.log, NumPy's C library);
 * the square root is IEEE's, correctly rounded, in both. */
#ifndef VESK_POLAR_GAUSSIAN_H
#define VESK_POLAR_GAUSSIAN_H

#include <cmath>

namespace vesk::polar {

/* Two values in (-1, 1): a point of the square, v1 drawn first. */
struct point {
    double v1;
    double v2;
};

struct gaussians {
    double first;  /* v1 m */
    double second; /* v2 m */
};

/* pair() gives {2 u1 - 1, 2 u2 - 1}. */
template <typename Pair, typename Log>
inline gaussians draw(Pair pair, Log log)
{
    point p;
    double s;
    do {
        p = pair();
        s = p.v1 * p.v1 + p.v2 * p.v2;
    } while (s >= 1 || s == 0);
    double m = std::sqrt(-2 * log(s) / s);
    return {p.v1 * m, p.v2 * m};
}

} // namespace vesk::polar

#endif
