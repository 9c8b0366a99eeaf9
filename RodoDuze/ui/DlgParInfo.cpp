/*
 * Takes a parcel search in one of four ways, checks the entry and turns it into result fields that
 * the getters return. The checked radio button decides FZpusobZadani, which in turn decides what
 * is enabled and where the focus goes. KontrolaZadani runs the check for the chosen way, and that
 * check fills the fields only it is concerned with; UlozDoKonfigurace then copies the fields to
 * the configuration. Two buttons open further dialogs, one for the list of numbers and one for the
 * output settings.
 */
#include "RodoDuze/ui/DlgParInfo.h"

#include "RodoDuze/ui/DlgNastaveniVypisuParcel.h"
#include "RodoDuze/ui/DlgSeznamParcel.h"
#include "document/HlaseniVypoctu.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// The sources of ZE parcels that the dialog offers by default.
constexpr TZdrojeZE VychoziZdrojeZE = TZdrojZE::tpPZE_EN | TZdrojZE::tpPZE_PK | TZdrojZE::tpPZE_GP;

} // namespace

TParInfoDlg::TParInfoDlg(QWidget* AOwner, TNastaveniDlgPar& AKonfiguraceDlg,
                         TNastaveniVypisu& AKonfiguraceVypisu)
    : TBaseDlg(AOwner), FKonfigurace(AKonfiguraceDlg), FKonfiguraceVypisu(AKonfiguraceVypisu),
      m_rbCislem(new QRadioButton(QStringLiteral("Parcelním číslem"), this)),
      m_skupinaCislo(new QGroupBox(this)),
      m_rbParcelaKN(new QRadioButton(QStringLiteral("Parcela katastru nemovitostí"))),
      m_rbParcelaZE(new QRadioButton(QStringLiteral("Parcela zjednodušené evidence"))),
      m_skupinaZE(new QGroupBox(QStringLiteral(" Typ zjednodušené evidence "))),
      m_chbZE_EN(new QCheckBox(QStringLiteral("Evidence nemovitostí"))),
      m_chbZE_PK(new QCheckBox(QStringLiteral("Pozemkový katastr"))),
      m_chbZE_GP(new QCheckBox(QStringLiteral("Grafický příděl"))),
      m_chbZE_JineKU(new QCheckBox(QStringLiteral("PK z jiných KÚ"))),
      m_rbStavebni(new QRadioButton(QStringLiteral("Stavební"))),
      m_rbPozemkova(new QRadioButton(QStringLiteral("Pozemková"))), m_edCisloParcely(new QLineEdit),
      m_rbSeznamem(new QRadioButton(QStringLiteral("Seznamem čísel"), this)),
      m_btnUpravit(new QPushButton(QStringLiteral("&Upravit..."), this)),
      m_rbPZE(new QRadioButton(QStringLiteral("Parcely ZE podle parcely KN:"), this)),
      m_edParcelouKN(new QLineEdit(this)),
      m_rbCislemPopisnym(new QRadioButton(QStringLiteral("Číslem popisným:"), this)),
      m_edCislemPopisnym(new QLineEdit(this)),
      m_chbIgnorovatEvidenci(new QCheckBox(QStringLiteral("Ignorovat způsob evidence"))),
      m_chbVsechnaPoddeleni(new QCheckBox(QStringLiteral("&Všechna poddělení"))),
      m_chbRozlisovatStavebni(new QCheckBox(QStringLiteral("&Rozlišovat druh číslování"))),
      m_btnNastaveni(new QPushButton(QStringLiteral("&Nastavení..."), this))
{
    setWindowTitle(QStringLiteral("Informace o parcele"));

    // Radio buttons exclude each other only among siblings. The KN/ZE pair and the numbering pair
    // therefore sit in group boxes of their own, apart from the four buttons for the way of entry.
    auto* typ = new QGroupBox(QStringLiteral(" Typ parcely "));
    auto* typRozlozeni = new QVBoxLayout(typ);
    typRozlozeni->addWidget(m_rbParcelaKN);
    typRozlozeni->addWidget(m_rbParcelaZE);
    auto* ze = new QVBoxLayout(m_skupinaZE);
    ze->addWidget(m_chbZE_EN);
    ze->addWidget(m_chbZE_PK);
    ze->addWidget(m_chbZE_GP);
    ze->addWidget(m_chbZE_JineKU);
    // Hidden but still in use: KontrolaCisla reads its state. It starts unchecked because
    // VychoziZdrojeZE does not contain tpPZE_JineKU.
    m_chbZE_JineKU->hide();
    typRozlozeni->addWidget(m_skupinaZE);

    auto* druh = new QGroupBox(QStringLiteral(" Druh číslování "));
    druh->setToolTip(QStringLiteral("Rozlišení stavebních a pozemkových parcel. Rozlišuje se pouze, pokud je "
                                    "volba \"Rozlišovat druh číslování\" zaškrtnutá."));
    auto* druhRozlozeni = new QVBoxLayout(druh);
    druhRozlozeni->addWidget(m_rbStavebni);
    druhRozlozeni->addWidget(m_rbPozemkova);
    druhRozlozeni->addStretch();

    auto* cislo = new QGridLayout(m_skupinaCislo);
    cislo->addWidget(typ, 0, 0);
    cislo->addWidget(druh, 0, 1);
    auto* cisloParcely = new QLabel(QStringLiteral("Číslo parcely:"));
    cisloParcely->setBuddy(m_edCisloParcely);
    cislo->addWidget(cisloParcely, 1, 0);
    cislo->addWidget(m_edCisloParcely, 1, 1);

    auto* parametry = new QGroupBox(QStringLiteral("Parametry hledání"));
    auto* parametryRozlozeni = new QVBoxLayout(parametry);
    parametryRozlozeni->addWidget(m_chbIgnorovatEvidenci);
    parametryRozlozeni->addWidget(m_chbVsechnaPoddeleni);
    parametryRozlozeni->addWidget(m_chbRozlisovatStavebni);

    auto* mrizka = new QGridLayout;
    mrizka->addWidget(m_rbCislem, 0, 0, 1, 2);
    mrizka->addWidget(m_skupinaCislo, 1, 0, 1, 2);
    mrizka->addWidget(m_rbSeznamem, 2, 0);
    mrizka->addWidget(m_btnUpravit, 2, 1, Qt::AlignLeft);
    mrizka->addWidget(m_rbPZE, 3, 0);
    mrizka->addWidget(m_edParcelouKN, 3, 1);
    mrizka->addWidget(m_rbCislemPopisnym, 4, 0);
    mrizka->addWidget(m_edCislemPopisnym, 4, 1);
    auto* dole = new QHBoxLayout;
    dole->addWidget(parametry);
    dole->addWidget(m_btnNastaveni, 0, Qt::AlignBottom);
    Obsah()->addLayout(mrizka);
    Obsah()->addLayout(dole);

    // Must come first, because the lines below read FZdrojZE and replace FZpusobZadani. In a
    // constructor the virtual call runs the version of this class.
    NastavVychozi();
    FZpusobZadani = FKonfigurace.ZpusobZadani;
    m_rbParcelaKN->setChecked(true);
    m_chbZE_EN->setChecked(FZdrojZE.testFlag(TZdrojZE::tpPZE_EN));
    m_chbZE_PK->setChecked(FZdrojZE.testFlag(TZdrojZE::tpPZE_PK));
    m_chbZE_GP->setChecked(FZdrojZE.testFlag(TZdrojZE::tpPZE_GP));
    m_chbZE_JineKU->setChecked(FZdrojZE.testFlag(TZdrojZE::tpPZE_JineKU));
    m_rbPozemkova->setChecked(true);
    switch (FZpusobZadani) {
    case TZpusobZadani::zhSeznamem:
        m_rbSeznamem->setChecked(true);
        break;
    case TZpusobZadani::zhKN:
        m_rbPZE->setChecked(true);
        break;
    case TZpusobZadani::zhCislemPopisnym:
        m_rbCislemPopisnym->setChecked(true);
        break;
    // Covers zhCislem and also a stored value without a button, so one of the four is checked and
    // ZvolZpusob below does not throw.
    default:
        m_rbCislem->setChecked(true);
        break;
    }
    // The focus is left alone here; PriZobrazeni sets it when the dialog is shown.
    ZvolZpusob(false);
    ZvolTypParcely();

    // Connected only after the initial state is set, so the setChecked calls above do not run the
    // handlers.
    for (QRadioButton* rb : {m_rbCislem, m_rbSeznamem, m_rbPZE, m_rbCislemPopisnym})
        connect(rb, &QRadioButton::toggled, this, [this](bool zapnuto) {
            // A switch makes two buttons emit toggled, one going off and one going on. Only the
            // one going on is acted upon, so the way is chosen once and with a button checked.
            if (zapnuto) ZvolZpusob(true);
        });
    // Listening to one button of the pair is enough, because choosing KN also toggles ZE off.
    connect(m_rbParcelaZE, &QRadioButton::toggled, this, &TParInfoDlg::ZvolTypParcely);
    connect(m_btnUpravit, &QPushButton::clicked, this, &TParInfoDlg::UpravSeznam);
    connect(m_btnNastaveni, &QPushButton::clicked, this, &TParInfoDlg::NastaveniVypisu);
}

