#include "document/AbstractCol.h"

#include "document/Disk.h"
#include "document/Sdilene.h"
#include "platform/MessageBox.h"
#include "platform/UiNotify.h"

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
    if (TAbstractCol* t = r->m_tabulka) {
        t->m_radky.removeOne(r);
        t->m_filtrCol.removeOne(r);
    }
    if (PosledniRadka == r) PosledniRadka = nullptr;
}

void TAbstractCol::Extract(TAbstractRadka* r)
{
    if (r->m_tabulka != this) return;
    m_radky.removeOne(r);
    m_filtrCol.removeOne(r);
    r->m_tabulka = nullptr;
}

void TAbstractCol::Vymaz()
{
    // Detach first: each destructor may delete parts in other tables and must find
    // nothing of this table half-freed.
    QList<TAbstractRadka*> radky;
    radky.swap(m_radky);
    m_filtrCol.clear();
    for (TAbstractRadka* r : std::as_const(radky))
        r->m_tabulka = nullptr;
    for (TAbstractRadka* r : std::as_const(radky))
        delete r;
}

void TAbstractCol::ZrusRadek(qsizetype i)
{
    TAbstractRadka* r = m_radky.takeAt(i);
    m_filtrCol.removeOne(r);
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
    m_filtrCol.removeOne(puvodni);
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
        m_filtrCol.removeOne(puvodni);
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
    if (TAbstractRadka* jina = NajdiKlic(kopie->DejKlic(), PuvRadka)) {
        if (!DotazNahradit(jina, kopie.get())) return;
        ZrusRadek(m_radky.indexOf(jina));
    }
    if (PuvRadka->m_tabulka != this) return; // the row went with the replaced one
    PuvRadka->PrevezmiObsah(*kopie);
    kopie.reset();
    Modifikace();
    PosledniRadka = PuvRadka;
}

void TAbstractCol::EditujRadky(const QList<TAbstractRadka*>&) {}

void TAbstractCol::Modifikace()
{
    // The filtered view is rebuilt in the new order, so only the list itself is sorted.
    seradStabilne(m_radky);
    NastavFiltr(m_aktFiltr);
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
    m_filtrCol.clear();
    for (TAbstractRadka* r : std::as_const(m_radky))
        if (!FiltrParc || !FiltrDilu || r->FiltrOK(FiltrParc)) m_filtrCol.append(r);
    m_aktFiltr = FiltrParc;
    if (FiltrDilu) PrekresliBrowse();
}

void TAbstractCol::Serad()
{
    seradStabilne(m_radky);
    seradStabilne(m_filtrCol);
}
