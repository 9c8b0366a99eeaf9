#include "document/AbstractCol.h"

#include "document/Disk.h"
#include "document/Sdilene.h"
#include "platform/MessageBox.h"
#include "platform/UiNotify.h"

#include <QSet>

#include <algorithm>
#include <memory>

TColPuvParc* GlobColPuvParc = nullptr;
TColNovParc* GlobColNovParc = nullptr;
TColSouParc* GlobColSouParc = nullptr;
TColDilParc* GlobColDilParc = nullptr;
TColPozParc* GlobColPozParc = nullptr;
TColDilPozParc* GlobColDilPozParc = nullptr;
TColPuvParc* GlobColNxParc = nullptr;
TAbstractRadka* PosledniRadka = nullptr;

namespace {

// Every table alive now, so a dying row can be forgotten by all of them.
QList<TAbstractCol*>& ziveTabulky()
{
    static QList<TAbstractCol*> tabulky;
    return tabulky;
}

// Stable: rows of equal key keep their order, which the balancing of areas relies on.
void seradStabilne(QList<TAbstractRadka*>& radky)
{
    QList<std::pair<QString, TAbstractRadka*>> s;
    s.reserve(radky.size());
    for (TAbstractRadka* r : radky)
        s.append({r->DejKlic(), r});
    std::stable_sort(s.begin(), s.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (qsizetype i = 0; i < s.size(); ++i)
        radky[i] = s[i].second;
}

// More separate runs of rows coming or going than this are told as one replacement of the
// view: each run costs the views a pass over all their rows.
constexpr int MaxUseku = 16;

int pocetUseku(const QList<TAbstractRadka*>& Radky, qsizetype Od, qsizetype Do,
               const QSet<const TAbstractRadka*>& Zustavaji)
{
    int useku = 0;
    bool vUseku = false;
    for (qsizetype i = Od; i < Do; ++i) {
        const bool meni = !Zustavaji.contains(Radky.at(i));
        if (meni && !vUseku) ++useku;
        vUseku = meni;
    }
    return useku;
}

int pozice(qsizetype i)
{
    return static_cast<int>(i);
}

} // namespace

TAbstractCol::TAbstractCol(const TPopisPolozky& APopisPolozky) : m_popis(APopisPolozky)
{
    ziveTabulky().append(this);
    NastavFiltr(nullptr);
}

TAbstractCol::~TAbstractCol()
{
    ziveTabulky().removeOne(this);
    for (TAbstractRadka* r : std::as_const(m_radky))
        r->m_tabulka = nullptr;
}

void TAbstractCol::ZapomenRadek(const TAbstractRadka* r)
{
    for (TAbstractCol* t : std::as_const(ziveTabulky()))
        if (t->m_aktFiltr == r) t->m_aktFiltr = nullptr;
    if (PosledniRadka == r) PosledniRadka = nullptr;
    if (TAbstractCol* t = r->m_tabulka) {
        t->m_radky.removeOne(r);
        t->OdeberZeZobrazeni(r);
    }
}

void TAbstractCol::Extract(TAbstractRadka* r)
{
    if (r->m_tabulka != this) return;
    m_radky.removeOne(r);
    OdeberZeZobrazeni(r);
    r->m_tabulka = nullptr;
}

void TAbstractCol::Extract(const QList<TAbstractRadka*>& Radky)
{
    QSet<const TAbstractRadka*> vzate;
    for (const TAbstractRadka* r : Radky)
        if (r->m_tabulka == this) vzate.insert(r);
    if (vzate.isEmpty()) return;
    const auto vzata = [&vzate](const TAbstractRadka* r) { return vzate.contains(r); };
    m_radky.removeIf(vzata);
    QList<TAbstractRadka*> filtr = m_filtrCol;
    filtr.removeIf(vzata);
    ZobrazRadky(std::move(filtr));
    for (TAbstractRadka* r : Radky)
        if (vzate.contains(r)) r->m_tabulka = nullptr;
}

void TAbstractCol::ZrusRadky(const std::function<bool(const TAbstractRadka&)>& Podminka)
{
    QList<TAbstractRadka*> rusene;
    for (TAbstractRadka* r : std::as_const(m_radky))
        if (Podminka(*r)) rusene.append(r);
    Extract(rusene);
    for (TAbstractRadka* r : std::as_const(rusene))
        delete r;
}

void TAbstractCol::Vymaz()
{
    // Detach first: each destructor may delete parts in other tables and must find
    // nothing of this table half-freed.
    QList<TAbstractRadka*> radky;
    radky.swap(m_radky);
    NahradZobrazeni({});
    for (TAbstractRadka* r : std::as_const(radky))
        r->m_tabulka = nullptr;
    for (TAbstractRadka* r : std::as_const(radky))
        delete r;
}

void TAbstractCol::ZrusRadek(qsizetype i)
{
    TAbstractRadka* r = m_radky.takeAt(i);
    OdeberZeZobrazeni(r);
    r->m_tabulka = nullptr;
    delete r;
}

TAbstractRadka* TAbstractCol::HledejParcelu(const QString& ParcCis) const
{
    for (TAbstractRadka* r : m_radky)
        if (r->VratParcCis() == ParcCis) return r;
    return nullptr;
}

TAbstractRadka* TAbstractCol::NajdiKlic(const QString& Klic, const TAbstractRadka* Vynechat) const
{
    for (TAbstractRadka* r : m_radky)
        if (r != Vynechat && r->DejKlic() == Klic) return r;
    return nullptr;
}

bool TAbstractCol::DotazNahradit(const TAbstractRadka* Puvodni, const TAbstractRadka* Nova) const
{
    const QString crlf = QStringLiteral("\r\n");
    const QString text = QStringLiteral("!!! Parcela s tímto číslem již existuje !!!") + crlf + crlf +
                         QString(9, QLatin1Char(' ')) + VratHlavicku() + crlf + QStringLiteral("Původní: ") +
                         PrevodNaString(Puvodni) + crlf + QStringLiteral("    Nová: ") +
                         PrevodNaString(Nova) + crlf + crlf +
                         QStringLiteral("Mám nahradit původní řádku novou? (původní bude zrušena)");
    return platform::ask({QStringLiteral("Varování"), text, platform::MessageIcon::Warning,
                          platform::MessageButton::Yes | platform::MessageButton::No}) ==
           platform::MessageButton::Yes;
}

void TAbstractCol::Pridej(TAbstractRadka* Item)
{
    TAbstractRadka* puvodni = NajdiKlic(Item->DejKlic());
    if (!puvodni) {
        m_radky.append(Item);
        Item->m_tabulka = this;
        return;
    }
    if (!DotazNahradit(puvodni, Item)) return;
    const qsizetype i = m_radky.indexOf(puvodni);
    m_radky[i] = Item;
    Item->m_tabulka = this;
    OdeberZeZobrazeni(puvodni);
    puvodni->m_tabulka = nullptr;
    delete puvodni;
}

bool TAbstractCol::PridejDisp(TAbstractRadka* Item)
{
    Pridej(Item);
    if (Item->m_tabulka == this) return true;
    delete Item;
    return false;
}

void TAbstractCol::ZrusitRadky(const TAbstractRadka*) {}

void TAbstractCol::Uloz(TDisk& D, const QString& Idf) const
{
    D.PisInt(Idf, m_radky.size());
    for (const TAbstractRadka* r : m_radky)
        r->Uloz(D);
}

bool TAbstractCol::Cti(TDisk& D, const QString& Idf)
{
    const bool uplny = !D.Neuplny();
    const std::optional<std::int32_t> pocet = TextNaInt(D.Cti(Idf));
    // A count that is no count is damage (a missing one was reported as missing already).
    if (uplny && !D.Neuplny() && (!pocet || *pocet < 0)) D.OznacChybnyPocet(Idf);
    const std::int32_t n = qMax(pocet.value_or(0), 0);
    // The clash of Pridej found through a hash of the keys, first row of each key as the
    // walk from the first row would find it, instead of comparing every row per row read.
    QHash<QString, TAbstractRadka*> klice;
    klice.reserve(m_radky.size() + qMin<qsizetype>(n, 1 << 16));
    for (TAbstractRadka* r : std::as_const(m_radky)) {
        const QString klic = r->DejKlic();
        if (!klice.contains(klic)) klice.insert(klic, r);
    }
    const QString idfRadku = std::unique_ptr<TAbstractRadka>(NovyRadek())->IdfBloku();
    // The count is not trusted: the rows end where the file does, and rows that follow
    // beyond it are read too, so that a damaged count loses none of them.
    for (std::int32_t i = 0; i < n || (!idfRadku.isEmpty() && D.DalsiJe(idfRadku)); ++i) {
        if (i >= n) D.OznacChybnyPocet(Idf);
        std::unique_ptr<TAbstractRadka> radka(NovyRadek());
        if (!radka->Cti(D)) return false;
        const QString klic = radka->DejKlic();
        const auto shoda = klice.constFind(klic);
        if (shoda == klice.cend()) {
            TAbstractRadka* r = radka.release();
            m_radky.append(r);
            r->m_tabulka = this;
            klice.insert(klic, r);
            continue;
        }
        TAbstractRadka* puvodni = shoda.value();
        if (!DotazNahradit(puvodni, radka.get())) continue;
        TAbstractRadka* r = radka.release();
        m_radky[m_radky.indexOf(puvodni)] = r;
        r->m_tabulka = this;
        klice.insert(klic, r);
        OdeberZeZobrazeni(puvodni);
        puvodni->m_tabulka = nullptr;
        delete puvodni;
    }
    return true;
}

void TAbstractCol::EditujRadek(TAbstractRadka* PuvRadka, const TAbstractRadka* KopirRadka, int AktPolozka)
{
    PosledniRadka = nullptr;
    if (!PuvRadka) {
        std::unique_ptr<TAbstractRadka> nova(NovyRadek());
        if (KopirRadka) nova->Kopiruj(*KopirRadka, true);
        if (!nova->Editace(AktPolozka, true)) return;
        TAbstractRadka* r = nova.release();
        if (!PridejDisp(r)) return;
        Modifikace();
        PosledniRadka = r;
        return;
    }
    // The dialog edits a copy; the row itself changes only when the edit is accepted and its
    // key does not clash (or the clashing row may go), so a refused edit leaves it whole.
    std::unique_ptr<TAbstractRadka> kopie(NovyRadek());
    kopie->PrevezmiObsah(*PuvRadka);
    if (!kopie->Editace(AktPolozka, false)) return;
    if (!VyresShoduKlice(*kopie, PuvRadka)) return;
    if (PuvRadka->m_tabulka != this) return; // the row went with the replaced one
    PuvRadka->PrevezmiObsah(*kopie);
    kopie.reset();
    Modifikace();
    PosledniRadka = PuvRadka;
}

bool TAbstractCol::VyresShoduKlice(const TAbstractRadka& Nova, const TAbstractRadka* Vynechat)
{
    TAbstractRadka* jina = NajdiKlic(Nova.DejKlic(), Vynechat);
    if (!jina) return true;
    if (!DotazNahradit(jina, &Nova)) return false;
    ZrusRadek(m_radky.indexOf(jina));
    return true;
}

void TAbstractCol::EditujRadky(const QList<TAbstractRadka*>&) {}

bool TAbstractCol::ImportZarn(TZarnRec& ZarnRec)
{
    std::unique_ptr<TAbstractRadka> radek(NovyRadek());
    if (!radek->ImportZarn(ZarnRec)) return false;
    if (!PridejDisp(radek.release())) return false;
    Modifikace();
    return true;
}

void TAbstractCol::Modifikace()
{
    // The filtered view is rebuilt in the new order, so only the list itself is sorted.
    seradStabilne(m_radky);
    NastavFiltr(m_aktFiltr);
    if (!m_filtrCol.isEmpty()) emit RadkyZmeneny(0, pozice(m_filtrCol.size() - 1));
    PrekresliBrowse();
    DataZmenena = true;
}

QString TAbstractCol::PrevodNaString(const TAbstractRadka* Radek) const
{
    QString text;
    for (int i = 1; i <= m_popis.PocetPolozek; ++i)
        text += QStringLiteral(", ") + Radek->PrevodZRecord(i);
    return text.mid(1);
}

QString TAbstractCol::VratHlavicku() const
{
    QString text;
    for (int i = 0; i < m_popis.PocetPolozek; ++i)
        text += QStringLiteral(", ") + m_popis.Hlavicka[i];
    return text.mid(1);
}

void TAbstractCol::PrekresliBrowse() const
{
    platform::postGridRefresh();
}

void TAbstractCol::SpoctiDily(const TAbstractRadka*, std::int32_t&) const {}

QColor TAbstractCol::VratBarvu(int ACol, int) const
{
    if (ACol < 0 || ACol >= MaxPolozek) return QColor(Qt::black);
    return m_popis.Barva[ACol];
}

void TAbstractCol::NastavFiltr(TAbstractRadka* FiltrParc)
{
    QList<TAbstractRadka*> filtr;
    filtr.reserve(m_radky.size());
    for (TAbstractRadka* r : std::as_const(m_radky))
        if (!FiltrParc || !FiltrDilu || r->FiltrOK(FiltrParc)) filtr.append(r);
    m_aktFiltr = FiltrParc;
    ZobrazRadky(std::move(filtr));
    if (FiltrDilu) PrekresliBrowse();
}

void TAbstractCol::Serad()
{
    seradStabilne(m_radky);
    QList<TAbstractRadka*> filtr = m_filtrCol;
    seradStabilne(filtr);
    if (filtr == m_filtrCol) return;
    emit PoradiSeZmeni();
    m_filtrCol = std::move(filtr);
    emit PoradiZmeneno();
}

// ---------------------------------------------------------------- changes of the filtered list

void TAbstractCol::OdeberZeZobrazeni(const TAbstractRadka* r)
{
    const qsizetype i = m_filtrCol.indexOf(r);
    if (i >= 0) OdeberZeZobrazeni(i, i);
}

void TAbstractCol::OdeberZeZobrazeni(qsizetype Od, qsizetype Do)
{
    emit RadkyBudouOdebrany(pozice(Od), pozice(Do));
    m_filtrCol.remove(Od, Do - Od + 1);
    emit RadkyOdebrany(pozice(Od), pozice(Do));
}

void TAbstractCol::VlozDoZobrazeni(qsizetype Pozice, const QList<TAbstractRadka*>& Nove, qsizetype Od,
                                   qsizetype Do)
{
    const qsizetype pocet = Do - Od + 1;
    emit RadkyBudouVlozeny(pozice(Pozice), pozice(Pozice + pocet - 1));
    m_filtrCol.insert(Pozice, pocet, nullptr);
    std::copy(Nove.cbegin() + Od, Nove.cbegin() + Do + 1, m_filtrCol.begin() + Pozice);
    emit RadkyVlozeny(pozice(Pozice), pozice(Pozice + pocet - 1));
}

void TAbstractCol::NahradZobrazeni(QList<TAbstractRadka*> Nove)
{
    emit ZobrazeniSeNahradi();
    m_filtrCol = std::move(Nove);
    emit ZobrazeniNahrazeno();
}

void TAbstractCol::ZobrazRadky(QList<TAbstractRadka*> Nove)
{
    // Only the stretch between the common beginning and the common end changes.
    const QList<TAbstractRadka*>& stare = m_filtrCol;
    qsizetype zacatek = 0;
    const qsizetype spolecne = std::min(stare.size(), Nove.size());
    while (zacatek < spolecne && stare.at(zacatek) == Nove.at(zacatek))
        ++zacatek;
    qsizetype konecStare = stare.size(), konecNove = Nove.size();
    while (konecStare > zacatek && konecNove > zacatek &&
           stare.at(konecStare - 1) == Nove.at(konecNove - 1)) {
        --konecStare;
        --konecNove;
    }
    if (zacatek == konecStare && zacatek == konecNove) return;
    if (zacatek == konecStare) {
        VlozDoZobrazeni(zacatek, Nove, zacatek, konecNove - 1);
        return;
    }
    if (zacatek == konecNove) {
        OdeberZeZobrazeni(zacatek, konecStare - 1);
        return;
    }

    QSet<const TAbstractRadka*> vNovych, veStarych;
    vNovych.reserve(konecNove - zacatek);
    veStarych.reserve(konecStare - zacatek);
    for (qsizetype i = zacatek; i < konecNove; ++i)
        vNovych.insert(Nove.at(i));
    for (qsizetype i = zacatek; i < konecStare; ++i)
        veStarych.insert(stare.at(i));
    if (pocetUseku(stare, zacatek, konecStare, vNovych) + pocetUseku(Nove, zacatek, konecNove, veStarych) >
        MaxUseku) {
        NahradZobrazeni(std::move(Nove));
        return;
    }

    // The rows that go, from the last run back, so that the positions before stay valid.
    for (qsizetype i = konecStare; i > zacatek;) {
        if (vNovych.contains(m_filtrCol.at(i - 1))) {
            --i;
            continue;
        }
        const qsizetype posledni = i - 1;
        while (i > zacatek && !vNovych.contains(m_filtrCol.at(i - 1)))
            --i;
        OdeberZeZobrazeni(i, posledni);
    }
    // The rows that stay take their new order among themselves.
    QList<TAbstractRadka*> poradi;
    for (qsizetype i = zacatek; i < konecNove; ++i)
        if (veStarych.contains(Nove.at(i))) poradi.append(Nove.at(i));
    if (!std::equal(poradi.cbegin(), poradi.cend(), m_filtrCol.cbegin() + zacatek)) {
        emit PoradiSeZmeni();
        std::copy(poradi.cbegin(), poradi.cend(), m_filtrCol.begin() + zacatek);
        emit PoradiZmeneno();
    }
    // The rows that come, each run at its place in the new list.
    for (qsizetype i = zacatek; i < konecNove;) {
        if (veStarych.contains(Nove.at(i))) {
            ++i;
            continue;
        }
        const qsizetype prvni = i;
        while (i < konecNove && !veStarych.contains(Nove.at(i)))
            ++i;
        VlozDoZobrazeni(prvni, Nove, prvni, i - 1);
    }
    Q_ASSERT(m_filtrCol == Nove);
}
