// The input-data window's settings, the defaults for new jobs and the job file's frame.

#include "app/fVstData.h"

#include "document/Nastaveni.h"
#include "document/RamecZakazky.h"
#include "document/Sdilene.h"
#include "document/ui/NastaveniOkna.h"
#include "platform/MessageBox.h"

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPlainTextEdit>

namespace {

// Carries the window's fields between its widgets and two stores: the named settings and the plain
// data of TRamecZakazky. For the settings, tables of keys and member pointers drive both reading
// and writing, so one new row in a table covers both directions; the scales and check boxes of
// "Graf" are spelled out twice. CtiINI reads the window's own settings and, unless told to stop
// there, goes on to CtiVychozi, which reads what UlozVychozi saved one page at a time. UlozDoRamce
// and NactiZRamce mirror each other field by field, so a field added to one belongs in the other
// too.
const QString SekceVstData = QStringLiteral("VstData");
const QString SekcePP = QStringLiteral("PP");
const QString SekceGraf = QStringLiteral("Graf");
const QString SekceVstTxt = QStringLiteral("VstTxt");

// The lines of a memo as a list of strings: an empty memo has none.
QStringList radky(const QPlainTextEdit* Memo)
{
    const QString text = Memo->toPlainText();
    // Splitting an empty text would give a list with one empty string, not an empty list.
    if (text.isEmpty()) return {};
    QStringList r = text.split(QLatin1Char('\n'));
    // One final line break is not kept as a line: "a\nb\n" gives "a" and "b", while "a\n\n" gives
    // "a" and an empty line.
    if (r.size() > 1 && r.last().isEmpty()) r.removeLast();
    return r;
}

void nastavRadky(QPlainTextEdit* Memo, const QStringList& Radky)
{
    // No break follows the last line, and an empty list empties the memo.
    Memo->setPlainText(Radky.join(QLatin1Char('\n')));
}

// The history lists of the descriptive field and their keys.
struct TSeznam
{
    const char* Klic;
    // A pointer to member, applied as this->*Combo. Controls inherited from TOvladacePopPol fit as
    // well, because a pointer to a base's member converts to one of the derived class.
    TComboHistorie* TVstData::*Combo;
};
// Some keys, such as "Okres", also stand in PolePP. They do not collide: the histories go to the
// section "VstData", the default texts to "PP".
const TSeznam Seznamy[] = {{"Okres", &TVstData::Okres},          {"Obec", &TVstData::Obec},
                           {"KU", &TVstData::KatUzemi},          {"Over", &TVstData::Overil},
                           {"OverPol", &TVstData::OverilPol},    {"Potvr", &TVstData::Potvrdil},
                           {"PotvrPol", &TVstData::PotvrdilPol}, {"Hranice", &TVstData::Hranice}};

// The strings of the defaults "PP", in the order they are written.
enum class TDruhPole
{
    Edit,
    Combo
};
struct TPolePP
{
    const char* Klic;
    // Tells which of the two pointers below is set. The other is null in the table, so Druh has to
    // be tested before either is used.
    TDruhPole Druh;
    QLineEdit* TVstData::*Edit;
    TComboHistorie* TVstData::*Combo;
};
const TPolePP PolePP[] = {
    {"CisloPlanu", TDruhPole::Edit, &TVstData::CisloPlanu, nullptr},
    {"Okres", TDruhPole::Combo, nullptr, &TVstData::Okres},
    {"Obec", TDruhPole::Combo, nullptr, &TVstData::Obec},
    {"KU", TDruhPole::Combo, nullptr, &TVstData::KatUzemi},
    {"ML", TDruhPole::Edit, &TVstData::MapList, nullptr},
    {"Over", TDruhPole::Combo, nullptr, &TVstData::Overil},
    {"OverPol", TDruhPole::Combo, nullptr, &TVstData::OverilPol},
    {"OverDne", TDruhPole::Edit, &TVstData::OverilDne, nullptr},
    {"OverCis", TDruhPole::Edit, &TVstData::OverilCislo, nullptr},
    {"PotvrPol", TDruhPole::Combo, nullptr, &TVstData::PotvrdilPol},
    {"Potvr", TDruhPole::Combo, nullptr, &TVstData::Potvrdil},
    {"PotvrDne", TDruhPole::Edit, &TVstData::PotvrdilDne, nullptr},
    {"PotvrCis", TDruhPole::Edit, &TVstData::PotvrdilCislo, nullptr},
    {"Hranice", TDruhPole::Combo, nullptr, &TVstData::Hranice},
    {"CisloKU", TDruhPole::Edit, &TVstData::CisloKU, nullptr},
};

struct TMemoTxt
{
    const char* Klic;
    QPlainTextEdit* TVstData::*Memo;
};
const TMemoTxt MemaTxt[] = {{"VypocetZac", &TVstData::VypocetZac},
                            {"VypocetKon", &TVstData::VypocetKon},
                            {"VykazKonForm", &TVstData::VykazKonForm},
                            {"VykazPredPopPol", &TVstData::VykazPredPopPol}};

void nastavMeritko(QComboBox* Meritko, int Polozka)
{
    // An index outside the list leaves the selection as it is: with 3 items, both -1 and 3 are
    // ignored. A box with nothing selected reports -1, so such a value can come back from a store.
    if (Polozka >= 0 && Polozka < Meritko->count()) Meritko->setCurrentIndex(Polozka);
}

} // namespace

