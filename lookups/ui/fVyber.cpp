/*
 * Lets the user pick a cadastral area from the code list and copies the pick into the controls a
 * form hands over. TdmCiselnik holds the lists and the current district and area; the dialog
 * passes filter texts and grid moves to it and redraws on its signals through Obnov. Forms enter
 * by the two free functions, which reach Vyber through the global VyberKu: it positions the list,
 * runs the dialog unless told not to, then writes back. A TVyberKu must therefore exist before a
 * form can choose. The last position is saved on hiding and restored at construction.
 */
#include "lookups/ui/fVyber.h"

#include "app/AutCBox.h"
#include "document/Nastaveni.h"
#include "document/Sdilene.h"
#include "document/ui/DeseTextu.h"
#include "lookups/OknoNahlizeni.h"
#include "lookups/dmKU.h"
#include "platform/Napoveda.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QHideEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QShortcut>
#include <QTableView>
#include <QVBoxLayout>

TVyberKu* VyberKu = nullptr;

// Compared in Vyber with the current district's name, so it has to match the text of the code list
// exactly.
const QString TVyberKu::NazevOkresuPrahy = QStringLiteral("území Hlavního města Prahy");

// A read-only list of the code list: its row count and texts come from the data module.
class TModelCiselniku : public QAbstractTableModel
{
public:
    using TText = std::function<QString(int Radek, int Sloupec)>;

    // The two functions are kept and called whenever a view asks, so everything they capture must
    // live as long as the model.
    TModelCiselniku(QStringList Hlavicky, std::function<int()> Pocet, TText Text, QObject* parent)
        : QAbstractTableModel(parent), m_hlavicky(std::move(Hlavicky)), m_pocet(std::move(Pocet)),
          m_text(std::move(Text))
    {}

    int rowCount(const QModelIndex& Rodic = {}) const override
    {
        // A valid parent means a child of a cell, which a flat list does not have. A disconnected
        // model also reports no rows, and then m_pocet is not called.
        return Rodic.isValid() || !m_pripojen ? 0 : m_pocet();
    }
    int columnCount(const QModelIndex& Rodic = {}) const override
    {
        return Rodic.isValid() ? 0 : int(m_hlavicky.size());
    }
    QVariant data(const QModelIndex& Index, int Role) const override
    {
        // The row is checked against the present count, so an index left from a longer list, or
        // one used while disconnected, gives an empty value instead of reading past the end.
        if (Role != Qt::DisplayRole || !Index.isValid() || Index.row() >= rowCount()) return {};
        return m_text(Index.row(), Index.column());
    }
    QVariant headerData(int Sekce, Qt::Orientation Smer, int Role) const override
    {
        if (Smer == Qt::Horizontal && Role == Qt::DisplayRole) return m_hlavicky.value(Sekce);
        return QAbstractTableModel::headerData(Sekce, Smer, Role);
    }
    void Obnov()
    {
        // The texts are not stored here, so a full reset is enough to make the views ask for the
        // count and the texts again. It also drops the view's current row, which has to be set
        // anew afterwards.
        beginResetModel();
        endResetModel();
    }
    void Pripoj(bool Pripojit)
    {
        // The flag changes inside the reset, so the views see the row count jump to or from zero
        // as one consistent change.
        beginResetModel();
        m_pripojen = Pripojit;
        endResetModel();
    }

private:
    QStringList m_hlavicky;
    std::function<int()> m_pocet;
    TText m_text;
    bool m_pripojen = true;
};

