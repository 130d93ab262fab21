// Which pixels a circle outline sets, as a rule of their offsets from the centre: the
// oracle of the circle tests, independent of the framebuffer's walk.
#pragma once

#include <algorithm>
#include <cstdlib>

// Whether the thin circle of `radius` sets the pixel at (dx, dy) from its centre: with a the
// offset along the farther axis and b along the nearer one, a is the largest offset with
// b^2 + a^2 - a < radius^2, so that the circle passes between the pixel's inner and outer
// half-pixel marks along that axis. Radius 0 is the centre alone.
inline bool onThinCircle(long long dx, long long dy, long long radius) {
    const long long a = std::max(std::llabs(dx), std::llabs(dy)), b = std::min(std::llabs(dx), std::llabs(dy));
    const long long limit = radius * radius - b * b;
    return radius == 0 ? a == 0 : a * a - a < limit && (a + 1) * a >= limit;
}