// Resets the result fields and leaves the widgets as they are. The list becomes none, which is not
// the same as an empty list.
void TParInfoDlg::NastavVychozi()
{
    FZpusobZadani = TZpusobZadani::zhCislem;
    FTypParcely = TTypParcely::tpPKN;
    FZdrojZE = VychoziZdrojeZE;
    FDruhCislovani = TDruhCislovani::dcStavebni;
    FCisloPopisne = 0;
    FCisloParcely.clear();
    FCisloParcelyKN.clear();
    FSeznamParcel.reset();
}

// This and the next two getters read the check box at the time of the call, unlike the results
// that a check stores in fields.
bool TParInfoDlg::IgnorovatEvidenci() const
{
    return m_chbIgnorovatEvidenci->isChecked();
}

bool TParInfoDlg::VsechnaPoddeleni() const
{
    return m_chbVsechnaPoddeleni->isChecked();
}

bool TParInfoDlg::RozlisovatStavebni() const
{
    return m_chbRozlisovatStavebni->isChecked();
}

void TParInfoDlg::ZvolTypParcely()
{
    m_skupinaZE->setEnabled(m_rbParcelaZE->isChecked());
}

// Sets FZpusobZadani from the checked button before anything else, since the enabling and
// OvladaniZpusobu below depend on it. With no button checked it throws and leaves the field and
// the widgets unchanged.
void TParInfoDlg::ZvolZpusob(bool presunFokus)
{
    if (m_rbCislem->isChecked())
        FZpusobZadani = TZpusobZadani::zhCislem;
    else if (m_rbSeznamem->isChecked())
        FZpusobZadani = TZpusobZadani::zhSeznamem;
    else if (m_rbPZE->isChecked())
        FZpusobZadani = TZpusobZadani::zhKN;
    else if (m_rbCislemPopisnym->isChecked())
        FZpusobZadani = TZpusobZadani::zhCislemPopisnym;
    else
        throw ENeznamyZpusobZadaniPar();
    // Just one of these four conditions is true, so one way of entry is enabled. Disabling the
    // group box also disables the edit and the buttons inside it.
    m_skupinaCislo->setEnabled(FZpusobZadani == TZpusobZadani::zhCislem);
    m_btnUpravit->setEnabled(FZpusobZadani == TZpusobZadani::zhSeznamem);
    m_edParcelouKN->setEnabled(FZpusobZadani == TZpusobZadani::zhKN);
    m_edCislemPopisnym->setEnabled(FZpusobZadani == TZpusobZadani::zhCislemPopisnym);
    // Must follow the enabling, because a disabled widget does not take the focus.
    if (presunFokus) OvladaniZpusobu()->setFocus();
}

