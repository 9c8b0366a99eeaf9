/*
 * Shows the parcels held by the shared data module DM3 and narrows them by area, number or ID. The
 * inputs fill m_omezeni, OmezStav adds the state and hands the result to DM3, and DM3 answers with
 * signals: a changed list resets the table model, a changed current parcel refills the details
 * through ObnovParcelu. The window holds no parcel data of its own. DM3 has to exist before the
 * window is constructed, because both connections are made there.
 */
#include "lookups/ui/fISKN3.h"

#include "app/VolbaSouboru.h"
#include "document/Sdilene.h"
#include "document/Soubor.h"
#include "lookups/OknoNahlizeni.h"
#include "lookups/RozborParcelnihoCisla.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTableView>
#include <QTableWidget>
#include <QVBoxLayout>

// Set by the constructor and cleared by the destructor, so it is null while no window exists.
TFormISKN3* FormISKN3 = nullptr;

// The parcels that the owners data module shows, one row each.
class TModelParcelISKN3 : public QAbstractTableModel
{
public:
    // Without DM3 at this moment no connection is made, and the model then gets no news of list
    // changes.
    explicit TModelParcelISKN3(QObject* Rodic) : QAbstractTableModel(Rodic)
    {
        if (DM3)
            connect(DM3, &TDM3::SeznamParcelZmenen, this, [this] {
                // The whole list is replaced at once, so a reset is used instead of row changes;
                // views drop their selection and current index with it.
                beginResetModel();
                endResetModel();
            });
    }

    int rowCount(const QModelIndex& Rodic = {}) const override
    {
        // The table is flat: a valid parent has no rows. Without the data module the table is
        // simply empty.
        return Rodic.isValid() || !DM3 ? 0 : DM3->PocetParcel();
    }
    // The seven columns must agree with the switch in data and with the titles in headerData.
    int columnCount(const QModelIndex& Rodic = {}) const override { return Rodic.isValid() ? 0 : 7; }

    QVariant data(const QModelIndex& Index, int Role) const override
    {
        // The row is checked against the present count, because DM3's list can shrink
        // independently of an index a caller still holds.
        if (!DM3 || !Index.isValid() || Index.row() >= DM3->PocetParcel()) return {};
        // Columns from Kmen on are aligned right; the first two keep the view's default.
        if (Role == Qt::TextAlignmentRole)
            return Index.column() >= 2 ? QVariant(Qt::AlignRight | Qt::AlignVCenter) : QVariant();
        if (Role != Qt::DisplayRole) return {};
        const TParcelaVFK& p = DM3->ParcelaNa(Index.row());
        switch (Index.column()) {
        case 0:
            return p.Typ;
        case 1:
            return p.DruhCislovani;
        case 2:
            return p.Kmen;
        case 3:
            return p.Poddeleni;
        case 4:
            return p.Dil;
        case 5:
            return p.ZpurvyKod;
        // Only column 6 gets here, as columnCount ends there.
        default:
            return p.Vymera;
        }
    }

    QVariant headerData(int Sekce, Qt::Orientation Smer, int Role) const override
    {
        static const char* const Nadpisy[] = {"Typ", "Číslování", "Kmen",  "Poddělení",
                                              "Díl", "Kvalita",   "Výměra"};
        if (Smer != Qt::Horizontal || Role != Qt::DisplayRole || Sekce < 0 || Sekce >= 7) return {};
        return QString::fromUtf8(Nadpisy[Sekce]);
    }
};

namespace {

// Makes a label for one value; its text can be selected with the mouse and so copied. Rodic owns
// it.
QLabel* Hodnota(QWidget* Rodic, const char* Jmeno)
{
    auto* Label = new QLabel(Rodic);
    Label->setObjectName(QLatin1String(Jmeno));
    Label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return Label;
}

QPlainTextEdit* Memo(QWidget* Rodic, const char* Jmeno)
{
    auto* Memo = new QPlainTextEdit(Rodic);
    Memo->setObjectName(QLatin1String(Jmeno));
    Memo->setReadOnly(true);
    // Without wrapping, one entry of the list stays one line, and long ones scroll sideways.
    Memo->setLineWrapMode(QPlainTextEdit::NoWrap);
    return Memo;
}

void Zobraz(QPlainTextEdit* Memo, const QStringList& Radky)
{
    Memo->setPlainText(Radky.join(QLatin1Char('\n')));
    // A new text starts at its top, wherever the previous one had been scrolled to.
    Memo->verticalScrollBar()->setValue(0);
}

} // namespace

