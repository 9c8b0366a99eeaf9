// The descriptive field of the results window: its controls, its check and its logo.

#include "app/LogoVyhotovitele.h"
#include "app/PopisovePole.h"
#include "app/fKalend.h"
#include "results/SouborVysledku.h"
#include "results/TabulkaVysledku.h"
#include "results/ui/fVysledky.h"
#include "results/ui/fVysledkyImpl.h"

#include <QDate>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>

namespace {

// Builds the page with the descriptive field, moves its contents to and from a TPopPol, checks
// that it is complete and shows the logo. Edits reach ZmenaPopPol through the change signals and
// mark the results as modified; text set by the program does the same, so code that clears or
// loads the field must reset that flag afterwards. The Vyhotovitel text also drives the logo,
// whose image is kept for printing. The check finds its controls by their "Tag" property, not by
// name.
QString TextPrvku(const QWidget* w)
{
    if (const auto* m = qobject_cast<const QPlainTextEdit*>(w)) return m->toPlainText();
    if (const auto* e = qobject_cast<const QLineEdit*>(w)) return e->text();
    if (const auto* c = qobject_cast<const QComboBox*>(w)) return c->currentText();
    return {};
}

// Without the characters below code 33 at either end.
QString Orizni(const QString& Text)
{
    qsizetype z = 0;
    qsizetype k = Text.size();
    while (z < k && Text[z].unicode() < 33)
        ++z;
    // Stops at z, so a text of blanks alone gives an empty string. For "  12 " z is 2 and k is 4,
    // which leaves "12".
    while (k > z && Text[k - 1].unicode() < 33)
        --k;
    return Text.mid(z, k - z);
}

QStringList Radky(const QPlainTextEdit* m)
{
    const QString t = m->toPlainText();
    // Splitting an empty text would give one empty line, so an empty control is returned as no
    // lines.
    return t.isEmpty() ? QStringList() : t.split(QLatin1Char('\n'));
}

void PridejRadky(QPlainTextEdit* m, const QStringList& Radky)
{
    if (Radky.isEmpty()) return;
    // The parameter hides the function of the same name, hence the "::". The new lines follow
    // those already there: "A" with the list B, C becomes the three lines A, B, C.
    QStringList vse = ::Radky(m);
    vse += Radky;
    m->setPlainText(vse.join(QLatin1Char('\n')));
}

void Oznac(QWidget* w, bool Chybne)
{
    // Starting from the parent's palette removes the yellow of an earlier check once the control
    // passes.
    QPalette p = w->parentWidget() ? w->parentWidget()->palette() : QPalette();
    if (Chybne) p.setColor(QPalette::Base, Qt::yellow);
    w->setPalette(p);
    // An editable combo box paints through its line edit.
    if (auto* c = qobject_cast<QComboBox*>(w); c && c->lineEdit()) c->lineEdit()->setPalette(p);
}

} // namespace

void TVysledky::VytvorPopPol()
{
    const TStranaPopPol strana = PridejStranuPopPol(PageControl, QStringLiteral("&4 - Popisové pole"));
    ScrollBox = strana.ScrollBox;
    QWidget* const obsah = strana.Obsah;
    auto* mriz = new QGridLayout(obsah);
    TStavbaPopPol stavba(*this, obsah, mriz);

    VykazPredPopPol = VytvorMemo("VykazPredPopPol", 2, 0, obsah);
    stavba.Radek(stavba.Popisek(QStringLiteral("Text &nad popisovým polem:"), VykazPredPopPol),
                 VykazPredPopPol);
    Pro = VytvorMemo("Pro", 4, 1, obsah);
    stavba.Radek(stavba.Popisek(QStringLiteral("GEOMETRICKÝ PLÁN pro"), Pro), Pro);

    // The builder calls come before the connections, which need the controls to exist.
    stavba.Zhotovitel();
    connect(LogoVyber, &QPushButton::clicked, this, &TVysledky::VyberLoga);
    connect(Vyhotovitel, &QPlainTextEdit::textChanged, this, &TVysledky::NactiLogo);
    stavba.Uzemi();
    stavba.Overil();
    stavba.Potvrdil();
    stavba.Hranice(QStringLiteral("&Hranice:"));
    // Must follow the last row added: the row after it takes the spare height, so the controls
    // stay together at the top.
    mriz->setRowStretch(stavba.PocetRadku(), 1);

    // Every change but the area number and the logo makes the results modified.
    for (QPlainTextEdit* m : {VykazPredPopPol, Pro, Vyhotovitel})
        connect(m, &QPlainTextEdit::textChanged, this, &TVysledky::ZmenaPopPol);
    for (QLineEdit* e : {CisloPlanu, MapList, OverilDne, OverilCislo, PotvrdilDne, PotvrdilCislo})
        connect(e, &QLineEdit::textChanged, this, &TVysledky::ZmenaPopPol);
    for (TAutComboBox* c : {Okres, Obec, KatUzemi, Overil, OverilPol, Potvrdil, PotvrdilPol, Hranice})
        connect(c, &QComboBox::editTextChanged, this, &TVysledky::ZmenaPopPol);
}