namespace {

const QString Sekce = QStringLiteral("VyberKU");

TVyberKu::TSpusteni& Spusteni()
{
    // Created on the first call and shared by all choosers; an empty function means the ordinary
    // exec().
    static TVyberKu::TSpusteni spusteni;
    return spusteni;
}

QTableView* VytvorGrid(QAbstractTableModel* Model, const char* Jmeno, QWidget* parent)
{
    auto* g = new QTableView(parent);
    g->setObjectName(QLatin1String(Jmeno));
    g->setModel(Model);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->setSelectionMode(QAbstractItemView::SingleSelection);
    g->verticalHeader()->hide();
    g->verticalHeader()->setDefaultSectionSize(g->fontMetrics().height() + 4);
    g->horizontalHeader()->setStretchLastSection(true);
    // Tab leaves the grid for the next control instead of walking through its cells.
    g->setTabKeyNavigation(false);
    return g;
}

QLineEdit* VytvorUdaj(const char* Jmeno, QWidget* parent)
{
    auto* e = new QLineEdit(parent);
    e->setObjectName(QLatin1String(Jmeno));
    e->setReadOnly(true);
    // The field only displays a detail, so Tab and clicks pass it by.
    e->setFocusPolicy(Qt::NoFocus);
    return e;
}

// A filter edit with its "x" button that empties it.
QHBoxLayout* Filtr(QLineEdit*& Edit, QPushButton*& Zrus, const char* Jmeno, QWidget* parent)
{
    Edit = new QLineEdit(parent);
    Edit->setObjectName(QLatin1String(Jmeno));
    Zrus = new QPushButton(QStringLiteral("x"), parent);
    Zrus->setObjectName(QLatin1String(Jmeno) + QStringLiteral("Zrus"));
    // Push buttons in a dialog are auto-default; without this, Enter in a filter edit could press
    // "x" and wipe the text just typed.
    Zrus->setAutoDefault(false);
    Zrus->setFixedWidth(Zrus->fontMetrics().horizontalAdvance(QStringLiteral(" x ")) + 12);
    // Clearing emits textChanged when there was a text, so the button resets the filter by the
    // same path as typing does.
    QObject::connect(Zrus, &QPushButton::clicked, Edit, &QLineEdit::clear);
    auto* l = new QHBoxLayout;
    l->addWidget(Edit);
    l->addWidget(Zrus);
    return l;
}

// The cursor shows the hourglass while it lives, also when an error leaves early.
struct TPresypaciHodiny
{
    // Override cursors form a stack, so each push here needs exactly the one pop of the
    // destructor.
    TPresypaciHodiny() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~TPresypaciHodiny() { QApplication::restoreOverrideCursor(); }
};

} // namespace