QString VyberSouborVFK(const QString& VychoziAdresar)
{
    TDotazNaSoubor Dotaz;
    Dotaz.Titulek = QStringLiteral("Otevřít");
    Dotaz.Filtry = {QStringLiteral("vfk, zip (*.vfk *.zip)")};
    Dotaz.Slozka = VychoziAdresar;
    // The caller passes no window, so the dialog is attached to whichever one is active.
    return VolbaSouboru().Vyber(QApplication::activeWindow(), Dotaz);
}

TFormISKN3::TFormISKN3(QWidget* Rodic) : QDialog(Rodic)
{
    FormISKN3 = this;
    setObjectName(QStringLiteral("FormISKN3"));
    setWindowTitle(QStringLiteral("Databáze parcel ISKN"));
    setWindowFlag(Qt::WindowStaysOnTopHint);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    ComboBoxKU = new QComboBox(this);
    ComboBoxKU->setObjectName(QStringLiteral("ComboBoxKU"));
    ComboBoxKU->setEditable(true);
    // A typed name is used as a condition and must not become a new entry of the area list.
    ComboBoxKU->setInsertPolicy(QComboBox::NoInsert);
    ComboBoxKU->setMinimumContentsLength(24);
    EditFiltr = new QLineEdit(this);
    EditFiltr->setObjectName(QStringLiteral("EditFiltr"));
    // Digits only (deleting is always possible).
    EditFiltr->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), EditFiltr));
    EditParcela = new QLineEdit(this);
    EditParcela->setObjectName(QStringLiteral("EditParcela"));
    ButtonZobrazit = new QPushButton(QStringLiteral("Zobrazit"), this);
    ButtonZobrazit->setObjectName(QStringLiteral("ButtonZobrazit"));
    // Enter triggers this button. The others have autoDefault switched off below, so that focus on
    // one of them does not take Enter over.
    ButtonZobrazit->setDefault(true);
    ButtonZrusitFiltr = new QPushButton(QStringLiteral("Zrušit filtr"), this);
    ButtonZrusitFiltr->setObjectName(QStringLiteral("ButtonZrusitFiltr"));
    ButtonZrusitFiltr->setEnabled(false);
    ComboBoxStav = new QComboBox(this);
    ComboBoxStav->setObjectName(QStringLiteral("ComboBoxStav"));
    ComboBoxStav->addItems(
        {QStringLiteral("všechny stavy"), QStringLiteral("přítomnost"), QStringLiteral("budoucnost")});
    // Index 1 is chosen before the signal is connected, so OmezStav does not run yet. The box is
    // hidden, and with this index OmezStav adds StavDat = 0.
    ComboBoxStav->setCurrentIndex(1);
    ComboBoxStav->setVisible(false);
    LabelPocet = new QLabel(this);
    LabelPocet->setObjectName(QStringLiteral("LabelPocet"));
    LabelPocet->setVisible(false);
    ButtonOtevriVFK = new QPushButton(QStringLiteral("&Otevři VFK..."), this);
    ButtonOtevriVFK->setObjectName(QStringLiteral("ButtonOtevriVFK"));
    ButtonImport = new QPushButton(QStringLiteral("&Import"), this);
    ButtonImport->setObjectName(QStringLiteral("ButtonImport"));
    ButtonZavrit = new QPushButton(QStringLiteral("Zavřít"), this);
    ButtonZavrit->setObjectName(QStringLiteral("ButtonZavrit"));
    ButtonZavrit->setAutoDefault(false);
    ButtonOtevriVFK->setAutoDefault(false);
    ButtonImport->setAutoDefault(false);
    ButtonZrusitFiltr->setAutoDefault(false);

    m_model = new TModelParcelISKN3(this);
    GridParcely = new QTableView(this);
    GridParcely->setObjectName(QStringLiteral("GridParcely"));
    // The view gets a new selection model here, so this must come before the connection to
    // selectionModel() below.
    GridParcely->setModel(m_model);
    GridParcely->setSelectionBehavior(QAbstractItemView::SelectRows);
    GridParcely->setSelectionMode(QAbstractItemView::SingleSelection);
    GridParcely->setEditTriggers(QAbstractItemView::NoEditTriggers);
    GridParcely->verticalHeader()->setVisible(false);
    // Rows are the height of one text line plus six pixels.
    GridParcely->verticalHeader()->setDefaultSectionSize(GridParcely->fontMetrics().height() + 6);
    GridParcely->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);

    GridBPEJ = new QTableWidget(0, 2, this);
    GridBPEJ->setObjectName(QStringLiteral("GridBPEJ"));
    GridBPEJ->setHorizontalHeaderLabels({QStringLiteral("Kód BPEJ"), QStringLiteral("Výměra")});
    GridBPEJ->setEditTriggers(QAbstractItemView::NoEditTriggers);
    GridBPEJ->verticalHeader()->setVisible(false);
    GridBPEJ->setMaximumHeight(120);

    LabelDruh = Hodnota(this, "LabelDruh");
    LabelVyuziti = Hodnota(this, "LabelVyuziti");
    LabelLV = Hodnota(this, "LabelLV");
    LabelML = Hodnota(this, "LabelML");
    LabelOkres = Hodnota(this, "LabelOkres");
    LabelObec = Hodnota(this, "LabelObec");
    LabelKodKU = Hodnota(this, "LabelKodKU");
    LabelKvalita = Hodnota(this, "LabelKvalita");

    // The title stays empty here; ObnovParcelu sets it from the parcel's detail.
    GroupBudova = new QGroupBox(this);
    GroupBudova->setObjectName(QStringLiteral("GroupBudova"));
    LabelTypStavby = Hodnota(GroupBudova, "LabelTypStavby");
    LabelCastObce = Hodnota(GroupBudova, "LabelCastObce");
    LabelCisloDomovni = Hodnota(GroupBudova, "LabelCisloDomovni");
    auto* Budova = new QFormLayout(GroupBudova);
    Budova->addRow(QStringLiteral("Typ stavby:"), LabelTypStavby);
    Budova->addRow(QStringLiteral("Část obce:"), LabelCastObce);
    Budova->addRow(QStringLiteral("Číslo domovní:"), LabelCisloDomovni);

    GroupZE = new QGroupBox(QStringLiteral(" Parcela zjednodušené evidence "), this);
    GroupZE->setObjectName(QStringLiteral("GroupZE"));
    LabelZdrojZE = Hodnota(GroupZE, "LabelZdrojZE");
    LabelParcelaKN = Hodnota(GroupZE, "LabelParcelaKN");
    auto* ZE = new QFormLayout(GroupZE);
    ZE->addRow(QStringLiteral("Zdroj:"), LabelZdrojZE);
    ZE->addRow(QStringLiteral("Parcela KN:"), LabelParcelaKN);

    MemoVlastnici = Memo(this, "MemoVlastnici");
    MemoVztahy = Memo(this, "MemoVztahy");

    // Layout: the inputs on top, the list and the details side by side, the buttons below.
    auto* Vstupy = new QGridLayout;
    Vstupy->addWidget(new QLabel(QStringLiteral("Katastrální území:"), this), 0, 0);
    Vstupy->addWidget(ComboBoxKU, 0, 1, 1, 3);
    Vstupy->addWidget(new QLabel(QStringLiteral("Filtr kmenového čísla:"), this), 1, 0);
    Vstupy->addWidget(EditFiltr, 1, 1);
    Vstupy->addWidget(ButtonZrusitFiltr, 1, 2);
    Vstupy->addWidget(new QLabel(QStringLiteral("Parcelní číslo:"), this), 2, 0);
    Vstupy->addWidget(EditParcela, 2, 1);
    Vstupy->addWidget(ButtonZobrazit, 2, 2);
    Vstupy->addWidget(ComboBoxStav, 0, 4);
    Vstupy->addWidget(LabelPocet, 1, 4);

    auto* Udaje = new QFormLayout;
    Udaje->addRow(QStringLiteral("Druh pozemku:"), LabelDruh);
    Udaje->addRow(QStringLiteral("Využití:"), LabelVyuziti);
    Udaje->addRow(QStringLiteral("Číslo LV:"), LabelLV);
    Udaje->addRow(QStringLiteral("Mapový list:"), LabelML);
    Udaje->addRow(QStringLiteral("Okres:"), LabelOkres);
    Udaje->addRow(QStringLiteral("Obec:"), LabelObec);
    Udaje->addRow(QStringLiteral("Kód k.ú.:"), LabelKodKU);
    Udaje->addRow(QStringLiteral("Kód kvality:"), LabelKvalita);

    auto* Detail = new QVBoxLayout;
    Detail->addLayout(Udaje);
    Detail->addWidget(GridBPEJ);
    Detail->addWidget(GroupBudova);
    Detail->addWidget(GroupZE);
    Detail->addStretch();

    auto* Stred = new QHBoxLayout;
    Stred->addWidget(GridParcely, 3);
    Stred->addLayout(Detail, 2);

    auto* Memy = new QGridLayout;
    Memy->addWidget(new QLabel(QStringLiteral("Vlastníci:"), this), 0, 0);
    Memy->addWidget(new QLabel(QStringLiteral("Právní vztahy:"), this), 0, 1);
    Memy->addWidget(MemoVlastnici, 1, 0);
    Memy->addWidget(MemoVztahy, 1, 1);

    auto* Tlacitka = new QHBoxLayout;
    Tlacitka->addWidget(ButtonOtevriVFK);
    Tlacitka->addStretch();
    Tlacitka->addWidget(ButtonImport);
    Tlacitka->addWidget(ButtonZavrit);

    auto* Hlavni = new QVBoxLayout(this);
    Hlavni->addLayout(Vstupy);
    Hlavni->addLayout(Stred, 3);
    Hlavni->addLayout(Memy, 2);
    Hlavni->addLayout(Tlacitka);
    resize(820, 640);

    // This signal comes for typing as well as for a choice from the list, so ZmenaKU reads the
    // text and not the index.
    connect(ComboBoxKU, &QComboBox::editTextChanged, this, &TFormISKN3::ZmenaKU);
    connect(EditFiltr, &QLineEdit::textChanged, this, &TFormISKN3::ZmenaFiltru);
    connect(EditParcela, &QLineEdit::textChanged, this, &TFormISKN3::AktualizujZrusitFiltr);
    connect(ButtonZobrazit, &QPushButton::clicked, this, &TFormISKN3::Zobrazit);
    connect(ButtonZrusitFiltr, &QPushButton::clicked, this, &TFormISKN3::ZrusitFiltr);
    connect(ComboBoxStav, &QComboBox::currentIndexChanged, this, &TFormISKN3::OmezStav);
    connect(ButtonOtevriVFK, &QPushButton::clicked, this, &TFormISKN3::OtevriVFK);
    connect(ButtonImport, &QPushButton::clicked, this, &TFormISKN3::Import);
    // Rejecting hides the dialog, and hideEvent then lifts the restrictions on DM3.
    connect(ButtonZavrit, &QPushButton::clicked, this, &QDialog::reject);
    // Passes the user's row to DM3, which answers with ParcelaZmenena. The comparison with
    // IndexParcely breaks the circle: when ObnovParcelu selects DM3's own row, nothing is sent
    // back.
    connect(GridParcely->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [](const QModelIndex& Radek) {
                if (DM3 && Radek.isValid() && Radek.row() != DM3->IndexParcely())
                    DM3->NastavParcelu(Radek.row());
            });
    if (DM3) connect(DM3, &TDM3::ParcelaZmenena, this, &TFormISKN3::ObnovParcelu);
    // Puts the details into a defined state at once: with no current parcel the labels are blank
    // and the groups follow the default detail.
    ObnovParcelu();
}

