/*
 * Asks for an ownership sheet in one of four ways: by its number, by the entitled subject, by a
 * parcel or by a house number. The radio buttons decide the way; ZvolZpusob mirrors them in
 * FZpusobZadani and enables only the matching edits. On OK the base class calls KontrolaZadani,
 * which turns the texts of the chosen way into the F fields, and then UlozDoKonfigurace, which
 * copies fields into FKonfigurace. That object belongs to the caller and must outlive the dialog.
 */
#include "RodoDuze/ui/DlgLV.h"

#include "document/HlaseniVypoctu.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>

namespace {

// A whole number as typed; false for anything else.
bool CeleCislo(const QString& Text, int& Cislo)
{
    // Empty text and numbers beyond the range of int, such as 3000000000, fail too. Cislo is
    // written only on success, so a field passed here keeps its former value after a typing error.
    bool ok = false;
    const int hodnota = Text.toInt(&ok);
    if (ok) Cislo = hodnota;
    return ok;
}

// Empty text passes, which lets the birth number be left out. Only the digits 0 to 9 count, not
// those of other scripts.
bool JenCislice(const QString& Text)
{
    for (const QChar c : Text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return false;
    }
    return true;
}

// The search's wildcard is "%".
QString SHvezdickou(QString Text)
{
    // "Nov*" becomes "Nov%"; Text is a copy, so what the edit shows does not change.
    return Text.replace(QLatin1Char('*'), QLatin1Char('%'));
}

} // namespace

TLVDlg::TLVDlg(QWidget* AOwner, TNastaveniDlgLV& AKonfigurace)
    : TBaseDlg(AOwner), FKonfigurace(AKonfigurace),
      m_rbCislemLV(new QRadioButton(QStringLiteral("Číslem listu vlastnictví"), this)),
      m_rbNazvemOPSUB(new QRadioButton(QStringLiteral("Zadáním oprávněného subjektu"), this)),
      m_rbParcelou(new QRadioButton(QStringLiteral("Parcelním číslem"), this)),
      m_rbCislemPopisnym(new QRadioButton(QStringLiteral("Číslem popisným"), this)),
      m_skupinaSubjekt(new QGroupBox(QStringLiteral(" Oprávněný subjekt "), this)),
      m_edCisloTel(new QLineEdit(this)), m_edPrijmeni(new QLineEdit(m_skupinaSubjekt)),
      m_edJmeno(new QLineEdit(m_skupinaSubjekt)), m_edRC(new QLineEdit(m_skupinaSubjekt)),
      m_edNazev(new QLineEdit(m_skupinaSubjekt)), m_edICO(new QLineEdit(m_skupinaSubjekt)),
      m_edParcelou(new QLineEdit(this)), m_edCislemPopisnym(new QLineEdit(this))
{
    setWindowTitle(QStringLiteral("Výpis listu vlastnictví"));
    auto* subjekt = new QFormLayout(m_skupinaSubjekt);
    subjekt->addRow(QStringLiteral("Příjmení:"), m_edPrijmeni);
    subjekt->addRow(QStringLiteral("Jméno:"), m_edJmeno);
    subjekt->addRow(QStringLiteral("RČ:"), m_edRC);
    subjekt->addRow(QStringLiteral("Název:"), m_edNazev);
    subjekt->addRow(QStringLiteral("IČO:"), m_edICO);

    auto* mrizka = new QGridLayout;
    mrizka->addWidget(m_rbCislemLV, 0, 0);
    mrizka->addWidget(m_edCisloTel, 0, 1);
    mrizka->addWidget(m_rbNazvemOPSUB, 1, 0, 1, 2);
    mrizka->addWidget(m_skupinaSubjekt, 2, 0, 1, 2);
    mrizka->addWidget(m_rbParcelou, 3, 0);
    mrizka->addWidget(m_edParcelou, 3, 1);
    mrizka->addWidget(m_rbCislemPopisnym, 4, 0);
    mrizka->addWidget(m_edCislemPopisnym, 4, 1);
    Obsah()->addLayout(mrizka);

    // The defaults come first, because the remembered values below overwrite some of them. With a
    // remembered number of 0 the edit goes on showing the default 10001.
    NastavVychozi();
    FZpusobZadani = FKonfigurace.ZpusobZadani;
    FCisloTel = FKonfigurace.CisloTel;
    if (FCisloTel != 0) m_edCisloTel->setText(QString::number(FCisloTel));
    switch (FZpusobZadani) {
    case TZpusobZadaniLV::zzNazvem:
        m_rbNazvemOPSUB->setChecked(true);
        break;
    case TZpusobZadaniLV::zzParcelou:
        m_rbParcelou->setChecked(true);
        break;
    case TZpusobZadaniLV::zzCislemPopisnym:
        m_rbCislemPopisnym->setChecked(true);
        break;
    // The sheet number also serves for a remembered value that is none of the four ways, so one
    // button is checked in every case and ZvolZpusob does not throw.
    default:
        m_rbCislemLV->setChecked(true);
        break;
    }
    // Called by hand, since the buttons are not connected yet. The focus is left to PriZobrazeni.
    ZvolZpusob(false);
    for (QRadioButton* rb : {m_rbCislemLV, m_rbNazvemOPSUB, m_rbParcelou, m_rbCislemPopisnym})
        connect(rb, &QRadioButton::toggled, this, [this](bool zapnuto) {
            // A change of way sends two signals, one from the button going off and one from the
            // button going on; only the second is acted on.
            if (zapnuto) ZvolZpusob(true);
        });
}

