/*
 * Finds the row's real class by trying dynamic_cast against one class after another and passes the
 * row, as that class, to the Editace of the matching dialog's global pointer. The first match
 * decides: its answer is returned and later tests are not reached, so a class derived from another
 * one listed must stand before it.
 */
#include "document/ui/EditaceRadku.h"

#include "document/DilParc.h"
#include "document/DilPozParc.h"
#include "document/Nabyvatel.h"
#include "document/NovParc.h"
#include "document/PozParc.h"
#include "document/PuvParc.h"
#include "document/ui/fedDilParc.h"
#include "document/ui/fedDilPozParc.h"
#include "document/ui/fedNabyvatel.h"
#include "document/ui/fedNovParc.h"
#include "document/ui/fedPozParc.h"
#include "document/ui/fedPuvParc.h"

bool EditujRadekVDialogu(TAbstractRadka& Radka, int AktPolozka, bool JeNovyRadek)
{
    // A set is a new parcel too: it is asked first.
    if (auto* r = dynamic_cast<TSouParc*>(&Radka))
        return edSouParc && edSouParc->Editace(*r, AktPolozka, JeNovyRadek);
    if (auto* r = dynamic_cast<TNovParc*>(&Radka))
        return edNovParc && edNovParc->Editace(*r, AktPolozka, JeNovyRadek);
    if (auto* r = dynamic_cast<TPuvParc*>(&Radka))
        return edPuvParc && edPuvParc->Editace(*r, AktPolozka, JeNovyRadek);
    if (auto* r = dynamic_cast<TDilParc*>(&Radka))
        return edDilParc && edDilParc->Editace(*r, AktPolozka, JeNovyRadek);
    if (auto* r = dynamic_cast<TPozParc*>(&Radka))
        return edPozParc && edPozParc->Editace(*r, AktPolozka, JeNovyRadek);
    if (auto* r = dynamic_cast<TDilPozParc*>(&Radka))
        return edDilPozParc && edDilPozParc->Editace(*r, AktPolozka, JeNovyRadek);
    if (auto* r = dynamic_cast<TNabyvatel*>(&Radka))
        return edNabyvatel && edNabyvatel->Editace(*r, AktPolozka, JeNovyRadek);
    // A row of none of these classes is left unedited, which the caller sees as the same false as
    // for an absent dialog.
    return false;
}
