/*
 * Builds the controls of a plan's descriptive field and lays them out as rows of a three-column
 * grid. The free functions make single controls; the builder's section methods call them, store
 * the pointers in the shared control structure and hand the controls to Radek, which fills the
 * next grid row. The row counter links the sections, so the order of the calls is the order on the
 * page. The "..." buttons open choosers that write their results back into the fields.
 */
#include "app/PopisovePole.h"

#include "app/AutCBox.h"
#include "app/OknaMdi.h"
#include "app/fKalend.h"
#include "document/ui/VolbaKU.h"
#include "results/ui/fSezOver.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScrollArea>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// A text box whose height comes from a number of text lines. Both size hints are computed from the
// current font on each call, and the fixed vertical policy makes the layout keep to them.
class TMemo : public QPlainTextEdit
{
public:
    TMemo(int Radku, QWidget* parent) : QPlainTextEdit(parent), m_radku(Radku)
    {
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        // Tab moves to the next control instead of typing a tab character, so the keyboard can
        // walk through the whole form.
        setTabChangesFocus(true);
    }
    QSize sizeHint() const override
    {
        // With 4 lines of spacing 16, a frame of 1 and a document margin of 4 this gives 64 + 2 +
        // 8 + 2 = 76 pixels.
        const int vyska = fontMetrics().lineSpacing() * m_radku + 2 * frameWidth() +
                          static_cast<int>(2 * document()->documentMargin()) + 2;
        return {QPlainTextEdit::sizeHint().width(), vyska};
    }
    // The minimum height equals the preferred one, so a tight layout cannot hide lines; only the
    // width may shrink, down to 60.
    QSize minimumSizeHint() const override { return {60, sizeHint().height()}; }

private:
    int m_radku;
};

const QString TriTecky = QStringLiteral("...");
const QString TipVyberKU = QStringLiteral("Výběr katastrálního území");

// The verifiers' list, shown modally; on OK its current person fills the name (titles before,
// first name, surname, titles after; empty parts leave no blanks) and the register item (the
// authorisation number). Without the program's list window a list window serves this one use.
void VyberOverovatele(TAutComboBox* Kdo, TAutComboBox* Pol)
{
    // Owns the temporary list window until the function returns, because its row is still read
    // after the dialog closes. Stays empty when the shared window exists.
    std::unique_ptr<TSezOver> Vlastni;
    TSezOver* Okno = SezOver;
    if (!Okno) {
        Vlastni = std::make_unique<TSezOver>(Kdo->window());
        Okno = Vlastni.get();
    }
    if (Okno->exec() != QDialog::Accepted) return;
    // The row is indexed up to 11 below, so it must have at least 12 columns.
    const QStringList Osoba = Okno->AktualniRadek();
    QStringList Jmeno;
    // The columns are visited in the order of the written name, not of the list: with columns 0 to
    // 3 holding "C", "B", "A" and an empty text the result is "A B C".
    for (int Sloupec : {2, 1, 0, 3})
        if (const QString Cast = Osoba.at(Sloupec).trimmed(); !Cast.isEmpty()) Jmeno.append(Cast);
    Kdo->setEditText(Jmeno.join(QLatin1Char(' ')));
    Pol->setEditText(Osoba.at(11).trimmed());
}

} // namespace

QPushButton* VytvorTlacitko(const QString& Text, QWidget* parent, const char* Jmeno)
{
    auto* b = new QPushButton(Text, parent);
    if (Jmeno) b->setObjectName(QLatin1String(Jmeno));
    // Qt makes push buttons inside a QDialog auto-default unless told otherwise, and Enter would
    // then press one of them.
    b->setAutoDefault(false);
    return b;
}

QPushButton* VytvorMalyKnoflik(QWidget* parent, const char* Jmeno, const QString& Tip)
{
    QPushButton* b = VytvorTlacitko(TriTecky, parent, Jmeno);
    b->setToolTip(Tip);
    // Measured from the button's font, so the dots also fit in a larger one; the width is set
    // once, at creation.
    b->setFixedWidth(b->fontMetrics().horizontalAdvance(QStringLiteral(" ... ")) + 12);
    return b;
}

TAutComboBox* VytvorComboHistorie(QWidget* parent, const char* Jmeno, int Tag)
{
    auto* c = new TAutComboBox(parent);
    c->setObjectName(QLatin1String(Jmeno));
    c->setEditable(true);
    c->setInsertPolicy(QComboBox::NoInsert);
    c->setProperty("Tag", Tag);
    // The width follows from the 12 characters set below and not from the longest item, so a long
    // remembered text cannot widen the form.
    c->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    c->setMinimumContentsLength(12);
    return c;
}

QLineEdit* VytvorEdit(QWidget* parent, const char* Jmeno, int Tag)
{
    auto* e = new QLineEdit(parent);
    e->setObjectName(QLatin1String(Jmeno));
    e->setProperty("Tag", Tag);
    return e;
}