// Relies on FZpusobZadani being up to date. The default branch serves zhCislem, whose main control
// is the parcel number edit.
QWidget* TParInfoDlg::OvladaniZpusobu() const
{
    switch (FZpusobZadani) {
    case TZpusobZadani::zhSeznamem:
        return m_btnUpravit;
    case TZpusobZadani::zhKN:
        return m_edParcelouKN;
    case TZpusobZadani::zhCislemPopisnym:
        return m_edCislemPopisnym;
    default:
        return m_edCisloParcely;
    }
}

void TParInfoDlg::PriZobrazeni()
{
    ObnovKatuze();
    ZvolTypParcely();
    // The constructor skipped the focus, so it is given here: a remembered zhSeznamem, for
    // example, puts it on the button that edits the list.
    OvladaniZpusobu()->setFocus();
}

bool TParInfoDlg::KontrolaZadani()
{
    if (m_rbCislem->isChecked()) return KontrolaCisla();
    // A list passes without a check, even when it was not edited; SeznamParcel() can then still be
    // none.
    if (m_rbSeznamem->isChecked()) return true;
    if (m_rbPZE->isChecked()) return KontrolaKN();
    if (m_rbCislemPopisnym->isChecked()) return KontrolaCislaPopisneho();
    throw ENeznamyZpusobZadaniPar();
}