TFormISKN3::~TFormISKN3()
{
    // A window created later has taken the pointer over; destroying the older one must then leave
    // it alone.
    if (FormISKN3 == this) FormISKN3 = nullptr;
}

void TFormISKN3::showEvent(QShowEvent* Udalost)
{
    QDialog::showEvent(Udalost);
    PriZobrazeni();
}

// The restrictions are this window's while it is shown; the lookup window sets its own.
void TFormISKN3::hideEvent(QHideEvent* Udalost)
{
    QDialog::hideEvent(Udalost);
    // m_omezeni is kept, so the next showing applies the same restriction again through ZmenaKU
    // and OmezStav.
    if (!DM3) return;
    DM3->ZrusOmezeniParcel();
    DM3->ZrusOmezeniKU();
}

// Brings the window in line with the open database; used on showing and after another database was
// chosen.
void TFormISKN3::PriZobrazeni()
{
    // Both windows restrict the same DM3, so the lookup window is hidden before this one sets its
    // conditions.
    SkryjOknoNahlizeni();
    if (!DM3) return;
    if (!DM3->Otevreno()) DM3->Otevri();
    // The path is shortened in the middle to the width less 170 pixels kept for the fixed words:
    // 820 leaves 650. The lower bound of 0 covers a narrower window.
    setWindowTitle(QStringLiteral("Databáze parcel VFK: ") +
                   fontMetrics().elidedText(QDir::toNativeSeparators(VFKFileName), Qt::ElideMiddle,
                                            qMax(width() - 170, 0)));
    NaplnSeznamKU();
    // NaplnSeznamKU blocks the box's signals, so the chosen area has to be applied explicitly.
    ZmenaKU();
}

