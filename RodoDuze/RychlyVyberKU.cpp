/*
 * Keeps the typed mask together with a copy of the checks from before the first character. Pridej
 * and Uber apply a mask through Oznac, which tries it on a copy so that a mask without a match
 * leaves the real list alone.
 */
#include "RodoDuze/RychlyVyberKU.h"

namespace {

// The letters of the Czech alphabet that carry a diacritic mark, lower case.
const QString CeskaPismena = QStringLiteral("áčďéěíňóřšťúůýž");

} // namespace

void TRychlyVyberKU::SetKatuzeList(TKatuzeList* AKatuzeList)
{
    FKatuzeList = AKatuzeList;
    FVyberKUNazvem = false;
    FKatuzeMask.clear();
    FOldKUList.Clear();
}

bool TRychlyVyberKU::PovolenyZnak(QChar Znak)
{
    const char16_t z = Znak.unicode();
    if (z == u' ' || (z >= u'A' && z <= u'z')) return true;
    return CeskaPismena.contains(Znak.toLower());
}

void TRychlyVyberKU::Zacni()
{
    // Later characters must not save again, or Obnov would bring back checks already changed by
    // the typing.
    if (FVyberKUNazvem) return;
    FOldKUList.Assign(FKatuzeList);
    FVyberKUNazvem = true;
}

bool TRychlyVyberKU::Oznac(const QString& Maska)
{
    TKatuzeList kopie;
    kopie.Assign(FKatuzeList);
    if (kopie.OznacPodleMasky(Maska) == 0) return false;
    FKatuzeList->NastavChecked(kopie);
    FKatuzeMask = Maska;
    return true;
}

bool TRychlyVyberKU::Pridej(QChar Znak)
{
    if (!FKatuzeList || !PovolenyZnak(Znak)) return false;
    Zacni();
    return Oznac(FKatuzeMask + Znak);
}

bool TRychlyVyberKU::Uber()
{
    if (!FKatuzeList || FKatuzeMask.isEmpty()) return false;
    const QString kratsi = FKatuzeMask.chopped(1);
    if (kratsi.isEmpty()) {
        Obnov();
        return true;
    }
    Oznac(kratsi);
    // Set even when Oznac found nothing, so a backspace shortens the mask in any case.
    FKatuzeMask = kratsi;
    return true;
}

void TRychlyVyberKU::Obnov()
{
    if (FVyberKUNazvem && FKatuzeList) FKatuzeList->NastavChecked(FOldKUList);
    Ukonci();
}

void TRychlyVyberKU::Ukonci()
{
    FVyberKUNazvem = false;
    FKatuzeMask.clear();
    FOldKUList.Clear();
}
