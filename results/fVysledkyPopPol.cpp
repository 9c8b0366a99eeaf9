// The descriptive field of the results window: its controls, its check and its logo.

#include "app/fKalend.h"
#include "results/SouborVysledku.h"
#include "results/TabulkaVysledku.h"
#include "results/fVysledky.h"
#include "results/fVysledkyImpl.h"

#include <QDate>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScrollArea>
#include <QTabWidget>

namespace {

// Knoflik compares the caption with this text to tell the narrow buttons from the others.
const QString TriTecky = QStringLiteral("...");

// A memo of a few lines that leaves the height to its lines.
class TMemoPP : public QPlainTextEdit
{
public:
    TMemoPP(int Radku, QWidget* parent) : QPlainTextEdit(parent), m_radku(Radku)
    {
        // With the fixed vertical policy the layout takes the height from sizeHint and does not
        // stretch the memo.
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        // Tab moves to the next field instead of writing a tab into the text.
        setTabChangesFocus(true);
    }
    QSize sizeHint() const override
    {
        // The lines plus the frame and the document margin, each counted at both the top and the
        // bottom, and 2 pixels to spare. With a spacing of 16, a frame of 1 and a margin of 4, two
        // lines need 32 + 2 + 8 + 2 = 44.
        const int vyska = fontMetrics().lineSpacing() * m_radku + 2 * frameWidth() +
                          static_cast<int>(2 * document()->documentMargin()) + 2;
        return {QPlainTextEdit::sizeHint().width(), vyska};
    }
    // The minimum height equals the preferred one, so a lack of space makes the page scroll rather
    // than squeezing the memo.
    QSize minimumSizeHint() const override { return {60, sizeHint().height()}; }

private:
    int m_radku;
};

QLabel* Popisek(const QString& Text, QWidget* Pro, QWidget* parent)
{
    auto* l = new QLabel(Text, parent);
    // The buddy receives the focus when the user presses the letter marked "&" in the label.
    l->setBuddy(Pro);
    return l;
}

QPushButton* Knoflik(QWidget* parent, const char* Jmeno, const QString& Text, const QString& Tip = {})
{
    auto* b = new QPushButton(Text, parent);
    b->setObjectName(QLatin1String(Jmeno));
    // Keeps Enter in a field of a dialog from pressing this button.
    b->setAutoDefault(false);
    b->setToolTip(Tip);
    if (Text == TriTecky) b->setFixedWidth(b->fontMetrics().horizontalAdvance(QStringLiteral(" ... ")) + 12);
    return b;
}

TAutComboBox* Combo(QWidget* parent, const char* Jmeno, int Tag)
{
    auto* c = new TAutComboBox(parent);
    c->setObjectName(QLatin1String(Jmeno));
    c->setEditable(true);
    // Typed text stays in the edit line only; Enter does not add it to the list of choices.
    c->setInsertPolicy(QComboBox::NoInsert);
    // KontrolaPP reads this property to decide whether the field has to be filled in.
    c->setProperty("Tag", Tag);
    c->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    c->setMinimumContentsLength(12);
    return c;
}

QLineEdit* Edit(QWidget* parent, const char* Jmeno, int Tag)
{
    auto* e = new QLineEdit(parent);
    e->setObjectName(QLatin1String(Jmeno));
    e->setProperty("Tag", Tag);
    return e;
}

// Gives one way to read the kinds of field the page uses. Any other widget yields an empty text,
// which KontrolaPP would count as not filled in if it had a checked Tag.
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
    // The text kept is from z up to but not including k. When nothing but blanks is found, both
    // meet and the result is empty.
    qsizetype z = 0;
    qsizetype k = Text.size();
    while (z < k && Text[z].unicode() < 33)
        ++z;
    while (k > z && Text[k - 1].unicode() < 33)
        --k;
    return Text.mid(z, k - z);
}