// Called from the constructor, where the virtual call reaches this class's version even if a
// further subclass overrides it.
void TLVDlg::NastavVychozi()
{
    FCisloTel = 10001;
    FPrijmeni.clear();
    FJmeno.clear();
    FNazev.clear();
    FRC.clear();
    FDil.clear();
    FICO = 0;
    FKmenoveCislo = 0;
    FPoddeleni = 0;
    FCisloPopisne = 0;
    FStavebniParcelaZadanim = FPKParcelaZadanim = FPridelParcelaZadanim = false;
    m_edCisloTel->setText(QString::number(FCisloTel));
}

// FZpusobZadani is set first, because the enabling below and PrvniEdit both read it.
void TLVDlg::ZvolZpusob(bool presunFokus)
{
    if (m_rbCislemLV->isChecked())
        FZpusobZadani = TZpusobZadaniLV::zzCislem;
    else if (m_rbNazvemOPSUB->isChecked())
        FZpusobZadani = TZpusobZadaniLV::zzNazvem;
    else if (m_rbParcelou->isChecked())
        FZpusobZadani = TZpusobZadaniLV::zzParcelou;
    else if (m_rbCislemPopisnym->isChecked())
        FZpusobZadani = TZpusobZadaniLV::zzCislemPopisnym;
    else
        throw ENeznamyZpusobZadaniLV();
    m_edCisloTel->setEnabled(FZpusobZadani == TZpusobZadaniLV::zzCislem);
    for (QLineEdit* ed : {m_edPrijmeni, m_edJmeno, m_edRC, m_edNazev, m_edICO})
        ed->setEnabled(FZpusobZadani == TZpusobZadaniLV::zzNazvem);
    m_edParcelou->setEnabled(FZpusobZadani == TZpusobZadaniLV::zzParcelou);
    m_edCislemPopisnym->setEnabled(FZpusobZadani == TZpusobZadaniLV::zzCislemPopisnym);
    // Comes after the enabling, as a disabled edit cannot take the focus.
    if (presunFokus) PrvniEdit()->setFocus();
}

QLineEdit* TLVDlg::PrvniEdit() const
{
    switch (FZpusobZadani) {
    case TZpusobZadaniLV::zzNazvem:
        return m_edPrijmeni;
    case TZpusobZadaniLV::zzParcelou:
        return m_edParcelou;
    case TZpusobZadaniLV::zzCislemPopisnym:
        return m_edCislemPopisnym;
    default:
        return m_edCisloTel;
    }
}

void TLVDlg::PriZobrazeni()
{
    // The dialog is not visible yet; Qt remembers the edit and gives it the focus once the window
    // becomes active.
    PrvniEdit()->setFocus();
    // The base class has just made a new copy of the areas, so the names shown must be read again.
    ObnovKatuze();
}

// Only the chosen way is checked; text left in the edits of the other ways cannot block OK.
bool TLVDlg::KontrolaZadani()
{
    if (m_rbCislemLV->isChecked()) return KontrolaCisla();
    if (m_rbNazvemOPSUB->isChecked()) return KontrolaSubjektu();
    if (m_rbParcelou->isChecked()) return KontrolaParcely();
    if (m_rbCislemPopisnym->isChecked()) return KontrolaCislaPopisneho();
    throw ENeznamyZpusobZadaniLV();
}