// ---------------------------------------------------------------- settings

void TVstData::UlozINI(const QString& Jmeno)
{
    const auto Store = OtevriNastaveni(Jmeno);
    // The placement belongs to the MDI frame around this widget, so it is saved only while that
    // frame exists and is the parent.
    if (QWidget* okno = parentWidget(); m_Okno && qobject_cast<QMdiSubWindow*>(okno))
        UlozPoziciOkna(*okno, *Store, SekceVstData);
    // The remembered entries are saved here, not the text now standing in the box.
    for (const TSeznam& s : Seznamy)
        UlozSeznam(*Store, SekceVstData, QLatin1String(s.Klic), (this->*s.Combo)->Polozky());
    Store->writeBool(SekceVstData, QStringLiteral("CeleRadky1"), Akce.CeleRadky->isChecked());
    Store->flush();
}

void TVstData::CtiINI(const QString& Jmeno, TRozsahCteni Rozsah)
{
    const auto Store = OtevriNastaveni(Jmeno);
    if (const QWidget* okno = parentWidget(); m_Okno && qobject_cast<const QMdiSubWindow*>(okno)) {
        // The frame is placed once the main window is on screen; before, its area has no size.
        TPoziceOkna pozice = m_Pozice ? *m_Pozice : TPoziceOkna{QRect(okno->pos(), okno->size()), true};
        ::CtiPoziciOkna(pozice, *Store, SekceVstData, false);
        // A placement still waiting from an earlier reading was the starting value above,
        // otherwise the frame's present geometry. The result stays here until it can be applied.
        m_Pozice = std::make_unique<TPoziceOkna>(pozice);
        if (m_Zobrazeno) PouzijPozici();
    }
    for (const TSeznam& s : Seznamy) {
        // A new list for each box, so that no entries of one history can pass into the next.
        QStringList seznam;
        CtiSeznam(*Store, SekceVstData, QLatin1String(s.Klic), seznam);
        (this->*s.Combo)->NastavPolozky(seznam);
    }
    // The present state is the fallback, so settings without this key change nothing.
    Akce.CeleRadky->setChecked(
        Store->readBool(SekceVstData, QStringLiteral("CeleRadky1"), Akce.CeleRadky->isChecked()));
    // Called directly because setChecked emits toggled only when the state changes, and never
    // triggered.
    PrepniCeleRadky();
    // An import of settings ends here, before the open job's fields and its modified flag are
    // touched.
    if (Rozsah == TRozsahCteni::JenOkno) return;
    CtiVychozi(*Store);
    // Has to follow CtiVychozi: filling the widgets fires their change signals, and the flag must
    // end up cleared whatever those did to it.
    DataZmenena = false;
}

