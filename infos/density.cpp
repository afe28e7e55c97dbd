#include "infos/density.h"

double EarthDensity(double X)
{
    return phys::EarthDensityAt(X);
}