void TVysledky::ZmenaPopPol()
{
    // Runs for changes made by the program too. ZalozNoveVysl and OtevriVysl therefore set the
    // flag back to false after they have cleared or filled the controls.
    VysledkyZmeneny = true;
}

void TVysledky::VymazPP()
{
    VykazPredPopPol->clear();
    for (QPlainTextEdit* m : ScrollBox->widget()->findChildren<QPlainTextEdit*>())
        m->clear();
    for (QLineEdit* e : ScrollBox->widget()->findChildren<QLineEdit*>())
        e->clear();
    for (TAutComboBox* c : ScrollBox->widget()->findChildren<TAutComboBox*>())
        c->setEditText(QString());
}

bool TVysledky::KontrolaPP()
{
    // The loop does not stop at the first failure, so one call marks or unmarks all the checked
    // controls.
    bool vse = true;
    const QDate dnes = QDate::currentDate();
    for (QWidget* w : ScrollBox->widget()->findChildren<QWidget*>()) {
        // The line edit inside an editable combo box is skipped: the combo box itself is checked,
        // and Oznac colours both.
        if (qobject_cast<QLineEdit*>(w) && qobject_cast<QComboBox*>(w->parentWidget())) continue;
        // A widget without the property gives 0 and is passed over, as labels and frames should
        // not be judged.
        const int tag = w->property("Tag").toInt();
        if (tag < 1 || tag > 11) continue;
        const QString text = Orizni(TextPrvku(w));
        bool ok = !text.isEmpty();
        if (ok && w == OverilDne) {
            const QDate datum = TextNaDatum(text);
            // A valid date must also be today or later.
            ok = datum.isValid() && datum >= dnes;
        }
        if (ok && w == OverilCislo) {
            const qsizetype lomitko = text.indexOf(QLatin1Char('/'));
            bool cislo = false;
            // Takes up to four characters after the first slash as the year, or the first four
            // when there is no slash. "125/2030" gives 2030, and so does "2030-125". A year before
            // the current one, or text that is not a number, fails.
            const int rok = text.mid(lomitko < 0 ? 0 : lomitko + 1, 4).toInt(&cislo);
            ok = cislo && rok >= dnes.year();
        }
        Oznac(w, !ok);
        vse = vse && ok;
    }
    return vse;
}

void TVysledky::NactiLogo()
{
    // ZobrazLogo is given the very control whose textChanged calls this method. The flag stops a
    // second run from inside the first if the text changes during the call.
    if (d->NacitaLogo) return;
    d->NacitaLogo = true;
    d->Logo = ZobrazLogo(*Vyhotovitel, *LogoImage);
    d->NacitaLogo = false;
}

void TVysledky::VyberLoga()
{
    VyberLogo(*Vyhotovitel, this);
}

void TVysledky::UlozPopPol(TPopPol& P) const
{
    P.TextPred = Radky(VykazPredPopPol);
    P.Pro = Radky(Pro);
    P.Vyhot = Radky(Vyhotovitel);
    P.cGP = CisloPlanu->text();
    P.okres = Okres->currentText();
    P.obec = Obec->currentText();
    P.KU = KatUzemi->currentText();
    P.ML = MapList->text();
    P.hranice = Hranice->currentText();
    P.over = Overil->currentText();
    P.overpol = OverilPol->currentText();
    P.overdne = OverilDne->text();
    P.overc = OverilCislo->text();
    P.potvr = Potvrdil->currentText();
    P.potvrpol = PotvrdilPol->currentText();
    P.potvrdne = PotvrdilDne->text();
    P.potvrc = PotvrdilCislo->text();
    P.CisloKU = CisloKU->text();
}

void TVysledky::NactiPopPol(const TPopPol& P)
{
    // The three lists are added to what the controls hold, while the other fields are overwritten.
    // The page must therefore be cleared first, as OtevriVysl does through ZalozNoveVysl.
    PridejRadky(VykazPredPopPol, P.TextPred);
    PridejRadky(Pro, P.Pro);
    // Changing this text also runs NactiLogo through its signal.
    PridejRadky(Vyhotovitel, P.Vyhot);
    CisloPlanu->setText(P.cGP);
    Okres->setEditText(P.okres);
    Obec->setEditText(P.obec);
    KatUzemi->setEditText(P.KU);
    MapList->setText(P.ML);
    Hranice->setEditText(P.hranice);
    Overil->setEditText(P.over);
    OverilPol->setEditText(P.overpol);
    OverilDne->setText(P.overdne);
    OverilCislo->setText(P.overc);
    Potvrdil->setEditText(P.potvr);
    PotvrdilPol->setEditText(P.potvrpol);
    PotvrdilDne->setText(P.potvrdne);
    PotvrdilCislo->setText(P.potvrc);
    CisloKU->setText(P.CisloKU);
}
