/*
 * Shows figures handed in from outside in two tabs of read-only fields and remembers where the
 * window stood. Callers pass values to NastavVstupniData or NastavVysledky, which format them and
 * touch a field only when its text differs. The constructor restores the placement from the
 * settings and the destructor writes it back. The shared flag ZobrazitInfOkno records whether the
 * window is wanted: Prepni flips it, and the show and close events keep it in step when the window
 * is shown or closed another way.
 */
#include "app/fInfOkno.h"

#include "document/HlaseniVypoctu.h"
#include "document/Nastaveni.h"
#include "document/Sdilene.h"
#include "document/Zaokrouhleni.h"
#include "document/ui/BrowseGrid.h"
#include "document/ui/NastaveniOkna.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QShowEvent>
#include <QTabWidget>
#include <QVBoxLayout>

TInfOkno* InfOkno = nullptr;

namespace {

const QString Sekce = QStringLiteral("Info");
const QColor SvetleSeda(0xE4, 0xE4, 0xE4);

// A field as wide as that many characters of its font, whatever the display zoom makes of it.
class TPoleZnaku : public QLineEdit
{
public:
    TPoleZnaku(int Znaku, QWidget* Rodic) : QLineEdit(Rodic), m_Znaku(Znaku)
    {
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    }
    // The width follows the current font: 12 characters at an average of 7 pixels give 12 * 7 + 10
    // = 94. It is computed on each call, so a changed font is taken into account.
    QSize sizeHint() const override
    {
        return {fontMetrics().averageCharWidth() * m_Znaku + 10, QLineEdit::sizeHint().height()};
    }
    QSize minimumSizeHint() const override { return sizeHint(); }

private:
    int m_Znaku;
};

// A borderless, read-only, light grey field.
QLineEdit* Pole(const char* Jmeno, QWidget* Rodic, int Znaku, Qt::Alignment Zarovnani)
{
    auto* E = new TPoleZnaku(Znaku, Rodic);
    E->setObjectName(QLatin1String(Jmeno));
    E->setReadOnly(true);
    E->setFrame(false);
    E->setAlignment(Zarovnani);
    // Tab passes these fields by, while a click still allows selecting and copying the text.
    E->setFocusPolicy(Qt::ClickFocus);
    QPalette p = E->palette();
    p.setColor(QPalette::Base, SvetleSeda);
    E->setPalette(p);
    E->setAutoFillBackground(true);
    return E;
}

QLabel* Popisek(const QString& Text, QWidget* Rodic, const QColor& Barva = QColor())
{
    auto* L = new QLabel(Text, Rodic);
    if (Barva.isValid()) {
        QPalette p = L->palette();
        p.setColor(QPalette::WindowText, Barva);
        L->setPalette(p);
    }
    return L;
}

// The idle hook writes the fields again and again; an unchanged text is left alone, so that a
// selection in it stays.
void Nastav(QLineEdit* E, const QString& Text)
{
    if (E->text() != Text) E->setText(Text);
}

} // namespace

TUdajeParcely UdajeParcely(const TBrowseGrid& Grid)
{
    return {Grid.AktParcCis(), Grid.SoucetDilu(), Grid.RozdilDilu()};
}

QString TextSouctu(double Soucet)
{
    // Up to 15 significant digits hide binary noise, so 0.1 + 0.2 shows as 0.3, and trailing zeros
    // are dropped. From 1e15 upwards the format switches to an exponent.
    return QString::number(Soucet, 'g', 15);
}

QString TextPrumeru(double Prumer)
{
    // Rounding is done by ZaokrouhliNa first; the formatting then pads to two places, so 2.5 shows
    // as 2.50.
    return QString::number(ZaokrouhliNa(2, Prumer), 'f', 2);
}