TVyberKu::TVyberKu(TdmCiselnik& Data, QWidget* parent) : QDialog(parent), m_data(Data)
{
    setObjectName(QStringLiteral("VyberKU"));
    setWindowTitle(QStringLiteral("Seznam katastrálních území"));

    // The lists read the data module itself, which outlives the chooser and its grids.
    const TdmCiselnik* data = &Data;
    m_okresy = new TModelCiselniku(
        {QStringLiteral("Okres:")}, [data] { return int(data->Okresy().size()); },
        [data](int r, int) { return data->Okresy().at(r).Nazev; }, this);
    m_ku = new TModelCiselniku(
        {QStringLiteral("Číslo:"), QStringLiteral("Katastrální území:")},
        [data] { return int(data->KatUzemi().size()); },
        [data](int r, int s) {
            const TKatastrKU& ku = data->KatUzemi().at(r);
            return s == 0 ? ku.Prac : ku.Nazev;
        },
        this);

    auto* levy = new QVBoxLayout;
    levy->addLayout(Filtr(EditOkres, ButtonZrusOkres, "EditOkres", this));
    GridOkresy = VytvorGrid(m_okresy, "GridOkresy", this);
    levy->addWidget(GridOkresy);
    auto* pravy = new QVBoxLayout;
    pravy->addLayout(Filtr(EditKU, ButtonZrusKU, "EditKU", this));
    GridKU = VytvorGrid(m_ku, "GridKU", this);
    GridKU->horizontalHeader()->resizeSection(
        0, GridKU->fontMetrics().horizontalAdvance(QStringLiteral("Číslo:")) + 16);
    pravy->addWidget(GridKU);
    auto* seznamy = new QHBoxLayout;
    seznamy->addLayout(levy, 2);
    seznamy->addLayout(pravy, 3);

    Kraj = VytvorUdaj("Kraj", this);
    Pracoviste = VytvorUdaj("Pracoviste", this);
    Obec = VytvorUdaj("Obec", this);
    CisloKU = VytvorUdaj("CisloKU", this);
    PracCisloKU = VytvorUdaj("PracCisloKU", this);
    Mapa = VytvorUdaj("Mapa", this);
    auto* udaje = new QGridLayout;
    // Each s takes two grid columns, the label and its field: s = 1 puts the label into column 2
    // and the field into column 3. The stretches below are therefore set on columns 1 and 3, the
    // fields.
    const auto Radek = [&](int r, int s, const QString& Popis, QLineEdit* Pole) {
        udaje->addWidget(new QLabel(Popis, this), r, s * 2, Qt::AlignRight);
        udaje->addWidget(Pole, r, s * 2 + 1);
    };
    Radek(0, 0, QStringLiteral("Kat.úřad pro:"), Kraj);
    Radek(1, 0, QStringLiteral("Kat. pracoviště:"), Pracoviste);
    Radek(2, 0, QStringLiteral("Obec:"), Obec);
    Radek(0, 1, QStringLiteral("Číslo KÚ:"), CisloKU);
    Radek(1, 1, QStringLiteral("Prac.číslo KÚ:"), PracCisloKU);
    Radek(2, 1, QStringLiteral("Mapa:"), Mapa);
    udaje->setColumnStretch(1, 3);
    udaje->setColumnStretch(3, 2);

    LabelVerze = new QLabel(this);
    LabelVerze->setObjectName(QStringLiteral("LabelVerze"));
    ButtonNacist = new QPushButton(QStringLiteral("&Načíst..."), this);
    ButtonNacist->setObjectName(QStringLiteral("ButtonNacist"));
    ButtonNacist->setAutoDefault(false);
    CheckPraha = new QCheckBox(QStringLiteral("vyplňovat označení okresu na území Prahy"), this);
    CheckPraha->setObjectName(QStringLiteral("CheckPraha"));
    QDialogButtonBox* tlacitka = TlacitkaOKStorno(this);
    const QList<QAbstractButton*> b = tlacitka->buttons();
    // The box is built elsewhere, so its two buttons are recognised by their role and not by their
    // text or order.
    for (QAbstractButton* t : b) {
        if (tlacitka->buttonRole(t) == QDialogButtonBox::AcceptRole) ButtonOK = static_cast<QPushButton*>(t);
        if (tlacitka->buttonRole(t) == QDialogButtonBox::RejectRole)
            ButtonStorno = static_cast<QPushButton*>(t);
    }
    auto* verze = new QHBoxLayout;
    verze->addWidget(LabelVerze);
    verze->addWidget(ButtonNacist);
    verze->addStretch(1);
    verze->addWidget(CheckPraha);
    auto* hlavni = new QVBoxLayout(this);
    hlavni->addLayout(seznamy, 1);
    hlavni->addLayout(udaje);
    hlavni->addLayout(verze);
    hlavni->addWidget(tlacitka);
    resize(620, 480);

    connect(EditOkres, &QLineEdit::textChanged, this,
            [this](const QString& Text) { m_data.NastavFiltrOkresu(Text); });
    connect(EditKU, &QLineEdit::textChanged, this, [this](const QString& Text) {
        // The area filter searches every district's areas from the whole list of districts.
        {
            // Without the blocker, emptying the district edit would send its own filter change to
            // the data module just before the area filter is set.
            const QSignalBlocker ticho(EditOkres);
            EditOkres->clear();
        }
        m_data.NastavFiltrKU(Text);
    });
    connect(GridOkresy->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& Index) {
                // Obnov moves the current row itself; m_obnovuji keeps that move from returning to
                // the data module as if the user had made it. An invalid index, as when the list
                // is emptied, selects nothing.
                if (!m_obnovuji && Index.isValid()) m_data.NastavAktOkres(Index.row());
            });
    connect(GridKU->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& Index) {
                if (!m_obnovuji && Index.isValid()) m_data.NastavAktKU(Index.row());
            });
    // The grid's focus events reach eventFilter only through this registration.
    GridKU->installEventFilter(this);
    connect(ButtonNacist, &QPushButton::clicked, this, &TVyberKu::Nacist);
    connect(&m_data, &TdmCiselnik::OkresyZmeneny, m_okresy, &TModelCiselniku::Obnov);
    connect(&m_data, &TdmCiselnik::Zmeneno, this, &TVyberKu::Obnov);
    auto* napoveda = new QShortcut(QKeySequence::HelpContents, this);
    connect(napoveda, &QShortcut::activated, this,
            [] { platform::ZobrazTemaNapovedy(QString::number(TemaNapovedy)); });

    // The settings come last: CtiINI needs the check box, and the connections must already stand
    // so that a change of position it causes reaches the grids.
    VyberKu = this;
    Obnov();
    CtiINI();
}

TVyberKu::~TVyberKu()
{
    // Another chooser may have registered itself since; its pointer is left alone.
    if (VyberKu == this) VyberKu = nullptr;
}

void TVyberKu::NastavSpusteni(TSpusteni Funkce)
{
    Spusteni() = std::move(Funkce);
}

int TVyberKu::Spust()
{
    // The replacement answers with a dialog code as exec() does, so Vyber treats both alike.
    return Spusteni() ? Spusteni()(*this) : exec();
}