// Settles the register first, then the kind of numbering, and stores the text last. A mark inside
// the number takes precedence over the matching radio buttons.
bool TParInfoDlg::KontrolaCisla()
{
    const QString text = m_edCisloParcely->text();
    if (text.isEmpty()) {
        ZobrazChybu(QStringLiteral("Zadejte číslo parcely"));
        m_edCisloParcely->setFocus();
        return false;
    }
    const TRozborParcCisla rozbor(text);
    if (!rozbor.Platne) return false;
    // A number marked as a PK or an allotment parcel says its register itself.
    if (rozbor.PKParcelaZadanim) {
        // Applies even with KN chosen: a number marked as PK gives tpPZE with tpPZE_PK as the
        // single source, whatever the source boxes say.
        FTypParcely = TTypParcely::tpPZE;
        FZdrojZE = TZdrojZE::tpPZE_PK;
    } else if (rozbor.PridelParcelaZadanim) {
        FTypParcely = TTypParcely::tpPZE;
        FZdrojZE = TZdrojZE::tpPZE_GP;
    } else if (m_rbParcelaKN->isChecked()) {
        // FZdrojZE is not touched for a KN parcel and keeps its earlier value.
        FTypParcely = TTypParcely::tpPKN;
    } else if (m_rbParcelaZE->isChecked()) {
        // Collected in a local set, so a refused entry leaves FZdrojZE alone. With the EN and GP
        // boxes checked it becomes tpPZE_EN | tpPZE_GP; with none checked it stays empty and is
        // refused.
        TZdrojeZE zdroje;
        zdroje.setFlag(TZdrojZE::tpPZE_EN, m_chbZE_EN->isChecked());
        zdroje.setFlag(TZdrojZE::tpPZE_PK, m_chbZE_PK->isChecked());
        zdroje.setFlag(TZdrojZE::tpPZE_GP, m_chbZE_GP->isChecked());
        zdroje.setFlag(TZdrojZE::tpPZE_JineKU, m_chbZE_JineKU->isChecked());
        if (!zdroje) {
            ZobrazChybu(QStringLiteral("Nebyl zadán zdroj evidence parcel ZE."));
            m_skupinaZE->setFocus();
            return false;
        }
        FTypParcely = TTypParcely::tpPZE;
        FZdrojZE = zdroje;
    } else {
        throw EISKNChyba(QStringLiteral("CHYBA: neznámý druh parcely."));
    }
    // A building mark in the number wins over the radio button, so dcPozemkova needs both an
    // unmarked number and m_rbPozemkova.
    if (rozbor.StavebniParcelaZadanim)
        FDruhCislovani = TDruhCislovani::dcStavebni;
    else if (m_rbStavebni->isChecked())
        FDruhCislovani = TDruhCislovani::dcStavebni;
    else if (m_rbPozemkova->isChecked())
        FDruhCislovani = TDruhCislovani::dcPozemkova;
    else
        throw EISKNChyba(QStringLiteral("CHYBA: nezámý druh číslování."));
    // Keeps the text as typed, not the parsed parts, so a user of CisloParcely() has to parse it
    // again.
    FCisloParcely = text;
    return true;
}

