#include "infos/density.h"

#include <cmath>

double EarthDensity(double X)
{
    const double d = EarthRadius - std::fabs(X);
    if (d <= CrustBottom)
        return (0.00908 * d + 2600) + 9.22e-8 * d * d;
    if (d <= MantleBottom)
        return (0.00126 * d + 3380) - 1.87e-10 * d * d;
    if (d <= OuterCoreBottom)
        return (0.00133 * d + 6010) - 3.84e-11 * d * d;
    return (0.00197 * d + 8360) - 8.96e-11 * d * d;
}
