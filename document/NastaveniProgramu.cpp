#include "document/NastaveniProgramu.h"

TNastaveniProgramu& NastaveniProgramu()
{
    static TNastaveniProgramu nastaveni;
    return nastaveni;
}