void TFormISKN3::NaplnSeznamKU()
{
    // Filling the box would otherwise call ZmenaKU with the first name, which would overwrite
    // VFKNazevKU before it is searched for below.
    const QSignalBlocker Blokace(ComboBoxKU);
    ComboBoxKU->clear();
    if (DM3 && DM3->Otevreno()) ComboBoxKU->addItems(DM3->NazvyKU());
    if (ComboBoxKU->count() == 0) return;
    const int Vybrane = ComboBoxKU->findText(VFKNazevKU, Qt::MatchExactly);
    // The last used area is chosen again; when it is not in this database, findText gives -1 and
    // the first entry is taken.
    ComboBoxKU->setCurrentIndex(qMax(Vybrane, 0));
}

void TFormISKN3::ZmenaKU()
{
    if (!DM3) return;
    const QString Nazev = ComboBoxKU->currentText();
    DM3->OmezKUNazvem(Nazev);
    // An emptied box still changes the restriction, but the last real name stays remembered for
    // the next filling.
    if (!Nazev.isEmpty()) VFKNazevKU = Nazev;
    // The number or ID restriction is applied again under the new area.
    OmezStav();
}

void TFormISKN3::ZmenaFiltru()
{
    // Starts from an empty restriction, so a number or ID set earlier is dropped; typing 12 leaves
    // just Kmen = 12, and blank text leaves no condition.
    m_omezeni = {};
    const QString Kmen = EditFiltr->text().trimmed();
    if (!Kmen.isEmpty()) m_omezeni.Kmen = Kmen;
    OmezStav();
    AktualizujZrusitFiltr();
}

