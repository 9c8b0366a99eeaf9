/*
 * Shows a shared list of persons in a table and passes each cell edit and row change straight to
 * that list, so OK and Storno only close the window. Changes announced by the list come back
 * through Zobraz(), which raises m_Plneni to keep its own writes from being taken for user input.
 * Table rows count from 0 and persons from 1, and the conversion is made wherever the two meet.
 * The table is in browsing mode with whole rows selected until F2 turns on cell editing, which
 * ends when the focus goes to another widget. The list and the window position are saved on
 * destruction.
 */
#include "results/ui/fSezOver.h"

#include "document/Nastaveni.h"
#include "document/ui/NastaveniOkna.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QTableWidget>
#include <QVBoxLayout>

TSezOver* SezOver = nullptr;

namespace {} // namespace

TOknoSeznamuOsob::TOknoSeznamuOsob(TSeznamOsob::TDruh Druh, const QString& Titulek, QWidget* parent)
    : QDialog(parent), m_Seznam(TSeznamOsob::Aktualni(Druh))
{
    setWindowTitle(Titulek);
    setMinimumSize(764, 279);

    Seznam = new QTableWidget(TSeznamOsob::PocetOsob, m_Seznam->PocetSloupcu(), this);
    Seznam->setObjectName(QStringLiteral("Seznam"));
    Seznam->setHorizontalHeaderLabels(m_Seznam->Hlavicky());
    Seznam->horizontalHeader()->setSectionsClickable(false);
    Seznam->verticalHeader()->setSectionsClickable(false);
    // Zobraz() uses item() without a null test, and a new QTableWidget has no items, so every cell
    // gets one here.
    for (int Radek = 0; Radek < Seznam->rowCount(); ++Radek)
        for (int Sloupec = 0; Sloupec < Seznam->columnCount(); ++Sloupec)
            Seznam->setItem(Radek, Sloupec, new QTableWidgetItem);
    UkonciEditaci();
    Seznam->installEventFilter(this);

    LabelEditace = new QLabel(QStringLiteral("Editace ... F2"), this);
    ButtonOK = new QPushButton(QStringLiteral("&OK"), this);
    ButtonOK->setDefault(true);
    ButtonStorno = new QPushButton(QStringLiteral("Storno"), this);
    connect(ButtonOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(ButtonStorno, &QPushButton::clicked, this, &QDialog::reject);

    auto* Dole = new QHBoxLayout;
    Dole->addWidget(LabelEditace);
    Dole->addStretch();
    Dole->addWidget(ButtonOK);
    Dole->addWidget(ButtonStorno);
    auto* Rozvrzeni = new QVBoxLayout(this);
    Rozvrzeni->addWidget(Seznam);
    Rozvrzeni->addLayout(Dole);

    // Nine compact rows fit the smallest window; a column is never narrower than a short word.
    Seznam->verticalHeader()->setDefaultSectionSize(fontMetrics().lineSpacing() + 6);
    Seznam->horizontalHeader()->setMinimumSectionSize(fontMetrics().averageCharWidth() * 8);
    // Filled before the columns are sized, so that their widths fit the actual texts.
    Zobraz();
    Seznam->resizeColumnsToContents();
    // The smallest size is only the starting point; the stored position is read at the end, so
    // that this call cannot override it.
    resize(minimumSize());
    connect(m_Seznam.get(), &TSeznamOsob::Zmeneno, this, &TOknoSeznamuOsob::Zobraz);
    connect(Seznam, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* Polozka) {
        // Only the row is shifted: an edit in row 2, column 1 goes to person 3, column 1.
        if (!m_Plneni) m_Seznam->NastavBunku(Polozka->row() + 1, Polozka->column(), Polozka->text());
    });
    connect(Seznam, &QTableWidget::currentCellChanged, this, [this](int Radek) {
        // Row -1 means that no cell is current; the list then keeps its last person.
        if (!m_Plneni && Radek >= 0) m_Seznam->NastavCislo(Radek + 1);
    });
    // Leaving the grid (not for its own cell editor) ends the editing mode.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* Nove) {
        // Nove is null when the focus leaves the application, so switching to another program and
        // back keeps the editing mode.
        if (Nove && Nove != Seznam && !Seznam->isAncestorOf(Nove)) UkonciEditaci();
    });
    CtiPoziciOkna(*this, *OtevriNastaveni(RegistrNastaveni()), m_Seznam->Sekce());
}

TOknoSeznamuOsob::~TOknoSeznamuOsob()
{
    // The child widgets still exist in this body, so the current row can still be read.
    UlozINI(RegistrNastaveni());
}

void TOknoSeznamuOsob::UlozINI(const QString& Jmeno)
{
    // Brings the list's current number in line with the table before the list is written.
    m_Seznam->NastavCislo(AktualniCislo());
    const std::unique_ptr<platform::SettingsStore> Store = OtevriNastaveni(Jmeno);
    m_Seznam->Uloz(*Store);
    UlozPoziciOkna(*this, *Store, m_Seznam->Sekce());
}

