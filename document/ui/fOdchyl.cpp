/*
 * Shows a small tool window that recomputes the limit deviations for an area and lists them in a
 * grid, with one row per label in PopisyRadku and columns for the single and double value. Each
 * change of the area text, typed by the user or handed in through the subscription, runs
 * Prepocitej. The window's place and selected row are read at construction and written at
 * destruction; ZobrazitOdchylky holds whether it is to be shown and follows showing, closing and
 * Prepni.
 */
#include "document/ui/fOdchyl.h"

#include "document/HlaseniVypoctu.h"
#include "document/Nastaveni.h"
#include "document/Sdilene.h"
#include "document/ui/BrowseGrid.h"
#include "document/ui/NastaveniOkna.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QShowEvent>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

TOdchyl* Odchyl = nullptr;

namespace {

const QString Sekce = QStringLiteral("Odchylky");

// The order must match the rows RadkyOdchylek returns, since Prepocitej pairs them by index.
const char* const PopisyRadku[PocetRadkuOdchylek] = {
    "3", "4", "5", "6 (1:1000,1250)", "7 (1:2000,2500)", "8 (1:2880 ->)"};

// The selected cell in the highlight colour with white text, the others on the tooltip
// background in black, whether the window is active or not.
void NastavBarvy(QTableWidget& Grid)
{
    QPalette p = Grid.palette();
    const QColor Zvyrazneni = p.color(QPalette::Active, QPalette::Highlight);
    const QColor Pozadi = p.color(QPalette::Active, QPalette::ToolTipBase);
    // Both groups get the same colours, otherwise the selection could change its look as soon as
    // the user works in another window.
    for (const QPalette::ColorGroup Skupina : {QPalette::Active, QPalette::Inactive}) {
        p.setColor(Skupina, QPalette::Base, Pozadi);
        p.setColor(Skupina, QPalette::Text, Qt::black);
        p.setColor(Skupina, QPalette::Highlight, Zvyrazneni);
        p.setColor(Skupina, QPalette::HighlightedText, Qt::white);
    }
    Grid.setPalette(p);
}

} // namespace

TOdchyl::TOdchyl(QWidget* parent) : QWidget(parent, Qt::Tool | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("Odchyl"));
    setWindowTitle(QStringLiteral("Mezní odchylky výpočtu výměr"));

    eVymera = new QLineEdit(QStringLiteral("100"), this);
    eVymera->setObjectName(QStringLiteral("eVymera"));
    eVymera->setAlignment(Qt::AlignRight);
    auto* Popis = new QLabel(QStringLiteral("Výměra:"), this);
    Popis->setBuddy(eVymera);

    StringGrid1 = new QTableWidget(PocetRadkuOdchylek, 2, this);
    StringGrid1->setObjectName(QStringLiteral("StringGrid1"));
    StringGrid1->setHorizontalHeaderLabels(
        {QStringLiteral("Mezní\nodchylka"), QStringLiteral("2x Mezní\nodchylka")});
    QStringList Radky;
    for (const char* r : PopisyRadku)
        Radky.append(QString::fromUtf8(r));
    StringGrid1->setVerticalHeaderLabels(Radky);
    StringGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    StringGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    StringGrid1->setSelectionBehavior(QAbstractItemView::SelectItems);
    StringGrid1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    StringGrid1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Fixed only stops the user from dragging the borders; PrizpusobMrizku can still set the
    // sizes.
    StringGrid1->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    StringGrid1->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    StringGrid1->verticalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // Prepocitej writes into these cells without testing for null, so all of them must exist
    // before its first call.
    for (int r = 0; r < PocetRadkuOdchylek; ++r)
        for (int c = 0; c < 2; ++c) {
            auto* Bunka = new QTableWidgetItem;
            Bunka->setTextAlignment(Qt::AlignCenter);
            Bunka->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            StringGrid1->setItem(r, c, Bunka);
        }
    NastavBarvy(*StringGrid1);
    StringGrid1->setCurrentCell(0, 0);

    LabelOdpocet = new QLabel(QStringLiteral("Odpočet:"), this);
    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label2 = new QLabel(this);
    Label2->setObjectName(QStringLiteral("Label2"));

    auto* Horni = new QHBoxLayout;
    Horni->addWidget(Popis);
    Horni->addWidget(eVymera, 1);
    auto* Dolni = new QHBoxLayout;
    Dolni->addWidget(LabelOdpocet);
    Dolni->addSpacing(8);
    Dolni->addWidget(Label1);
    Dolni->addSpacing(12);
    Dolni->addWidget(Label2);
    Dolni->addStretch(1);
    auto* Rozvrzeni = new QVBoxLayout(this);
    Rozvrzeni->setContentsMargins(6, 6, 6, 6);
    Rozvrzeni->addLayout(Horni);
    Rozvrzeni->addWidget(StringGrid1);
    Rozvrzeni->addLayout(Dolni);
    // The layout dictates the window's size, so it follows the grid when that is resized, and no
    // stored size is needed.
    Rozvrzeni->setSizeConstraint(QLayout::SetFixedSize);

    PrizpusobMrizku();

    connect(eVymera, &QLineEdit::textChanged, this, &TOdchyl::Prepocitej);
    // The "100" was set before the signal was connected, so the first computation has to be
    // started by hand.
    Prepocitej();

    try {
        CtiIni(RegistrNastaveni());
    } catch (const platform::SettingsError& Chyba) {
        ZobrazChybu(QString::fromUtf8(Chyba.what()));
    }
    NastavOdberVymery([this](const QString& Vymera) { NastavVymeru(Vymera); });
    Odchyl = this;
}

