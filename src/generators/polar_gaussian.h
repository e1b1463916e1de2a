/* The polar method for normal deviates (Marsaglia and Bray; Knuth, TAOCP
 * vol. 2, 3.4.1, Algorithm C): two uniform draws v1, v2 in (-1, 1), drawn
 * again until s = v1^2 + v2^2 is in (0, 1); then v1 m and v2 m, with
 * m = sqrt(-2 log(s) / s), are two independent standard normal deviates.
 * Java's nextGaussian() returns the first and keeps the second; NumPy's
 * legacy gauss keeps the first and returns the second. Each brings its own
 * uniform draw in [0, 1) and its own log (Java's StrictMath.log, NumPy's C
 * library); the square root is IEEE's, correctly rounded, in both. */
#ifndef VESK_POLAR_GAUSSIAN_H
#define VESK_POLAR_GAUSSIAN_H

#include <cmath>

namespace vesk::polar {

struct gaussians {
    double first;  /* v1 m */
    double second; /* v2 m */
};

template <typename Uniform, typename Log>
inline gaussians draw(Uniform uniform, Log log)
{
    double v1, v2, s;
    do {
        v1 = 2 * uniform() - 1;
        v2 = 2 * uniform() - 1;
        s = v1 * v1 + v2 * v2;
    } while (s >= 1 || s == 0);
    double m = std::sqrt(-2 * log(s) / s);
    return {v1 * m, v2 * m};
}

} // namespace vesk::polar

#endif
