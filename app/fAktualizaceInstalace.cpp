// The download of the new version's installer and its start at the end of the program.

#include "app/fAktualizace.h"
#include "document/Sdilene.h"
#include "document/Systemove.h"

void TAktualizace::NainstalovatNovouVerzi() {}

void SpustInstalatorPriKonci()
{
    if (!SpustitPriKonci.isEmpty()) SpustProgram(SpustitPriKonci);
}