TInfOkno::TInfOkno(QWidget* parent) : QWidget(parent, Qt::Tool | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("InfOkno"));
    setWindowTitle(QStringLiteral("Informační okno"));
    // Shown at start and while the user works elsewhere: it never takes the focus.
    setAttribute(Qt::WA_ShowWithoutActivating);

    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));

    TabVstup = new QWidget(PageControl1);
    auto* Vstup = new QGridLayout(TabVstup);
    Vstup->setHorizontalSpacing(6);
    Vstup->setVerticalSpacing(3);
    Vstup->addWidget(Popisek(QStringLiteral("Parcela"), TabVstup), 0, 1);
    Vstup->addWidget(Popisek(QStringLiteral("Součet dílů"), TabVstup), 0, 2);
    Vstup->addWidget(Popisek(QStringLiteral("Rozdíl"), TabVstup), 0, 3);
    const Qt::Alignment Vlevo = Qt::AlignLeft | Qt::AlignVCenter;
    const Qt::Alignment Vpravo = Qt::AlignRight | Qt::AlignVCenter;
    Edit7 = Pole("Edit7", TabVstup, 12, Vlevo);
    Edit3 = Pole("Edit3", TabVstup, 10, Vpravo);
    Edit6 = Pole("Edit6", TabVstup, 10, Vpravo);
    Edit1 = Pole("Edit1", TabVstup, 12, Vlevo);
    Edit4 = Pole("Edit4", TabVstup, 10, Vpravo);
    Edit8 = Pole("Edit8", TabVstup, 10, Vpravo);
    Edit2 = Pole("Edit2", TabVstup, 12, Vlevo);
    Edit5 = Pole("Edit5", TabVstup, 10, Vpravo);
    Edit9 = Pole("Edit9", TabVstup, 10, Vpravo);
    // Each row lists its fields in column order: parcel, sum, difference. NastavVstupniData names
    // the same triples, so a field moved here must be moved there too.
    const struct
    {
        QString Text;
        QColor Barva;
        QLineEdit* Pole[3];
    } Radky[] = {{QStringLiteral("Dosavadní "), Qt::blue, {Edit7, Edit3, Edit6}},
                 {QStringLiteral("Nová"), Qt::red, {Edit1, Edit4, Edit8}},
                 {QStringLiteral("DPE"), Qt::darkGreen, {Edit2, Edit5, Edit9}}};
    // Row 0 holds the headings. After the three rows r is 4, the empty row that takes up the spare
    // height.
    int r = 1;
    for (const auto& Radek : Radky) {
        Vstup->addWidget(Popisek(Radek.Text, TabVstup, Radek.Barva), r, 0);
        for (int c = 0; c < 3; ++c)
            Vstup->addWidget(Radek.Pole[c], r, c + 1);
        ++r;
    }
    Vstup->setRowStretch(r, 1);
    PageControl1->addTab(TabVstup, QStringLiteral("Vstupní data"));

    TabVysledky = new QWidget(PageControl1);
    auto* Vysledky = new QGridLayout(TabVysledky);
    Vysledky->setVerticalSpacing(3);
    Edit10 = Pole("Edit10", TabVysledky, 14, Vpravo);
    Edit11 = Pole("Edit11", TabVysledky, 14, Vpravo);
    Vysledky->addWidget(Popisek(QStringLiteral("Součet ="), TabVysledky), 0, 0);
    Vysledky->addWidget(Edit10, 0, 1);
    Vysledky->addWidget(Popisek(QStringLiteral("Průměr ="), TabVysledky), 1, 0);
    Vysledky->addWidget(Edit11, 1, 1);
    Vysledky->setColumnStretch(2, 1);
    Vysledky->setRowStretch(2, 1);
    PageControl1->addTab(TabVysledky, QStringLiteral("Výsledky"));

    auto* Rozvrzeni = new QVBoxLayout(this);
    Rozvrzeni->setContentsMargins(4, 4, 4, 4);
    Rozvrzeni->addWidget(PageControl1);
    Rozvrzeni->setSizeConstraint(QLayout::SetFixedSize);

    // A settings error is reported here rather than thrown on, so the window still comes up, just
    // without a restored place.
    try {
        CtiIni(RegistrNastaveni());
    } catch (const platform::SettingsError& Chyba) {
        ZobrazChybu(QString::fromUtf8(Chyba.what()));
    }
    InfOkno = this;
}

TInfOkno::~TInfOkno()
{
    // Only the registered instance clears the pointer; a newer window may have taken it over, as
    // the constructor sets it unconditionally.
    if (InfOkno == this) InfOkno = nullptr;
    // An exception leaving a destructor would end the program, so a failed save is caught and
    // shown.
    try {
        UlozIni(RegistrNastaveni());
    } catch (const platform::SettingsError& Chyba) {
        ZobrazChybu(QString::fromUtf8(Chyba.what()));
    }
}

void TInfOkno::NastavVstupniData(const TUdajeParcely& Puv, const TUdajeParcely& Nov, const TUdajeParcely& Poz)
{
    const auto radek = [](const TUdajeParcely& U, QLineEdit* Parcela, QLineEdit* Soucet, QLineEdit* Rozdil) {
        Nastav(Parcela, U.Parcela);
        Nastav(Soucet, QString::number(U.SoucetDilu));
        Nastav(Rozdil, QString::number(U.RozdilDilu));
    };
    radek(Puv, Edit7, Edit3, Edit6);
    radek(Nov, Edit1, Edit4, Edit8);
    radek(Poz, Edit2, Edit5, Edit9);
}

void TInfOkno::NastavVysledky(double Soucet, double Prumer)
{
    Nastav(Edit10, TextSouctu(Soucet));
    Nastav(Edit11, TextPrumeru(Prumer));
}

void TInfOkno::UkazVstupniData()
{
    // Index 0 is TabVstup because the constructor adds it first; changing the order of the tabs
    // breaks this.
    PageControl1->setCurrentIndex(0);
}

void TInfOkno::Prepni()
{
    // hide() does not go through closeEvent, so the flag has to be flipped here. On show(),
    // showEvent sets it to true again, which changes nothing.
    ZobrazitInfOkno = !ZobrazitInfOkno;
    if (ZobrazitInfOkno)
        show();
    else
        hide();
}

void TInfOkno::UlozIni(const QString& JmenoINI)
{
    const auto Store = OtevriNastaveni(JmenoINI);
    UlozPoziciOkna(*this, *Store, Sekce);
    Store->flush();
}

void TInfOkno::CtiIni(const QString& JmenoINI)
{
    const auto Store = OtevriNastaveni(JmenoINI);
    // The window keeps the size its contents give it.
    if (CtiPoziciOkna(*this, *Store, Sekce, true)) m_VlastniMisto = true;
    // Clears just the maximized bit and keeps the other state flags; a maximized state would not
    // fit a window whose layout fixes its size.
    setWindowState(windowState() & ~Qt::WindowMaximized);
}

void TInfOkno::showEvent(QShowEvent* Udalost)
{
    QWidget::showEvent(Udalost);
    // Spontaneous events come from the window system, for example when a minimized window is
    // restored, and say nothing about the program's wish to show it.
    if (!Udalost->spontaneous()) ZobrazitInfOkno = true;
}

void TInfOkno::closeEvent(QCloseEvent* Udalost)
{
    // Without this the next Prepni would turn a stale true into false and hide a window that is
    // already closed, so the user would have to switch twice.
    ZobrazitInfOkno = false;
    QWidget::closeEvent(Udalost);
}