void TVyberKu::Obnov()
{
    // Between the two assignments, row changes come from the program and the grid handlers ignore
    // them.
    m_obnovuji = true;
    // Only the areas are reset here; the district model has its own connection to OkresyZmeneny.
    // The reset loses the current area row, so it is set again below, after the reset.
    m_ku->Obnov();
    // A negative index means that nothing is current, and the grid's row is then left as it is.
    if (m_data.AktOkres() >= 0) GridOkresy->setCurrentIndex(m_okresy->index(m_data.AktOkres(), 0));
    if (m_data.AktKU() >= 0) GridKU->setCurrentIndex(m_ku->index(m_data.AktKU(), 1));
    m_obnovuji = false;
    // Null when there is no current area; the code and working number are then shown empty.
    const TKatastrKU* ku = m_data.KU();
    const auto Udaj = [](QLineEdit* Pole, const QString& Text) {
        Pole->setText(Text);
        // A long name shows from its beginning.
        Pole->setCursorPosition(0);
    };
    Udaj(Kraj, m_data.KrajNazev());
    Udaj(Pracoviste, m_data.PraresNazev());
    Udaj(Obec, m_data.ObecNazev());
    Udaj(CisloKU, ku ? ku->Kod : QString());
    Udaj(PracCisloKU, ku ? ku->Prac : QString());
    Udaj(Mapa, m_data.MapaNazev());
    LabelVerze->setText(QStringLiteral("Verze dat: ") + m_data.Datum());
}

void TVyberKu::Pripoj(bool Pripojit)
{
    m_okresy->Pripoj(Pripojit);
    m_ku->Pripoj(Pripojit);
    // Reconnecting resets both models and so loses their current rows, which Obnov puts back from
    // the data module. Disconnecting leaves nothing to show.
    if (Pripojit) Obnov();
}

void TVyberKu::Nacist()
{
    // The filters are emptied while the grids are still connected. After that the models report no
    // rows, so a repaint during the loading cannot read the lists being replaced.
    EditOkres->clear();
    EditKU->clear();
    Pripoj(false);
    // The grids show the list again however the loading ends.
    const auto pripojit = qScopeGuard([this] { Pripoj(true); });
    // Locals are destroyed in reverse order, so the normal cursor returns first and the grids are
    // reconnected after it.
    const TPresypaciHodiny hodiny;
    m_data.NactiCUZK();
}

bool TVyberKu::eventFilter(QObject* Objekt, QEvent* Udalost)
{
    // Entering the area grid ends the search for a district: the filter is emptied through
    // textChanged, so the data module learns of it. The event itself goes on to the base class.
    if (Objekt == GridKU && Udalost->type() == QEvent::FocusIn) EditOkres->clear();
    return QDialog::eventFilter(Objekt, Udalost);
}

void TVyberKu::hideEvent(QHideEvent* Udalost)
{
    // OK and Storno both hide the dialog, so either way the next opening starts unfiltered. The
    // position is saved after the filters are gone, not while they still narrow the lists.
    EditOkres->clear();
    EditKU->clear();
    UlozINI();
    QDialog::hideEvent(Udalost);
}

void TVyberKu::UlozINI()
{
    const auto store = OtevriNastaveni(QLatin1String(KlicNastaveni));
    // Names are stored, not row numbers, because rows shift with a filter or a newly loaded list.
    // With nothing current an empty string is written.
    store->writeString(Sekce, QStringLiteral("Okres"), m_data.Okres() ? m_data.Okres()->Nazev : QString());
    store->writeString(Sekce, QStringLiteral("KU"), m_data.KU() ? m_data.KU()->Nazev : QString());
    store->writeBool(Sekce, QStringLiteral("PrahaVyplnovat"), CheckPraha->isChecked());
}

void TVyberKu::CtiINI()
{
    const auto store = OtevriNastaveni(QLatin1String(KlicNastaveni));
    // The present state serves as the default, so a store without the key leaves the box
    // unchanged.
    CheckPraha->setChecked(store->readBool(Sekce, QStringLiteral("PrahaVyplnovat"), CheckPraha->isChecked()));
    // The municipality is not stored, so it is passed empty.
    NajdiKU(store->readString(Sekce, QStringLiteral("Okres")), {},
            store->readString(Sekce, QStringLiteral("KU")));
}

bool TVyberKu::NajdiKU(const QString& AOkres, const QString& AObec, const QString& AKU)
{
    return m_data.NajdiKU(AOkres, AObec, AKU);
}

bool TVyberKu::NajdiCisloKU(const QString& ACislo)
{
    return m_data.NajdiCisloKU(ACislo);
}

bool TVyberKu::ProvedVyber(TAutComboBox* AKraj, TAutComboBox* AOkres, TAutComboBox* AObec, TAutComboBox* AKU,
                           TAutComboBox* AKaturad, QLineEdit* AcKU, bool Automaticky)
{
    return Vyber(false, AKraj, AOkres, AObec, AKU, AKaturad, AcKU, Automaticky);
}