TOdchyl::~TOdchyl()
{
    // The subscriber captured this, so it is withdrawn here, but only by the window that is still
    // the current one; an older one would otherwise cut off its successor.
    if (Odchyl == this) {
        Odchyl = nullptr;
        NastavOdberVymery({});
    }
    // The child widgets still live here, as QWidget's own destructor deletes them later, so the
    // selected row can be read. A SettingsError must not leave a destructor, which would end the
    // program.
    try {
        UlozIni(RegistrNastaveni());
    } catch (const platform::SettingsError& Chyba) {
        ZobrazChybu(QString::fromUtf8(Chyba.what()));
    }
}

void TOdchyl::PrizpusobMrizku()
{
    // Both columns as wide as the wider of them needs, the rows as high as their texts.
    int Sloupec = 0;
    // Needs of 70 and 85, for instance, make both columns 85 wide.
    for (int c = 0; c < StringGrid1->columnCount(); ++c) {
        StringGrid1->resizeColumnToContents(c);
        Sloupec = std::max(Sloupec, StringGrid1->columnWidth(c));
    }
    for (int c = 0; c < StringGrid1->columnCount(); ++c)
        StringGrid1->setColumnWidth(c, Sloupec);
    StringGrid1->resizeRowsToContents();
    QHeaderView* Zahlavi = StringGrid1->horizontalHeader();
    const int VyskaZahlavi = Zahlavi->sizeHint().height();
    Zahlavi->setMinimumHeight(VyskaZahlavi);

    // The grid shows all its cells and no more.
    const int Ramecek = 2 * StringGrid1->frameWidth();
    int Vyska = VyskaZahlavi + Ramecek;
    for (int r = 0; r < StringGrid1->rowCount(); ++r)
        Vyska += StringGrid1->rowHeight(r);
    StringGrid1->setFixedSize(StringGrid1->verticalHeader()->sizeHint().width() +
                                  StringGrid1->columnCount() * Sloupec + Ramecek,
                              Vyska);
}

void TOdchyl::NastavVymeru(const QString& Vymera)
{
    // The result grid offers its current cell whenever the program is idle: the same area
    // again changes nothing.
    if (eVymera->text() != Vymera) eVymera->setText(Vymera);
}

void TOdchyl::Prepocitej()
{
    const std::optional<long double> P = VymeraOdchylek(eVymera->text());
    // A text that is no area leaves the bounds as they were.
    if (P) {
        const TMezeOdpoctu Meze = MezeOdpoctu(*P);
        Label1->setText(Meze.Dolni);
        Label2->setText(Meze.Horni);
    }
    // Without a readable area the rows are computed for 0, while the labels keep the last valid
    // bounds.
    const auto Radky = RadkyOdchylek(P.value_or(0));
    const auto nastav = [](QTableWidgetItem* Bunka, int Hodnota) {
        const QString Text = QString::number(Hodnota);
        // Unchanged cells are left alone, which spares the grid needless change signals and
        // repaints.
        if (Bunka->text() != Text) Bunka->setText(Text);
    };
    for (int r = 0; r < PocetRadkuOdchylek; ++r) {
        nastav(StringGrid1->item(r, 0), Radky[r].Mezni);
        nastav(StringGrid1->item(r, 1), Radky[r].Dvojnasobna);
    }
}

void TOdchyl::Prepni()
{
    // hide() sends no close event, so the flag is set here and not left to closeEvent().
    ZobrazitOdchylky = !ZobrazitOdchylky;
    if (ZobrazitOdchylky)
        show();
    else
        hide();
}

int TOdchyl::VybranyRadek() const
{
    return StringGrid1->currentRow();
}

void TOdchyl::VyberRadek(int Radek)
{
    if (Radek < 0 || Radek >= PocetRadkuOdchylek) return;
    // Without a current cell the column is -1, which would select nothing; column 0 is taken then.
    const int Sloupec = std::max(StringGrid1->currentColumn(), 0);
    StringGrid1->setCurrentCell(Radek, Sloupec);
}

void TOdchyl::UlozIni(const QString& Jmeno)
{
    const auto Store = OtevriNastaveni(Jmeno);
    UlozPoziciOkna(*this, *Store, Sekce);
    // With no row selected, -1 is stored as 0, the first row.
    Store->writeInteger(Sekce, QStringLiteral("Meritko"), std::max(VybranyRadek(), 0));
    Store->flush();
}

void TOdchyl::CtiIni(const QString& Jmeno)
{
    const auto Store = OtevriNastaveni(Jmeno);
    // m_VlastniMisto becomes true only when a place was stored; otherwise it stays as it was.
    if (CtiPoziciOkna(*this, *Store, Sekce, true)) m_VlastniMisto = true;
    // The stored state may have maximised the window, which must keep the size its layout fixes.
    setWindowState(windowState() & ~Qt::WindowMaximized);
    // A row outside the grid (a damaged setting) keeps the selection as it is.
    VyberRadek(Store->readInteger(Sekce, QStringLiteral("Meritko"), VybranyRadek()));
}

void TOdchyl::showEvent(QShowEvent* Udalost)
{
    QWidget::showEvent(Udalost);
    // Spontaneous events come from the window system, such as restoring a minimised window, and
    // are no request to show it.
    if (Udalost->spontaneous()) return;
    ZobrazitOdchylky = true;
    Prepocitej();
}

void TOdchyl::changeEvent(QEvent* Udalost)
{
    QWidget::changeEvent(Udalost);
    // The display zoom changes the fonts: the grid grows or shrinks with its texts.
    if (Udalost->type() == QEvent::FontChange || Udalost->type() == QEvent::StyleChange) PrizpusobMrizku();
}

void TOdchyl::closeEvent(QCloseEvent* Udalost)
{
    // Closing by the title bar counts as switching off, so the next Prepni() shows the window
    // again.
    ZobrazitOdchylky = false;
    QWidget::closeEvent(Udalost);
}
