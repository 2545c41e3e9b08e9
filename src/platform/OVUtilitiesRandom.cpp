// Random draws from lrand48. Ranges are computed unsigned so that extreme
// bounds cannot overflow.
#include "platform/OVUtilities.h"

#include "engine/base/Random.h"

#include <cmath>
#include <cstdlib>

bool OVUtilities::initialRandomize = true;

namespace {

long drawOnce(bool reseed) {
    if (reseed || OVUtilities::initialRandomize) {
        OVUtilities::randomizeSeed();
        OVUtilities::initialRandomize = false;
    }
    return lrand48();
}

}  // namespace

// The clock seed, or the fixed one of a seeded run.
void OVUtilities::randomizeSeed() { srand48(static_cast<long>(engine::clockSeed())); }

void OVUtilities::randomSeed(unsigned int seed) { srand48(static_cast<long>(seed)); }

int OVUtilities::randomInteger(int min, int max, bool reseed) {
    if (min >= max) return min;
    const unsigned int n = static_cast<unsigned int>(max) - static_cast<unsigned int>(min) + 1u;
    if (n == 0) return min;
    const unsigned int offset = static_cast<unsigned int>(drawOnce(reseed)) % n;
    return static_cast<int>(static_cast<unsigned int>(min) + offset);
}

long long OVUtilities::randomLongLong(long long min, long long max, bool reseed) {
    if (min >= max) return min;
    using U = unsigned long long;
    const U n = static_cast<U>(max) - static_cast<U>(min) + 1u;
    if (n == 0) return min;
    const U offset = static_cast<U>(drawOnce(reseed)) % n;
    return static_cast<long long>(static_cast<U>(min) + offset);
}

float OVUtilities::randomFloat(float min, float max, bool reseed) {
    if (!(max > min)) return min;
    const double unit = static_cast<double>(drawOnce(reseed)) / 2147483648.0;
    const float value = min + static_cast<float>(unit * static_cast<double>(max - min));
    // Rounding to float can land on max itself, which the range excludes.
    return value < max ? value : std::nextafter(max, min);
}