QStringList Radky(const QPlainTextEdit* m)
{
    const QString t = m->toPlainText();
    // Splitting an empty text would give one empty line, so an empty memo is treated apart and
    // gives no lines.
    return t.isEmpty() ? QStringList() : t.split(QLatin1Char('\n'));
}

// Adds behind what the memo already holds. With nothing to add it returns before setPlainText, so
// no change signal is sent.
void PridejRadky(QPlainTextEdit* m, const QStringList& Radky)
{
    if (Radky.isEmpty()) return;
    // The parameter hides the function of the same name, hence the "::".
    QStringList vse = ::Radky(m);
    vse += Radky;
    m->setPlainText(vse.join(QLatin1Char('\n')));
}

void Oznac(QWidget* w, bool Chybne)
{
    // Starts from the parent's palette, not the field's own, so that a field marked earlier loses
    // its yellow once it is correct.
    QPalette p = w->parentWidget() ? w->parentWidget()->palette() : QPalette();
    if (Chybne) p.setColor(QPalette::Base, Qt::yellow);
    w->setPalette(p);
    // An editable combo box paints through its line edit.
    if (auto* c = qobject_cast<QComboBox*>(w); c && c->lineEdit()) c->lineEdit()->setPalette(p);
}

} // namespace

// Builds the page and creates the widgets that the other methods here use, so it must run before
// them. The Tag numbers are more than labels: KontrolaPP requires the fields from 1 to 11, and the
// later ones may stay empty.
void TVysledky::VytvorPopPol()
{
    auto* strana = new QWidget(PageControl);
    strana->setObjectName(QStringLiteral("TabPopPol"));
    PageControl->addTab(strana, QStringLiteral("&4 - Popisové pole"));
    ScrollBox = new QScrollArea(strana);
    ScrollBox->setObjectName(QStringLiteral("ScrollBox"));
    ScrollBox->setWidgetResizable(true);
    ScrollBox->setFrameShape(QFrame::NoFrame);
    auto* obsah = new QWidget(ScrollBox);
    ScrollBox->setWidget(obsah);
    auto* l = new QVBoxLayout(strana);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(ScrollBox);

    auto* mriz = new QGridLayout(obsah);
    mriz->setColumnStretch(1, 1);
    int radek = 0;
    // Appends one row to the grid: label, field and an optional widget beside it. It advances
    // radek itself, so rows appear in the order of the calls.
    const auto radekPole = [&](QWidget* Popis, QWidget* Pole, QWidget* Vedle = nullptr) {
        if (Popis) mriz->addWidget(Popis, radek, 0, Qt::AlignRight | Qt::AlignTop);
        mriz->addWidget(Pole, radek, 1, Qt::AlignTop);
        if (Vedle) mriz->addWidget(Vedle, radek, 2, Qt::AlignLeft | Qt::AlignTop);
        ++radek;
    };
    const auto vedleSebe = [obsah](std::initializer_list<QWidget*> Prvky) {
        auto* w = new QWidget(obsah);
        auto* h = new QHBoxLayout(w);
        h->setContentsMargins(0, 0, 0, 0);
        // Only the combo boxes share the spare width; labels, edits and buttons get no stretch.
        for (QWidget* p : Prvky)
            h->addWidget(p, qobject_cast<TAutComboBox*>(p) ? 1 : 0);
        return w;
    };

    VykazPredPopPol = new TMemoPP(2, obsah);
    VykazPredPopPol->setObjectName(QStringLiteral("VykazPredPopPol"));
    radekPole(Popisek(QStringLiteral("Text &nad popisovým polem:"), VykazPredPopPol, obsah), VykazPredPopPol);

    Pro = new TMemoPP(4, obsah);
    Pro->setObjectName(QStringLiteral("Pro"));
    Pro->setProperty("Tag", 1);
    radekPole(Popisek(QStringLiteral("GEOMETRICKÝ PLÁN pro"), Pro, obsah), Pro);

    Vyhotovitel = new TMemoPP(4, obsah);
    Vyhotovitel->setObjectName(QStringLiteral("Vyhotovitel"));
    Vyhotovitel->setProperty("Tag", 2);
    LogoVyber = Knoflik(obsah, "LogoVyber", QStringLiteral("Logo ..."));
    LogoImage = new QLabel(obsah);
    LogoImage->setObjectName(QStringLiteral("LogoImage"));
    LogoImage->setFixedSize(160, 80);
    LogoImage->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    auto* logo = new QWidget(obsah);
    auto* logoL = new QVBoxLayout(logo);
    logoL->setContentsMargins(0, 0, 0, 0);
    logoL->addWidget(LogoVyber, 0, Qt::AlignLeft);
    logoL->addWidget(LogoImage);
    radekPole(Popisek(QStringLiteral("&Zhotovil:"), Vyhotovitel, obsah), Vyhotovitel, logo);
    connect(LogoVyber, &QPushButton::clicked, this, &TVysledky::VyberLoga);
    // The memo holds either the maker's lines or the path of a picture, so every edit of it may
    // change the logo.
    connect(Vyhotovitel, &QPlainTextEdit::textChanged, this, &TVysledky::NactiLogo);

    CisloPlanu = Edit(obsah, "CisloPlanu", 3);
    radekPole(Popisek(QStringLiteral("Čí&slo plánu:"), CisloPlanu, obsah), CisloPlanu);

    // The cadastral-area chooser is not part of the program yet: its buttons wait in place.
    Okres = Combo(obsah, "Okres", 4);
    ButtonKU1 = Knoflik(obsah, "ButtonKU1", TriTecky, QStringLiteral("Výběr katastrálního území"));
    ButtonKU1->setEnabled(false);
    radekPole(Popisek(QStringLiteral("&Okres:"), Okres, obsah), Okres, ButtonKU1);
    Obec = Combo(obsah, "Obec", 5);
    radekPole(Popisek(QStringLiteral("O&bec:"), Obec, obsah), Obec);
    KatUzemi = Combo(obsah, "KatUzemi", 6);
    CisloKU = new QLineEdit(obsah);
    CisloKU->setObjectName(QStringLiteral("CisloKU"));
    // Tag 0 keeps the area number out of the check in KontrolaPP.
    CisloKU->setProperty("Tag", 0);
    // Up to six digits, and empty is allowed. A validator restricts typing only: setText in
    // NactiPopPol is not held to it.
    CisloKU->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,6}")), CisloKU));
    CisloKU->setFixedWidth(CisloKU->fontMetrics().horizontalAdvance(QStringLiteral("0000000")) + 12);
    ButtonKU2 = Knoflik(obsah, "ButtonKU2", TriTecky, QStringLiteral("Výběr katastrálního území"));
    ButtonKU2->setEnabled(false);
    radekPole(Popisek(QStringLiteral("&Kat. území:"), KatUzemi, obsah),
              vedleSebe({KatUzemi, Popisek(QStringLiteral("Číslo KÚ:"), CisloKU, obsah), CisloKU}),
              ButtonKU2);
    MapList = Edit(obsah, "MapList", 7);
    radekPole(Popisek(QStringLiteral("&List mapy:"), MapList, obsah), MapList);

    // Creates the four fields and the date button of one verification and stores them in the
    // members passed by reference. The Tags run on from the first: 8 gives 8 to 11, which are
    // checked, and 12 gives 12 to 15, which are not.
    const auto overeni = [&](const char* Jmeno, int Tag, const QString& Titulek, TAutComboBox*& Kdo,
                             TAutComboBox*& Pol, QLineEdit*& Dne, QLineEdit*& Cislo, QPushButton*& Datum) {
        const QByteArray j(Jmeno);
        Kdo = Combo(obsah, j.constData(), Tag);
        Pol = Combo(obsah, (j + "Pol").constData(), Tag + 1);
        Dne = Edit(obsah, (j + "Dne").constData(), Tag + 2);
        Cislo = Edit(obsah, (j + "Cislo").constData(), Tag + 3);
        Datum = Knoflik(obsah, ("Button" + j + "Dne").constData(), TriTecky, QStringLiteral("Výběr data"));
        // The connection outlives this call, so the lambda captures a copy of the pointer instead
        // of the reference parameter.
        QLineEdit* const datumDo = Dne;
        connect(Datum, &QPushButton::clicked, this, [datumDo] { VyberDatum(datumDo); });
        radekPole(Popisek(Titulek, Kdo, obsah), Kdo);
        radekPole(nullptr, vedleSebe({Popisek(QStringLiteral("Položka rejstříku AZI:"), Pol, obsah), Pol,
                                      Popisek(QStringLiteral("Dne:"), Dne, obsah), Dne, Datum,
                                      Popisek(QStringLiteral("Číslo: "), Cislo, obsah), Cislo}));
    };
    overeni("Overil", 8, QStringLiteral("GP o&věřil:"), Overil, OverilPol, OverilDne, OverilCislo,
            ButtonOverilDne);
    overeni("Potvrdil", 12, QStringLiteral("S&tejnopis ověřil:"), Potvrdil, PotvrdilPol, PotvrdilDne,
            PotvrdilCislo, ButtonPotvrdilDne);

    Hranice = Combo(obsah, "Hranice", 16);
    radekPole(Popisek(QStringLiteral("&Hranice:"), Hranice, obsah), Hranice);
    // By now radek is the empty row below the last field; it takes the spare height and keeps the
    // fields together at the top.
    mriz->setRowStretch(radek, 1);

    // Every change but the area number and the logo makes the results modified.
    for (QPlainTextEdit* m : {VykazPredPopPol, Pro, Vyhotovitel})
        connect(m, &QPlainTextEdit::textChanged, this, &TVysledky::ZmenaPopPol);
    for (QLineEdit* e : {CisloPlanu, MapList, OverilDne, OverilCislo, PotvrdilDne, PotvrdilCislo})
        connect(e, &QLineEdit::textChanged, this, &TVysledky::ZmenaPopPol);
    for (TAutComboBox* c : {Okres, Obec, KatUzemi, Overil, OverilPol, Potvrdil, PotvrdilPol, Hranice})
        connect(c, &QComboBox::editTextChanged, this, &TVysledky::ZmenaPopPol);
}