bool TVyberKu::ProvedVyberCislem(TAutComboBox* AKraj, TAutComboBox* AOkres, TAutComboBox* AObec,
                                 TAutComboBox* AKU, TAutComboBox* AKaturad, QLineEdit* AcKU, bool Automaticky)
{
    // A null AcKU counts as not found. An unknown code with the dialog allowed goes on to Vyber,
    // which then positions the list by the names in the controls.
    const bool nalezeno = AcKU && NajdiCisloKU(AcKU->text());
    // Without the dialog nobody could correct another area written in place of an unknown code.
    if (!nalezeno && Automaticky) return false;
    return Vyber(nalezeno, AKraj, AOkres, AObec, AKU, AKaturad, AcKU, Automaticky);
}

bool TVyberKu::Vyber(bool PodleCisla, TAutComboBox* AKraj, TAutComboBox* AOkres, TAutComboBox* AObec,
                     TAutComboBox* AKU, TAutComboBox* AKaturad, QLineEdit* AcKU, bool Automaticky)
{
    // A form without an area name but with a code field can be positioned only by that code, even
    // when called through ProvedVyber. If the code is unknown, the names below are tried.
    if (!PodleCisla && !AKU && AcKU) PodleCisla = NajdiCisloKU(AcKU->text());
    // The area found by its code stays; the names the form holds may be those of another area.
    if (!PodleCisla) {
        // The district's own control has precedence; the AKaturad text stands in for it only when
        // AOkres is null.
        const QString okres = AOkres ? AOkres->currentText() : AKaturad ? AKaturad->currentText() : QString();
        const QString nazev = AKU ? AKU->currentText() : QString();
        // The pair of district and area is tried first; the search that also takes the
        // municipality runs only when that fails.
        if (!m_data.NastavOkresAKU(okres, nazev))
            NajdiKU(okres, AObec ? AObec->currentText() : QString(), nazev);
    }

    // On Storno the form's controls are untouched, but the list may already have moved to what
    // they held.
    if (!Automaticky && Spust() != QDialog::Accepted) return false;
    // An empty list has nothing to write back; the caller's controls stay as they are.
    const TKatastrKU* ku = m_data.KU();
    if (!ku) return false;
    // A copy, because writing into the controls emits their signals, and a handler that moves the
    // list must not change the name and code written further down.
    const TKatastrKU zvolene = *ku;
    if (AKraj) AKraj->setCurrentText(m_data.KrajNazev());
    if (AObec) {
        AObec->setCurrentText(m_data.ObecNazev());
        AObec->Aktualizace();
    }
    if (AKU) {
        AKU->setCurrentText(zvolene.Nazev);
        AKU->Aktualizace();
    }
    if (AcKU) AcKU->setText(zvolene.Kod);
    if (AKaturad) AKaturad->setCurrentText(m_data.PraresNazev());
    if (AOkres) {
        const QString nazevOkresu = m_data.Okres() ? m_data.Okres()->Nazev : QString();
        // With the box unchecked, the district "území Hlavního města Prahy" is written as an empty
        // text; other districts are written by name in either case.
        AOkres->setCurrentText(nazevOkresu == NazevOkresuPrahy && !CheckPraha->isChecked() ? QString()
                                                                                           : nazevOkresu);
        AOkres->Aktualizace();
    }
    // Both values are set before the lookup window is refreshed, so the refresh already finds the
    // new area in them.
    AktKUNazev = zvolene.Nazev;
    AktKUKod = zvolene.Kod;
    ObnovOknoNahlizeni();
    return true;
}

bool ProvedVyberKU(TAutComboBox* AKraj, TAutComboBox* AOkres, TAutComboBox* AObec, TAutComboBox* AKU,
                   TAutComboBox* AKaturad, QLineEdit* AcKU, bool Automaticky)
{
    // The pointer is tested first, so without a chooser the answer is false, the same as after
    // Storno or with an empty list.
    return VyberKu && VyberKu->ProvedVyber(AKraj, AOkres, AObec, AKU, AKaturad, AcKU, Automaticky);
}

bool ProvedVyberKUCislem(TAutComboBox* AKraj, TAutComboBox* AOkres, TAutComboBox* AObec, TAutComboBox* AKU,
                         TAutComboBox* AKaturad, QLineEdit* AcKU, bool Automaticky)
{
    return VyberKu && VyberKu->ProvedVyberCislem(AKraj, AOkres, AObec, AKU, AKaturad, AcKU, Automaticky);
}
