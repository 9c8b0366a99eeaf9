/*
 * Supplies the defaults of the row base class and the helpers for parcel numbers. Operations that
 * a row class may lack throw EAbstractError, while FiltrOK and SpoctiDily have harmless defaults.
 * Editing goes through one installed function. A parcel number is split by RozdelParcCis, which
 * the finer split and the sort key both build on; PorovnejRadky then orders rows by the keys
 * alone.
 */
#include "document/AbstractRadka.h"

#include "document/AbstractCol.h"
#include "document/Sdilene.h"

namespace {

TEditaceRadku& editaceRadku()
{
    static TEditaceRadku editace;
    return editace;
}

// A longer text comes back uncut, so keys line up only while each part fits its width: "12" padded
// to 5 gives "   12".
QString doplnZleva(const QString& text, qsizetype n)
{
    return text.size() >= n ? text : QString(n - text.size(), QLatin1Char(' ')) + text;
}

} // namespace

TAbstractRadka::~TAbstractRadka()
{
    // The derived part is already destroyed here, so the pointer may serve only as an address to
    // compare.
    TAbstractCol::ZapomenRadek(this);
}

void TAbstractRadka::Uloz(TDisk&) const
{
    throw EAbstractError();
}

bool TAbstractRadka::Cti(TDisk&)
{
    throw EAbstractError();
}

void TAbstractRadka::PrevodNaRecord(int, const QString&)
{
    throw EAbstractError();
}

QString TAbstractRadka::PrevodZRecord(int) const
{
    throw EAbstractError();
}

QString TAbstractRadka::PrevodNaString() const
{
    throw EAbstractError();
}

bool TAbstractRadka::FiltrOK(const TAbstractRadka*) const
{
    return true;
}

void TAbstractRadka::Kopiruj(const TAbstractRadka&, bool)
{
    throw EAbstractError();
}

void TAbstractRadka::PrevezmiObsah(const TAbstractRadka&)
{
    throw EAbstractError();
}

bool TAbstractRadka::Editace(int, bool)
{
    throw EAbstractError();
}

void TAbstractRadka::AktivaceFiltru()
{
    throw EAbstractError();
}

// Leaves the sum as it is, so a row without parts adds nothing.
void TAbstractRadka::SpoctiDily(std::int32_t&) const {}

bool TAbstractRadka::ImportZarn(TZarnRec&)
{
    throw EAbstractError();
}

QString TAbstractDil::VratDil(std::uint16_t) const
{
    throw EAbstractError();
}

void NastavEditaciRadku(TEditaceRadku editace)
{
    editaceRadku() = std::move(editace);
}

bool EditujVDialogu(TAbstractRadka& Radka, int AktPolozka, bool JeNovyRadek)
{
    // Calling an empty std::function would throw, so a missing dialog answers false.
    return editaceRadku() ? editaceRadku()(Radka, AktPolozka, JeNovyRadek) : false;
}

bool JeStavebni(const QString& Cislo)
{
    return Cislo.contains(QLatin1Char('-'));
}

// Kmen must not be the same string as Cislo, which is read again after Kmen is written.
void RozdelParcCis(const QString& Cislo, QString& Kmen, QString& Poddeleni)
{
    const qsizetype lomitko = Cislo.indexOf(QLatin1Char('/'));
    if (lomitko < 0) {
        Kmen = Cislo.trimmed();
        Poddeleni.clear();
        return;
    }
    Kmen = Cislo.left(lomitko).trimmed();
    Poddeleni = Cislo.mid(lomitko + 1).trimmed();
}

// "-12/3d4" gives Stavebni "-", Kmen "12", Dil "4" and Poddeleni "3". A "d" is looked for only
// behind the slash.
void RozlozParcCis(const QString& Cislo, QString& Stavebni, QString& Kmen, QString& Dil, QString& Poddeleni)
{
    RozdelParcCis(Cislo, Kmen, Poddeleni);
    const qsizetype pomlcka = Kmen.indexOf(QLatin1Char('-'));
    if (pomlcka >= 0) {
        Stavebni = QStringLiteral("-");
        Kmen = Kmen.mid(pomlcka + 1).trimmed();
    } else {
        Stavebni.clear();
    }
    const qsizetype d = Poddeleni.indexOf(QLatin1Char('d'));
    if (d >= 0) {
        Dil = Poddeleni.mid(d + 1).trimmed();
        Poddeleni = Poddeleni.left(d).trimmed();
    } else {
        Dil.clear();
    }
}

QString VratKlicParcCis(const QString& Cislo)
{
    QString kmen, poddeleni;
    RozdelParcCis(Cislo, kmen, poddeleni);
    const bool stavebni = JeStavebni(Cislo);
    const qsizetype pomlcka = kmen.indexOf(QLatin1Char('-'));
    if (pomlcka >= 0) kmen.remove(pomlcka, 1);
    const QLatin1Char druh(stavebni ? '-' : 'a');
    // A space sorts before digits, so padding puts 9 before 12. The kind leads here, and "-" sorts
    // before "a": "-12/3" gives "-   12    3". Otherwise the stem leads and the kind comes last: "
    // 12   3-".
    if (JeStavebniPrvni) return druh + doplnZleva(kmen, 5) + doplnZleva(poddeleni, 5);
    return doplnZleva(kmen, 5) + doplnZleva(poddeleni + druh, 5);
}

int PorovnejRadky(const TAbstractRadka* A, const TAbstractRadka* B)
{
    const int c = A->DejKlic().compare(B->DejKlic());
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}