bool TParInfoDlg::KontrolaKN()
{
    const QString text = m_edParcelouKN->text();
    if (text.isEmpty()) {
        ZobrazChybu(QStringLiteral("Zadejte číslo parcely KN."));
        m_edParcelouKN->setFocus();
        return false;
    }
    const TRozborParcCisla rozbor(text);
    if (!rozbor.Platne) {
        ZobrazChybu(QStringLiteral("Chybně zadané parcelní číslo."));
        return false;
    }
    // The search starts from a KN parcel, so a number marked as PK or allotment, which
    // KontrolaCisla counts as ZE, is refused here.
    if (rozbor.PKParcelaZadanim || rozbor.PridelParcelaZadanim) {
        ZobrazChybu(QStringLiteral("Zadána parcela ZE. Zadejte parcelu KN."));
        m_edParcelouKN->setFocus();
        return false;
    }
    FCisloParcelyKN = text;
    return true;
}

bool TParInfoDlg::KontrolaCislaPopisneho()
{
    bool ok = false;
    const int cislo = m_edCislemPopisnym->text().toInt(&ok);
    // Tests ok and not the number, because toInt also returns 0 for an empty text or for "12a".
    if (!ok) {
        ZobrazChybu(QStringLiteral("Zadejte číslo popisné."));
        m_edCislemPopisnym->setFocus();
        return false;
    }
    FCisloPopisne = cislo;
    return true;
}

// Writes all these fields, not just those of the chosen way. If only a parcel number was entered,
// CisloPopisne is written as the 0 from NastavVychozi. The list of parcels is not stored.
void TParInfoDlg::UlozDoKonfigurace()
{
    FKonfigurace.ZpusobZadani = FZpusobZadani;
    FKonfigurace.TypParcely = FTypParcely;
    FKonfigurace.ZdrojZE = FZdrojZE;
    FKonfigurace.DruhCislovani = FDruhCislovani;
    FKonfigurace.CisloPopisne = FCisloPopisne;
    FKonfigurace.CisloParcely = FCisloParcely;
    FKonfigurace.CisloParcelyKN = FCisloParcelyKN;
}

void TParInfoDlg::UpravSeznam()
{
    // Passes the current list by pointer, or nullptr when there is none yet. The list is replaced
    // only after OK, so Cancel keeps the old one, or none.
    TSeznamParcelDlg dialog(this, FSeznamParcel ? &*FSeznamParcel : nullptr);
    if (dialog.exec() == QDialog::Accepted) FSeznamParcel = dialog.Seznam();
}

void TParInfoDlg::NastaveniVypisu()
{
    // The result of exec() is not needed: on OK that dialog writes straight into
    // FKonfiguraceVypisu. The change therefore stays even if this dialog is cancelled later.
    TNastaveniVypisuParcelDlg dialog(this, &FKonfiguraceVypisu);
    dialog.exec();
}
