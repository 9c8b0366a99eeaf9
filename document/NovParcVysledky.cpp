// What of a new parcel the result tables list, by the result layout options.

#include "document/NovParc.h"
#include "results/ParametryVysledku.h"

#include <algorithm>
#include <initializer_list>

bool TNovParc::VypsatBPEJ() const
{
    const TParametryBPEJ& Volby = ParametryVysledku().BPEJ;
    const QString Druh = Data.Druh->trimmed();
    const auto ZacinaJednim = [&Druh](std::initializer_list<const char16_t*> Zacatky) {
        return std::any_of(Zacatky.begin(), Zacatky.end(), [&Druh](const char16_t* Zacatek) {
            return Druh.startsWith(QStringView(Zacatek));
        });
    };
    if (!Volby.VypisStavebni) {
        // A building parcel: its number begins with "-", or its land type is built-up area.
        if (Data.pc->trimmed().startsWith(u'-') || ZacinaJednim({u"13", u"zast"})) return false;
    }
    if (!Volby.VypisNezem) {
        // Forest, water and other land are not agricultural.
        if (ZacinaJednim({u"10", u"les", u"11", u"vodn", u"14", u"ost"})) return false;
    }
    return true;
}