void TVstData::CtiVychozi(const platform::SettingsStore& Store)
{
    QStringList seznam;
    CtiSeznam(Store, SekcePP, QStringLiteral("Pro"), seznam);
    nastavRadky(Pro, seznam);
    Vyhotovitel->clear();
    CtiSeznam(Store, SekcePP, QStringLiteral("Vyhotovitel"), seznam);
    nastavRadky(Vyhotovitel, seznam);
    for (const TPolePP& p : PolePP) {
        // The present text is not passed as a fallback, unlike with the values of "Graf" below, so
        // a text of the previous job is not offered as a default.
        const QString hodnota = Store.readString(SekcePP, QLatin1String(p.Klic));
        if (p.Druh == TDruhPole::Edit)
            (this->*p.Edit)->setText(hodnota);
        else
            (this->*p.Combo)->setEditText(hodnota);
    }

    // Two guards apply: a missing key yields the present index, and a stored index beyond the list
    // is dropped by nastavMeritko.
    nastavMeritko(MeritkoKN,
                  Store.readInteger(SekceGraf, QStringLiteral("MeritkoKN"), MeritkoKN->currentIndex()));
    nastavMeritko(MeritkoPK,
                  Store.readInteger(SekceGraf, QStringLiteral("MeritkoPK"), MeritkoPK->currentIndex()));
    GlobCisloLM->setText(Store.readString(SekceGraf, QStringLiteral("GlobCisloLM"), GlobCisloLM->text()));
    GlobCisloLMPoz->setText(
        Store.readString(SekceGraf, QStringLiteral("GlobCisloLMPoz"), GlobCisloLMPoz->text()));
    RezimDKM->setChecked(Store.readBool(SekceGraf, QStringLiteral("RezimDKM"), RezimDKM->isChecked()));
    VyrovDily->setChecked(Store.readBool(SekceGraf, QStringLiteral("VyrovDily"), VyrovDily->isChecked()));
    cbStavebniPrvni->setChecked(
        Store.readBool(SekceGraf, QStringLiteral("StavebniPrvni"), cbStavebniPrvni->isChecked()));

    for (const TMemoTxt& m : MemaTxt) {
        CtiSeznam(Store, SekceVstTxt, QLatin1String(m.Klic), seznam);
        nastavRadky(this->*m.Memo, seznam);
    }
}

void TVstData::UlozVychozi(int Strana)
{
    // Asked before the settings are opened, so any answer other than Yes leaves the stored
    // defaults as they were.
    if (platform::ask(
            {QStringLiteral("Dotaz"),
             QStringLiteral("Opravdu uložit tyto údaje jako výchozí pro všechny nově vytvořené soubory?"),
             platform::MessageIcon::Question, platform::MessageButton::Yes | platform::MessageButton::No}) !=
        platform::MessageButton::Yes)
        return;
    const auto Store = OtevriNastaveni(QLatin1String(KlicNastaveni));
    // Only the section of the given page is written; the defaults of the other pages keep their
    // values.
    switch (Strana) {
    case StranaPopPol:
        UlozSeznam(*Store, SekcePP, QStringLiteral("Pro"), radky(Pro));
        UlozSeznam(*Store, SekcePP, QStringLiteral("Vyhotovitel"), radky(Vyhotovitel));
        // Empty texts are written too, so clearing a field and saving replaces its earlier
        // default.
        for (const TPolePP& p : PolePP)
            Store->writeString(SekcePP, QLatin1String(p.Klic),
                               p.Druh == TDruhPole::Edit ? (this->*p.Edit)->text()
                                                         : (this->*p.Combo)->currentText());
        break;
    case StranaGrafPodkl:
        // The position in the list is stored, not the scale itself. Reordering the items of the
        // box would change the meaning of defaults already saved.
        Store->writeInteger(SekceGraf, QStringLiteral("MeritkoKN"), MeritkoKN->currentIndex());
        Store->writeString(SekceGraf, QStringLiteral("GlobCisloLM"), GlobCisloLM->text());
        Store->writeInteger(SekceGraf, QStringLiteral("MeritkoPK"), MeritkoPK->currentIndex());
        Store->writeString(SekceGraf, QStringLiteral("GlobCisloLMPoz"), GlobCisloLMPoz->text());
        Store->writeBool(SekceGraf, QStringLiteral("RezimDKM"), RezimDKM->isChecked());
        Store->writeBool(SekceGraf, QStringLiteral("VyrovDily"), VyrovDily->isChecked());
        Store->writeBool(SekceGraf, QStringLiteral("StavebniPrvni"), cbStavebniPrvni->isChecked());
        break;
    case StranaGenTexty:
        for (const TMemoTxt& m : MemaTxt)
            UlozSeznam(*Store, SekceVstTxt, QLatin1String(m.Klic), radky(this->*m.Memo));
        break;
    default:
        // A page without defaults, such as the parcel page, writes nothing.
        return;
    }
    Store->flush();
}