QLabel* VytvorPopisek(const QString& Text, QWidget* Pro, QWidget* parent)
{
    auto* l = new QLabel(Text, parent);
    if (Pro) l->setBuddy(Pro);
    return l;
}

QPlainTextEdit* VytvorMemo(const char* Jmeno, int Radku, int Tag, QWidget* parent)
{
    auto* m = new TMemo(Radku, parent);
    m->setObjectName(QLatin1String(Jmeno));
    // Without a positive Tag a memo gets no property at all, while the combo and edit makers store
    // 0 as well.
    if (Tag > 0) m->setProperty("Tag", Tag);
    return m;
}

TStranaPopPol PridejStranuPopPol(QTabWidget* Stranky, const QString& Titulek)
{
    TStranaPopPol s;
    s.Strana = new QWidget(Stranky);
    s.Strana->setObjectName(QStringLiteral("TabPopPol"));
    Stranky->addTab(s.Strana, Titulek);
    s.Obsah = new QWidget(s.Strana);
    // The scroll area is made around Obsah first and then put into the page's layout, whose zero
    // margins let it reach the edges of the page.
    s.ScrollBox = PosuvnyObsah(s.Obsah);
    s.ScrollBox->setObjectName(QStringLiteral("ScrollBox"));
    auto* l = new QVBoxLayout(s.Strana);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(s.ScrollBox);
    return s;
}

TStavbaPopPol::TStavbaPopPol(TOvladacePopPol& Pole, QWidget* Obsah, QGridLayout* Mriz)
    : m_pole(Pole), m_obsah(Obsah), m_mriz(Mriz)
{
    // Only the field column stretches; labels and aids keep their natural width.
    m_mriz->setColumnStretch(1, 1);
}

// The counter moves on once per call, whether or not the label and the aid are given, so a field
// without a label still stays in the middle column under the field above it.
void TStavbaPopPol::Radek(QWidget* Popis, QWidget* Pole, QWidget* Vedle)
{
    if (Popis) m_mriz->addWidget(Popis, m_radek, 0, Qt::AlignRight | Qt::AlignTop);
    m_mriz->addWidget(Pole, m_radek, 1, Qt::AlignTop);
    if (Vedle) m_mriz->addWidget(Vedle, m_radek, 2, Qt::AlignLeft | Qt::AlignTop);
    ++m_radek;
}

// The layout makes the controls children of the new container, so they stop being direct children
// of Obsah. A recursive findChild from Obsah still reaches them by name.
QWidget* TStavbaPopPol::VedleSebe(std::initializer_list<QWidget*> Prvky) const
{
    auto* w = new QWidget(m_obsah);
    auto* h = new QHBoxLayout(w);
    h->setContentsMargins(0, 0, 0, 0);
    for (QWidget* p : Prvky)
        h->addWidget(p, qobject_cast<TAutComboBox*>(p) ? 1 : 0);
    return w;
}

QLabel* TStavbaPopPol::Popisek(const QString& Text, QWidget* Pro) const
{
    return VytvorPopisek(Text, Pro, m_obsah);
}

void TStavbaPopPol::Zhotovitel()
{
    TOvladacePopPol& p = m_pole;
    p.Vyhotovitel = VytvorMemo("Vyhotovitel", 4, 2, m_obsah);
    p.LogoVyber = VytvorTlacitko(QStringLiteral("Logo ..."), m_obsah, "LogoVyber");
    p.LogoImage = new QLabel(m_obsah);
    p.LogoImage->setObjectName(QStringLiteral("LogoImage"));
    // The fixed size keeps the label from growing with the picture it is given.
    p.LogoImage->setFixedSize(160, 80);
    p.LogoImage->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // A row has one cell for the aid, so the button and the picture are stacked in a container of
    // their own.
    auto* logo = new QWidget(m_obsah);
    auto* logoL = new QVBoxLayout(logo);
    logoL->setContentsMargins(0, 0, 0, 0);
    logoL->addWidget(p.LogoVyber, 0, Qt::AlignLeft);
    logoL->addWidget(p.LogoImage);
    Radek(Popisek(QStringLiteral("&Zhotovil:"), p.Vyhotovitel), p.Vyhotovitel, logo);
}