void TOknoSeznamuOsob::CtiINI(const QString& Jmeno)
{
    const std::unique_ptr<platform::SettingsStore> Store = OtevriNastaveni(Jmeno);
    // A store without this section leaves both the list and the window as they are.
    if (!Store->sectionExists(m_Seznam->Sekce())) return;
    m_Seznam->Cti(*Store);
    CtiPoziciOkna(*this, *Store, m_Seznam->Sekce());
}

// Row 4 gives person 5; with no current row the list's own number is used.
int TOknoSeznamuOsob::AktualniCislo() const
{
    const int Radek = Seznam->currentRow();
    return Radek >= 0 ? Radek + 1 : m_Seznam->Cislo();
}

QStringList TOknoSeznamuOsob::AktualniRadek() const
{
    return m_Seznam->Osoba(AktualniCislo());
}

void TOknoSeznamuOsob::showEvent(QShowEvent* Udalost)
{
    Zobraz();
    QDialog::showEvent(Udalost);
}

bool TOknoSeznamuOsob::eventFilter(QObject* Objekt, QEvent* Udalost)
{
    // Browsing mode has no edit triggers, so the table would not react to F2 by itself. F2 with a
    // modifier is passed on.
    if (Objekt == Seznam && Udalost->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(Udalost)->key() == Qt::Key_F2 &&
        static_cast<QKeyEvent*>(Udalost)->modifiers() == Qt::NoModifier) {
        ZacniEditaci();
        return true;
    }
    return QDialog::eventFilter(Objekt, Udalost);
}

// Shows the current list's rows and makes its current person the current row.
void TOknoSeznamuOsob::Zobraz()
{
    // Without this flag setText() and setCurrentCell() would write back into the list through the
    // constructor's connections. The previous value returns on leaving, so nested calls work too.
    const QScopedValueRollback Plneni(m_Plneni, true);
    for (int Cislo = 1; Cislo <= TSeznamOsob::PocetOsob; ++Cislo) {
        const QStringList& Osoba = m_Seznam->Osoba(Cislo);
        for (int Sloupec = 0; Sloupec < Seznam->columnCount(); ++Sloupec) {
            QTableWidgetItem* Polozka = Seznam->item(Cislo - 1, Sloupec);
            // Each person must have at least as many fields as the table has columns. Equal texts
            // are skipped, which avoids needless change signals.
            if (Polozka->text() != Osoba.at(Sloupec)) Polozka->setText(Osoba.at(Sloupec));
        }
    }
    const int Radek = m_Seznam->Cislo() - 1;
    // Keeps the user's column; with no current cell the column is -1 and becomes 0.
    if (Seznam->currentRow() != Radek) Seznam->setCurrentCell(Radek, qMax(0, Seznam->currentColumn()));
}

void TOknoSeznamuOsob::ZacniEditaci()
{
    Seznam->setSelectionBehavior(QAbstractItemView::SelectItems);
    Seznam->setEditTriggers(QAbstractItemView::AllEditTriggers);
    const QModelIndex Bunka = Seznam->currentIndex();
    if (Bunka.isValid()) {
        Seznam->selectionModel()->select(Bunka, QItemSelectionModel::ClearAndSelect);
        // The new triggers act only on later input, so the current cell is opened explicitly.
        Seznam->edit(Bunka);
    }
}

// Can be called repeatedly, as happens with each focus move outside the table. Changing the
// selection behaviour does not widen an existing selection, so the current row is selected again.
void TOknoSeznamuOsob::UkonciEditaci()
{
    Seznam->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Seznam->setSelectionBehavior(QAbstractItemView::SelectRows);
    Seznam->setSelectionMode(QAbstractItemView::SingleSelection);
    const QModelIndex Bunka = Seznam->currentIndex();
    if (Bunka.isValid())
        Seznam->selectionModel()->select(Bunka,
                                         QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

TSezOver::TSezOver(QWidget* parent)
    : TOknoSeznamuOsob(TSeznamOsob::TDruh::Overovatele, QStringLiteral("Seznam ověřovatelů"), parent)
{
    setObjectName(QStringLiteral("SezOver"));
}

// The base destructor runs after this one and does the saving, when SezOver is already null.
TSezOver::~TSezOver()
{
    if (SezOver == this) SezOver = nullptr;
}

// Differs from TSezOver in the list, title and object name; the base has already read the position
// under the list's section, so the object name plays no part in it.
TSezZmoc::TSezZmoc(QWidget* parent)
    : TOknoSeznamuOsob(TSeznamOsob::TDruh::Zmocnenci, QStringLiteral("Seznam zmocněnců"), parent)
{
    setObjectName(QStringLiteral("SezZmoc"));
}