// These signals also come from changes made by the program, so NactiPopPol and VymazPP can set the
// flag too. A caller that wants freshly loaded results to count as unmodified has to reset it
// afterwards.
void TVysledky::ZmenaPopPol()
{
    VysledkyZmeneny = true;
}

void TVysledky::VymazPP()
{
    VykazPredPopPol->clear();
    for (QPlainTextEdit* m : ScrollBox->widget()->findChildren<QPlainTextEdit*>())
        m->clear();
    // The search goes through all levels, so it also reaches CisloKU and the edit lines inside the
    // combo boxes.
    for (QLineEdit* e : ScrollBox->widget()->findChildren<QLineEdit*>())
        e->clear();
    // Empties the edited text only; the list of choices remains.
    for (TAutComboBox* c : ScrollBox->widget()->findChildren<TAutComboBox*>())
        c->setEditText(QString());
}

// Checks every required field and marks each one, without stopping at the first mistake, so the
// user sees all of them at once. The result is true only if all passed.
bool TVysledky::KontrolaPP()
{
    bool vse = true;
    const QDate dnes = QDate::currentDate();
    for (QWidget* w : ScrollBox->widget()->findChildren<QWidget*>()) {
        // The edit line inside a combo box is skipped because the combo box carries the Tag and is
        // checked as a whole.
        if (qobject_cast<QLineEdit*>(w) && qobject_cast<QComboBox*>(w->parentWidget())) continue;
        // A widget without the property gives 0 and is passed over, as are labels, buttons and the
        // memo above the descriptive field.
        const int tag = w->property("Tag").toInt();
        if (tag < 1 || tag > 11) continue;
        const QString text = Orizni(TextPrvku(w));
        bool ok = !text.isEmpty();
        if (ok && w == OverilDne) {
            const QDate datum = TextNaDatum(text);
            // A date that cannot be read or lies before today fails; today itself passes.
            ok = datum.isValid() && datum >= dnes;
        }
        if (ok && w == OverilCislo) {
            const qsizetype lomitko = text.indexOf(QLatin1Char('/'));
            bool cislo = false;
            // Takes four characters after the first "/", or from the start when there is none:
            // "123/2024" gives 2024. It fails if they are not a number or the year is earlier than
            // the current one.
            const int rok = text.mid(lomitko < 0 ? 0 : lomitko + 1, 4).toInt(&cislo);
            ok = cislo && rok >= dnes.year();
        }
        // Called for correct fields as well, to remove the mark of an earlier check.
        Oznac(w, !ok);
        vse = vse && ok;
    }
    return vse;
}