void TStavbaPopPol::Uzemi()
{
    TOvladacePopPol& p = m_pole;
    p.CisloPlanu = VytvorEdit(m_obsah, "CisloPlanu", 3);
    Radek(Popisek(QStringLiteral("Čí&slo plánu:"), p.CisloPlanu), p.CisloPlanu);

    p.Okres = VytvorComboHistorie(m_obsah, "Okres", 4);
    p.ButtonKU1 = VytvorMalyKnoflik(m_obsah, "ButtonKU1", TipVyberKU);
    Radek(Popisek(QStringLiteral("&Okres:"), p.Okres), p.Okres, p.ButtonKU1);
    p.Obec = VytvorComboHistorie(m_obsah, "Obec", 5);
    Radek(Popisek(QStringLiteral("O&bec:"), p.Obec), p.Obec);
    p.KatUzemi = VytvorComboHistorie(m_obsah, "KatUzemi", 6);
    p.CisloKU = VytvorEdit(m_obsah, "CisloKU", 0);
    // The number of a cadastral area: up to six digits.
    p.CisloKU->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,6}")), p.CisloKU));
    // Seven digits are measured for a field that accepts six, which leaves some slack beside the
    // text.
    p.CisloKU->setFixedWidth(p.CisloKU->fontMetrics().horizontalAdvance(QStringLiteral("0000000")) + 12);
    // Made after the number, so that Tab follows the row from left to right.
    p.ButtonKU2 = VytvorMalyKnoflik(m_obsah, "ButtonKU2", TipVyberKU);
    // Both buttons open the chooser on the district, municipality, area and its number.
    TOvladacePopPol* const pole = &p;
    // The handlers hold a pointer to the control structure and read its members at the click, so
    // the structure must outlive the buttons. The button as context ends the connection when it is
    // destroyed.
    for (QPushButton* b : {p.ButtonKU1, p.ButtonKU2})
        QObject::connect(b, &QPushButton::clicked, b, [pole] {
            VyberKU(nullptr, pole->Okres, pole->Obec, pole->KatUzemi, nullptr, pole->CisloKU, false);
        });
    Radek(Popisek(QStringLiteral("&Kat. území:"), p.KatUzemi),
          VedleSebe({p.KatUzemi, Popisek(QStringLiteral("Číslo KÚ:"), p.CisloKU), p.CisloKU}), p.ButtonKU2);
    p.MapList = VytvorEdit(m_obsah, "MapList", 7);
    Radek(Popisek(QStringLiteral("&List mapy:"), p.MapList), p.MapList);
}

void TStavbaPopPol::Overil(QPushButton** Seznam)
{
    TOvladacePopPol& p = m_pole;
    Overeni("Overil", 8, QStringLiteral("GP o&věřil:"), p.Overil, p.OverilPol, p.OverilDne, p.OverilCislo,
            p.ButtonOverilDne, Seznam);
}

void TStavbaPopPol::Potvrdil(QPushButton** Seznam)
{
    TOvladacePopPol& p = m_pole;
    Overeni("Potvrdil", 12, QStringLiteral("S&tejnopis ověřil:"), p.Potvrdil, p.PotvrdilPol, p.PotvrdilDne,
            p.PotvrdilCislo, p.ButtonPotvrdilDne, Seznam);
}

// Builds both verification sections. Jmeno is the stem of the object names and Tag the first of
// four consecutive Tags: "Overil" with 8 gives Overil 8, OverilPol 9, OverilDne 10 and OverilCislo
// 11. Potvrdil therefore starts at 12 and Hranice takes 16; a fifth control here would need the
// later Tags moved.
void TStavbaPopPol::Overeni(const char* Jmeno, int Tag, const QString& Titulek, TAutComboBox*& Kdo,
                            TAutComboBox*& Pol, QLineEdit*& Dne, QLineEdit*& Cislo, QPushButton*& Datum,
                            QPushButton** Seznam)
{
    const QByteArray j(Jmeno);
    Kdo = VytvorComboHistorie(m_obsah, j.constData(), Tag);
    Pol = VytvorComboHistorie(m_obsah, (j + "Pol").constData(), Tag + 1);
    Dne = VytvorEdit(m_obsah, (j + "Dne").constData(), Tag + 2);
    Cislo = VytvorEdit(m_obsah, (j + "Cislo").constData(), Tag + 3);
    // Stays null when the caller wants no list button, and Radek then leaves the third column
    // empty.
    QPushButton* seznam = nullptr;
    if (Seznam) {
        seznam = VytvorMalyKnoflik(m_obsah, ("Button" + j).constData(), QStringLiteral("Seznam ověřovatelů"));
        // Kdo and Pol are references to pointers; the capture copies the pointers themselves, so
        // the handler does not depend on the parameters of this call. Both must be set before this
        // line.
        QObject::connect(seznam, &QPushButton::clicked, seznam, [Kdo, Pol] { VyberOverovatele(Kdo, Pol); });
        *Seznam = seznam;
    }
    Datum = VytvorMalyKnoflik(m_obsah, ("Button" + j + "Dne").constData(), QStringLiteral("Výběr data"));
    QLineEdit* const datumDo = Dne;
    QObject::connect(Datum, &QPushButton::clicked, Datum, [datumDo] { VyberDatum(datumDo); });
    Radek(Popisek(Titulek, Kdo), Kdo, seznam);
    Radek(nullptr, VedleSebe({Popisek(QStringLiteral("Položka rejstříku AZI:"), Pol), Pol,
                              Popisek(QStringLiteral("Dne:"), Dne), Dne, Datum,
                              Popisek(QStringLiteral("Číslo: "), Cislo), Cislo}));
}

void TStavbaPopPol::Hranice(const QString& Titulek)
{
    m_pole.Hranice = VytvorComboHistorie(m_obsah, "Hranice", 16);
    Radek(Popisek(Titulek, m_pole.Hranice), m_pole.Hranice);
}