void TFormISKN3::Zobrazit()
{
    if (EditParcela->text().trimmed().isEmpty()) return;
    {
        // Clearing the filter would fire ZmenaFiltru, which would query DM3 with an empty
        // restriction just before the real one.
        const QSignalBlocker Blokace(EditFiltr);
        EditFiltr->clear();
    }
    // The old texts go before the search; ObnovParcelu fills both again when DM3 reports the
    // current parcel.
    MemoVlastnici->clear();
    MemoVztahy->clear();
    NaplnParcelniCislo(EditParcela->text(), false);
}

void TFormISKN3::NaplnParcelniCislo(const QString& ParcCislo, bool PrenastavitStavebni)
{
    EditParcela->setText(ParcCislo);
    const TRozborParcelnihoCisla Cislo = RozeberParcelniCislo(ParcCislo.trimmed());
    Citatel = Cislo.Citatel;
    Jmenovatel = Cislo.Jmenovatel;
    StavebniParcelaZadanim = Cislo.Stavebni;
    // Without a Citatel the restriction stays empty, and the list shows the area's parcels of the
    // chosen state.
    m_omezeni = {};
    if (!Citatel.isEmpty()) {
        // The code is 1 for a building parcel and 2 for a land one. For 12 and 3 typed as a land
        // number the condition becomes 2, Kmen 12, Poddeleni 3.
        m_omezeni.DruhCislovani = PrenastavitStavebni || StavebniParcelaZadanim ? 1 : 2;
        m_omezeni.Kmen = Citatel;
        // Without a Jmenovatel this condition stays unset, it is not set to an empty text.
        if (!Jmenovatel.isEmpty()) m_omezeni.Poddeleni = Jmenovatel;
    }
    OmezStav();
    AktualizujZrusitFiltr();
}

void TFormISKN3::FiltrujParcelniCisloPomociID(const QString& IDParcely, const QString& ParcCislo)
{
    // The number is for display here and is not parsed: the ID alone selects, and Citatel and
    // Jmenovatel keep their earlier values.
    EditParcela->setText(ParcCislo);
    m_omezeni = {};
    m_omezeni.ID = IDParcely;
    OmezStav();
    AktualizujZrusitFiltr();
}

