#include "results/ParametryVysledku.h"

TParametryVysledku& ParametryVysledku()
{
    static TParametryVysledku parametry;
    return parametry;
}
