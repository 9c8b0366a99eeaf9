/*
 * Keeps looked-up parcels sorted and moves them between memory and a settings store. Uloz and Cti
 * walk the same two tables of key names and member pointers, so a field entered there is both
 * written and read. The store's name decides between a registry subkey and a file. Pridej and Cti
 * both sort, and the resulting order gives the section numbers that Uloz writes.
 */
#include "lookups/SeznamNahlizeni.h"

#include "document/Nastaveni.h"
#include "lookups/KlicParcely.h"
#include "platform/SettingsStore.h"

#include <QCollator>
#include <QCollatorSortKey>
#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>

#include <algorithm>

namespace {

constexpr char PodklicNKN[] = "NKN";
constexpr char SekceInfo[] = "Info";
const QString PriponaINI = QStringLiteral(".ini");

QString SekcePolozky(qsizetype Index)
{
    return QStringLiteral("P") + QString::number(Index);
}

// The lists of a parcel under their key prefixes.
struct TSeznamParcely
{
    const char* Prefix;
    QStringList TNahlParc::*Seznam;
};
// The prefixes belong to the stored format: after a change here, Cti would no longer find lists
// saved under the old one.
constexpr TSeznamParcely SeznamyParcely[] = {
    {"Vla", &TNahlParc::Vlastnici},
    {"BPEJ", &TNahlParc::BPEJ},
    {"VybranaPrava", &TNahlParc::VybranaPrava},
    {"Omezeni", &TNahlParc::Omezeni},
    {"JZap", &TNahlParc::JineZapisy},
    {"Nes", &TNahlParc::Nesoulady},
    {"Ochrana", &TNahlParc::Ochrana},
    {"Dalsi", &TNahlParc::Dalsi},
};

// The texts of a parcel under their keys; KK is known only while the database is open.
struct TTextParcely
{
    const char* Klic;
    QString TNahlParc::*Text;
};
constexpr TTextParcely TextyParcely[] = {
    {"PC", &TNahlParc::PC},         {"vym", &TNahlParc::vym}, {"ku", &TNahlParc::ku},
    {"typ", &TNahlParc::typ},       {"ML", &TNahlParc::ML},   {"kva", &TNahlParc::kva},
    {"druh", &TNahlParc::druh},     {"vyu", &TNahlParc::vyu}, {"LV", &TNahlParc::LV},
    {"ParcKN", &TNahlParc::ParcKN},
};

// The name of the settings key stands for the registry. The comparison is exact, and any other
// name is treated as a file.
bool JeRegistr(const QString& Jmeno)
{
    return Jmeno == QLatin1String(KlicNastaveni);
}

std::unique_ptr<platform::SettingsStore> OtevriSeznam(const QString& Jmeno)
{
    if (JeRegistr(Jmeno))
        return std::make_unique<platform::RegistryStore>(
            Jmeno + QLatin1Char('\\') + QLatin1String(PodklicNKN), QLatin1String(PodklicNKN));
    return OtevriNastaveni(JmenoSeznamuNKN(Jmeno));
}

} // namespace

QString TextPolozky(const TNahlParc& Parcela)
{
    // When ku already ends in a blank, as Cti ensures for "PKN", two blanks stand before typ.
    return Parcela.ku + QLatin1Char(' ') + Parcela.typ + QLatin1Char(' ') + Parcela.PC;
}

QString JmenoSeznamuNKN(const QString& Jmeno)
{
    if (JeRegistr(Jmeno)) return Jmeno + QLatin1Char('\\') + QLatin1String(PodklicNKN);
    // Only the file's own extension: a folder named "x.ini" stays as it is.
    if (QFileInfo(Jmeno).fileName().endsWith(PriponaINI, Qt::CaseInsensitive))
        return Jmeno.left(Jmeno.size() - PriponaINI.size()) + QStringLiteral("_NKN.ini");
    // Uloz takes an unchanged file name as the sign that the file is shared with other sections.
    return Jmeno;
}

void TSeznamNahlizeni::NastavVybranoVse(bool Vybrano)
{
    for (TPolozka& Polozka : m_Polozky)
        Polozka.Vybrano = Vybrano;
}

qsizetype TSeznamNahlizeni::Pridej(std::unique_ptr<TNahlParc> Parcela, bool Vybrano)
{
    // Sorting moves the items but not the parcel objects they point to, so this address still
    // identifies the new parcel when its index is looked up.
    const TNahlParc* Nova = Parcela.get();
    m_Polozky.push_back({std::move(Parcela), Vybrano});
    Serad();
    const auto Je = std::find_if(m_Polozky.begin(), m_Polozky.end(),
                                 [Nova](const TPolozka& P) { return P.Parcela.get() == Nova; });
    return Je - m_Polozky.begin();
}

void TSeznamNahlizeni::Odeber(qsizetype Index)
{
    // An index out of range is ignored here, whereas Parcela and Vybrano throw through at().
    if (Index < 0 || Index >= Pocet()) return;
    m_Polozky.erase(m_Polozky.begin() + Index);
}