void TFormISKN3::ZrusitFiltr()
{
    {
        // One query at the end is enough, so the filter's own signal is held back. EditParcela
        // needs no such block, since its signal just updates the button.
        const QSignalBlocker Blokace(EditFiltr);
        EditFiltr->clear();
    }
    EditParcela->clear();
    m_omezeni = {};
    OmezStav();
    AktualizujZrusitFiltr();
}

// The state is a condition of its own, added to the window's restriction.
void TFormISKN3::OmezStav()
{
    if (!DM3) return;
    // Works on a copy, so that the state does not settle in m_omezeni and mix with later
    // conditions.
    TDM3::TOmezeniParcel Omezeni = m_omezeni;
    // Index 0 adds no condition, index 1 asks for 0 and index 2 for 1.
    if (ComboBoxStav->currentIndex() == 1) Omezeni.StavDat = 0;
    if (ComboBoxStav->currentIndex() == 2) Omezeni.StavDat = 1;
    LabelPocet->setText(QString::number(DM3->OmezParcely(Omezeni)));
}

void TFormISKN3::AktualizujZrusitFiltr()
{
    // Called directly by the methods that clear EditFiltr under a signal block, since textChanged
    // does not reach it there.
    ButtonZrusitFiltr->setEnabled(!EditFiltr->text().isEmpty() || !EditParcela->text().isEmpty());
}

// Shows what hangs on the current parcel.
void TFormISKN3::ObnovParcelu()
{
    // Without a current parcel the default detail blanks the fields below, so nothing of the
    // previous parcel remains.
    const TParcelaVFK* p = DM3 ? DM3->Parcela() : nullptr;
    const TDetailParcelyVFK Detail = DM3 ? DM3->Detail() : TDetailParcelyVFK();
    // The grid follows a current parcel set elsewhere (its own choice is the current one already).
    if (p && GridParcely->currentIndex().row() != DM3->IndexParcely())
        GridParcely->selectRow(DM3->IndexParcely());
    // Surplus rows are removed with their items; setItem below replaces the old item of a cell and
    // takes over the new one.
    GridBPEJ->setRowCount(static_cast<int>(Detail.BPEJ.size()));
    for (int i = 0; i < Detail.BPEJ.size(); ++i) {
        GridBPEJ->setItem(i, 0, new QTableWidgetItem(Detail.BPEJ.at(i).Kod));
        GridBPEJ->setItem(i, 1, new QTableWidgetItem(Detail.BPEJ.at(i).Vymera));
    }
    GroupBudova->setVisible(Detail.Budova.Je);
    GroupBudova->setTitle(Detail.TitulekBudovy);
    LabelTypStavby->setText(Detail.Budova.TypNazev);
    LabelCastObce->setText(Detail.Budova.CastObce);
    LabelCisloDomovni->setText(Detail.Budova.CisloDomovni);
    LabelVyuziti->setText(Detail.Vyuziti);
    GroupZE->setVisible(Detail.JeZE);
    LabelZdrojZE->setText(Detail.ZdrojZE);
    LabelParcelaKN->setText(Detail.ParcelaKN);
    Zobraz(MemoVlastnici, Detail.Vlastnici);
    Zobraz(MemoVztahy, Detail.Vztahy);
    // The detail holds a number even without a parcel, so p decides between a value and a blank.
    LabelKvalita->setText(p ? QString::number(Detail.KodPresnosti) : QString());
    LabelDruh->setText(Detail.DruhPozemku);
    LabelLV->setText(Detail.CisloLV);
    LabelML->setText(Detail.MapovyList);
    LabelOkres->setText(Detail.Okres);
    LabelObec->setText(Detail.Obec);
    LabelKodKU->setText(p ? p->KatuzeKod : QString());
}

// A newly chosen database is shown as when the window opens.
void TFormISKN3::OtevriVFK()
{
    // When no database was opened, the window keeps what it shows.
    if (DM3 && DM3->OtevriVFK()) PriZobrazeni();
}

void TFormISKN3::Import()
{
    // Imports DM3's current parcel, which the grid's current row sets; without an open job nothing
    // happens.
    if (DM3 && GlobSoubor) DM3->ImportujParcelu(*GlobSoubor);
}