bool TLVDlg::KontrolaCisla()
{
    if (m_edCisloTel->text().trimmed().isEmpty() || !CeleCislo(m_edCisloTel->text(), FCisloTel)) {
        m_edCisloTel->setFocus();
        ZobrazChybu(QStringLiteral("Chybně zadané číslo LV."));
        return false;
    }
    return true;
}

// The names are taken over at once, but FICO and FRC only when both numbers pass. After a failure
// nothing reaches FKonfigurace, because accept stops before storing.
bool TLVDlg::KontrolaSubjektu()
{
    FPrijmeni = SHvezdickou(m_edPrijmeni->text());
    FJmeno = SHvezdickou(m_edJmeno->text());
    FNazev = SHvezdickou(m_edNazev->text());
    int ico = 0;
    // An empty field is allowed and gives 0.
    const bool icoOk = m_edICO->text().isEmpty() || CeleCislo(m_edICO->text(), ico);
    // A birth number is written with one slash or none.
    QString rc = m_edRC->text();
    // Only the first slash is removed: "111111/1111" becomes "1111111111", while "11/11/11"
    // becomes "1111/11" and fails the digit test.
    if (const qsizetype lomitko = rc.indexOf(QLatin1Char('/')); lomitko >= 0) rc.remove(lomitko, 1);
    const bool rcOk = JenCislice(rc);
    if (!icoOk || !rcOk) {
        ZobrazChybu(QStringLiteral("Chybně zadané parametry oprávněného subjektu."));
        return false;
    }
    FICO = ico;
    // Kept as text, so leading zeros survive and ten digits need not fit into an int.
    FRC = rc;
    return true;
}

bool TLVDlg::KontrolaParcely()
{
    const QString text = m_edParcelou->text();
    const TRozborParcCisla rozbor(text);
    // Platne is tested first, so the numerator is converted only for a text that was recognised as
    // a parcel number.
    bool ok = rozbor.Platne && CeleCislo(rozbor.Citatel, FKmenoveCislo);
    if (ok) {
        FDil = rozbor.Dil;
        FStavebniParcelaZadanim = rozbor.StavebniParcelaZadanim;
        FPKParcelaZadanim = rozbor.PKParcelaZadanim;
        FPridelParcelaZadanim = rozbor.PridelParcelaZadanim;
        // -1 stands for a number without a denominator and differs from a typed 0. Citatel "12"
        // with an empty Jmenovatel gives 12 and -1; with Jmenovatel "3" it gives 12 and 3.
        FPoddeleni = -1;
        if (!rozbor.Jmenovatel.isEmpty()) ok = CeleCislo(rozbor.Jmenovatel, FPoddeleni);
    }
    if (!ok) {
        ZobrazChybu(QStringLiteral("Číslo \"%1\" není platné parcelní číslo.").arg(text));
        return false;
    }
    return true;
}

bool TLVDlg::KontrolaCislaPopisneho()
{
    // Empty text needs no test of its own, as CeleCislo refuses it.
    if (!CeleCislo(m_edCislemPopisnym->text(), FCisloPopisne)) {
        ZobrazChybu(QStringLiteral("Chybně zadané číslo popisné."));
        return false;
    }
    return true;
}

// Runs only after KontrolaZadani has succeeded, so the fields of the chosen way are fresh. Values
// remembered for the other ways stay: confirming a house number leaves the stored sheet number and
// subject as they were.
void TLVDlg::UlozDoKonfigurace()
{
    FKonfigurace.ZpusobZadani = FZpusobZadani;
    switch (FZpusobZadani) {
    case TZpusobZadaniLV::zzCislem:
        FKonfigurace.CisloTel = FCisloTel;
        break;
    case TZpusobZadaniLV::zzNazvem:
        FKonfigurace.Prijmeni = FPrijmeni;
        FKonfigurace.Jmeno = FJmeno;
        FKonfigurace.Nazev = FNazev;
        FKonfigurace.ICO = FICO;
        FKonfigurace.RC = FRC;
        break;
    case TZpusobZadaniLV::zzCislemPopisnym:
        FKonfigurace.CisloPopisne = FCisloPopisne;
        break;
    // For a parcel only the way itself is remembered.
    default:
        break;
    }
}