// ---------------------------------------------------------------- the job file's frame

void TVstData::UlozDoRamce(TRamecZakazky& Ramec) const
{
    // As in the settings, the scale goes out as a list position, so the order of the items also
    // matters to saved jobs.
    Ramec.MerKN = MeritkoKN->currentIndex();
    Ramec.GlobCisloLM = GlobCisloLM->text();
    Ramec.GlobCisloLMPoz = GlobCisloLMPoz->text();
    Ramec.MerPK = MeritkoPK->currentIndex();
    // The frame calls this value RezimKMD, the window RezimDKM; NactiZRamce pairs them the same
    // way.
    Ramec.RezimKMD = RezimDKM->isChecked();
    Ramec.VypocetZac = radky(VypocetZac);
    Ramec.VypocetKon = radky(VypocetKon);
    Ramec.VykazKonForm = radky(VykazKonForm);
    Ramec.VykazPredPopPol = radky(VykazPredPopPol);
    Ramec.Pro = radky(Pro);
    Ramec.Vyhotovitel = radky(Vyhotovitel);
    Ramec.CisloPlanu = CisloPlanu->text();
    // The text is taken rather than an index, since the user may have typed a name that is not in
    // the history.
    Ramec.Okres = Okres->currentText();
    Ramec.Obec = Obec->currentText();
    Ramec.KatUzemi = KatUzemi->currentText();
    Ramec.MapList = MapList->text();
    Ramec.Hranice = Hranice->currentText();
    Ramec.Overil = Overil->currentText();
    Ramec.OverilDne = OverilDne->text();
    Ramec.OverilCislo = OverilCislo->text();
    Ramec.Potvrdil = Potvrdil->currentText();
    Ramec.PotvrdilDne = PotvrdilDne->text();
    Ramec.PotvrdilCislo = PotvrdilCislo->text();
    Ramec.CisloKU = CisloKU->text();
    Ramec.OverilPol = OverilPol->currentText();
    Ramec.PotvrdilPol = PotvrdilPol->currentText();
    Ramec.StavebniPrvni = cbStavebniPrvni->isChecked();
}

void TVstData::NactiZRamce(const TRamecZakazky& Ramec)
{
    // A position outside the list leaves the scale that was selected before the call. DataZmenena
    // is not reset in this method, so that remains with the caller.
    nastavMeritko(MeritkoKN, Ramec.MerKN);
    GlobCisloLM->setText(Ramec.GlobCisloLM);
    GlobCisloLMPoz->setText(Ramec.GlobCisloLMPoz);
    nastavMeritko(MeritkoPK, Ramec.MerPK);
    RezimDKM->setChecked(Ramec.RezimKMD);
    nastavRadky(VypocetZac, Ramec.VypocetZac);
    nastavRadky(VypocetKon, Ramec.VypocetKon);
    nastavRadky(VykazKonForm, Ramec.VykazKonForm);
    nastavRadky(VykazPredPopPol, Ramec.VykazPredPopPol);
    nastavRadky(Pro, Ramec.Pro);
    nastavRadky(Vyhotovitel, Ramec.Vyhotovitel);
    CisloPlanu->setText(Ramec.CisloPlanu);
    // Sets only the text in the edit line; the box's list of remembered entries is not changed by
    // it.
    Okres->setEditText(Ramec.Okres);
    Obec->setEditText(Ramec.Obec);
    KatUzemi->setEditText(Ramec.KatUzemi);
    MapList->setText(Ramec.MapList);
    Hranice->setEditText(Ramec.Hranice);
    Overil->setEditText(Ramec.Overil);
    OverilDne->setText(Ramec.OverilDne);
    OverilCislo->setText(Ramec.OverilCislo);
    Potvrdil->setEditText(Ramec.Potvrdil);
    PotvrdilDne->setText(Ramec.PotvrdilDne);
    PotvrdilCislo->setText(Ramec.PotvrdilCislo);
    CisloKU->setText(Ramec.CisloKU);
    OverilPol->setEditText(Ramec.OverilPol);
    PotvrdilPol->setEditText(Ramec.PotvrdilPol);
    cbStavebniPrvni->setChecked(Ramec.StavebniPrvni);
}