// Runs at every change of the Vyhotovitel memo and brings the logo in line with it: a text naming
// an existing file is read as a picture, anything else leaves the logo empty and the text
// untouched.
void TVysledky::NactiLogo()
{
    // The setPlainText below sends textChanged, which calls this method again; the flag stops that
    // inner call.
    if (d->NacitaLogo) return;
    d->NacitaLogo = true;
    // The old logo goes first, so it does not linger once the text no longer names a picture.
    LogoImage->clear();
    d->Logo = QImage();
    // A path broken over several lines is joined: "loga/" and "firma.png" become "loga/firma.png".
    const QString jmeno = Vyhotovitel->toPlainText().remove(QLatin1Char('\n')).remove(QLatin1Char('\r'));
    if (!jmeno.isEmpty() && QFileInfo(jmeno).isFile()) {
        // Writes the joined path back, but only if it differs, so that the memo is not rewritten
        // without need.
        if (Vyhotovitel->toPlainText() != jmeno) Vyhotovitel->setPlainText(jmeno);
        QImageReader cteni(jmeno);
        const QImage obrazek = cteni.read();
        // An unreadable picture leaves the logo empty, without a message.
        d->Logo = obrazek;
        // The logo itself keeps its full size; only the label gets a reduced or enlarged copy with
        // the same proportions. A picture of 800 x 200 is shown in the 160 x 80 label as 160 x 40.
        if (!obrazek.isNull())
            LogoImage->setPixmap(QPixmap::fromImage(
                obrazek.scaled(LogoImage->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation)));
    }
    // There must be no return between setting the flag and this line, or the logo would never be
    // read again.
    d->NacitaLogo = false;
}

void TVysledky::VyberLoga()
{
    const QString text = Vyhotovitel->toPlainText().trimmed();
    // If the memo already names a file, the dialog opens at it; the maker's lines are not used as
    // a path.
    const QString start = QFileInfo(text).isFile() ? text : QString();
    const QString jmeno = QFileDialog::getOpenFileName(this, QStringLiteral("Logo"), start,
                                                       QStringLiteral("Obrázky (*.bmp *.jpg *.jpeg *.png)"));
    // A cancelled dialog gives an empty name and changes nothing. Otherwise the path replaces the
    // whole memo, and its change signal makes NactiLogo read the picture.
    if (!jmeno.isEmpty()) Vyhotovitel->setPlainText(jmeno);
}

// Takes the texts as they stand, without trimming or checking. The logo is not stored separately:
// it survives only as the path in P.Vyhot.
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

// The three memos are added to while the other fields are overwritten, so VymazPP has to run first
// if the old memo lines are not to remain.
void TVysledky::NactiPopPol(const TPopPol& P)
{
    PridejRadky(VykazPredPopPol, P.TextPred);
    PridejRadky(Pro, P.Pro);
    // Also triggers NactiLogo. Text already in the memo would be joined with the path, which then
    // would no longer name the file.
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