void TSeznamNahlizeni::Serad()
{
    QCollator Razeni{QLocale(QLocale::Czech, QLocale::CzechRepublic)};
    Razeni.setCaseSensitivity(Qt::CaseInsensitive);
    // Pairs each item with its collation key, so the key is computed once per parcel and not in
    // every comparison.
    struct TKlic
    {
        QCollatorSortKey Klic;
        TPolozka Polozka;
    };
    std::vector<TKlic> Klice;
    Klice.reserve(m_Polozky.size());
    for (TPolozka& Polozka : m_Polozky) {
        const TNahlParc& P = *Polozka.Parcela;
        // P refers to the parcel itself, not to the pointer, and the braces evaluate left to
        // right, so the key is complete before the item is moved away.
        Klice.push_back({Razeni.sortKey(P.ku + P.typ + KlicParcely(P.PC)), std::move(Polozka)});
    }
    std::stable_sort(Klice.begin(), Klice.end(),
                     [](const TKlic& A, const TKlic& B) { return A.Klic.compare(B.Klic) < 0; });
    // The items left here hold null pointers after the move and must go before the sorted ones are
    // put back.
    m_Polozky.clear();
    for (TKlic& K : Klice)
        m_Polozky.push_back(std::move(K.Polozka));
}

QString TSeznamNahlizeni::Uloz(const QString& Jmeno) const
{
    // Removes the items of a longer earlier list; it has to happen before the store on this subkey
    // is opened and filled.
    if (JeRegistr(Jmeno)) platform::UserRegistry::instance().eraseKey(QLatin1String(PodklicNKN));
    const auto Store = OtevriSeznam(Jmeno);
    // A list of its own file is replaced whole; in a shared file only the parcels' sections.
    static const QRegularExpression SekceParcely(QStringLiteral("^P\\d+$"),
                                                 QRegularExpression::CaseInsensitiveOption);
    // "job.ini" maps to "job_NKN.ini", a different name, so that file belongs to the list;
    // "job.dat" maps to itself and is shared.
    const bool VlastniSoubor = !JeRegistr(Jmeno) && JmenoSeznamuNKN(Jmeno) != Jmeno;
    // Without this, saving two parcels over five would leave sections P2 to P4 behind.
    for (const QString& Sekce : Store->sections())
        if (VlastniSoubor || SekceParcely.match(Sekce).hasMatch()) Store->eraseSection(Sekce);

    const QString Info = QLatin1String(SekceInfo);
    Store->writeInteger(Info, QStringLiteral("Verze"), 1);
    Store->writeInteger(Info, QStringLiteral("Pocet"), static_cast<int>(Pocet()));
    for (qsizetype i = 0; i < Pocet(); ++i) {
        const QString Sekce = SekcePolozky(i);
        const TNahlParc& P = Parcela(i);
        Store->writeBool(Sekce, QStringLiteral("vyber"), Vybrano(i));
        for (const TTextParcely& T : TextyParcely)
            Store->writeString(Sekce, QLatin1String(T.Klic), P.*T.Text);
        for (const TSeznamParcely& S : SeznamyParcely)
            UlozSeznam(*Store, Sekce, QLatin1String(S.Prefix), P.*S.Seznam);
    }
    // Only an error from flush becomes the returned text; an exception thrown earlier in the
    // method reaches the caller.
    try {
        Store->flush();
    } catch (const platform::SettingsError& Chyba) {
        return QString::fromLocal8Bit(Chyba.what());
    }
    return {};
}

void TSeznamNahlizeni::Cti(const QString& Jmeno)
{
    // Cleared before reading, so a store without a count leaves an empty list and not the previous
    // one.
    m_Polozky.clear();
    const auto Store = OtevriSeznam(Jmeno);
    // This local hides the method Pocet() for the rest of the function.
    const int Pocet = Store->readInteger(QLatin1String(SekceInfo), QStringLiteral("Pocet"), 0);
    for (int i = 0; i < Pocet; ++i) {
        const QString Sekce = SekcePolozky(i);
        // A count larger than the list the store holds is not believed.
        if (!Store->sectionExists(Sekce)) break;
        auto P = std::make_unique<TNahlParc>();
        for (const TTextParcely& T : TextyParcely)
            P.get()->*T.Text = Store->readString(Sekce, QLatin1String(T.Klic));
        for (const TSeznamParcely& S : SeznamyParcely)
            CtiSeznam(*Store, Sekce, QLatin1String(S.Prefix), P.get()->*S.Seznam);
        // The closing blank is part of the sort key that puts KN parcels first, so a text stored
        // without it gets it back.
        if (P->typ == QLatin1String("PKN") && !P->ku.endsWith(QLatin1Char(' '))) P->ku += QLatin1Char(' ');
        // An item with no stored check mark counts as checked.
        m_Polozky.push_back({std::move(P), Store->readBool(Sekce, QStringLiteral("vyber"), true)});
    }
    Serad();
}
