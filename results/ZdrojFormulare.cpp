/*
 * Turns the text source of a form into the line and text lists of a TFormular, keeping normal and
 * thick records apart. CtiZdrojFormulare empties the lists and calls CtiZdroj, which wraps the
 * words of each record in a TRadek and reads them through its checking methods. The first mistake
 * throws TChybnyRadek, which ends the reading and comes back as the message of the result. The
 * identifiers set by an idf record apply to the records after it, so the order of lines matters.
 */
#include "results/ZdrojFormulare.h"

#include "results/Kresba.h"

#include <QStringList>

#include <limits>

namespace {

// Thrown inside the reader only, for the one line that is wrong.
struct TChybnyRadek
{
    QString Zprava;
};

class TRadek
{
public:
    TRadek(const QString& Jmeno, int Cislo, QStringList Slova)
        : m_jmeno(Jmeno), m_cislo(Cislo), m_slova(std::move(Slova))
    {}

    [[noreturn]] void chyba(const QString& Co) const
    {
        throw TChybnyRadek{QStringLiteral("%1, řádek %2: %3").arg(m_jmeno).arg(m_cislo).arg(Co)};
    }
    void pocet(int Pocet) const
    {
        // The command word is counted too, hence one more than the numbers: "car" needs five
        // words.
        if (m_slova.size() != Pocet + 1) chyba(QStringLiteral("očekáváno %1 čísel").arg(Pocet));
    }
    std::int16_t cislo(int i) const
    {
        bool ok = false;
        // value() gives an empty string for a missing word, which then fails as not a number.
        // Reading into int first lets the range check catch 40000 before it is narrowed to 16
        // bits.
        const int v = m_slova.value(i).toInt(&ok);
        if (!ok || v < std::numeric_limits<std::int16_t>::min() ||
            v > std::numeric_limits<std::int16_t>::max())
            chyba(QStringLiteral("\"%1\" není číslo").arg(m_slova.value(i)));
        return std::int16_t(v);
    }
    // An identifier is stored in one byte; a larger one would wrap into another.
    std::uint8_t bajt(int i) const
    {
        const std::int16_t v = cislo(i);
        if (v < 0 || v > std::numeric_limits<std::uint8_t>::max())
            chyba(QStringLiteral("identifikátor %1 není v rozsahu 0 až 255").arg(v));
        return std::uint8_t(v);
    }
    // The index is not checked here: the caller must know that the word exists.
    const QString& slovo(int i) const { return m_slova[i]; }
    qsizetype size() const { return m_slova.size(); }

private:
    QString m_jmeno;
    int m_cislo;
    QStringList m_slova;
};

TDXFLinie linie(std::uint8_t Idf, std::int16_t X1, std::int16_t Y1, std::int16_t X2, std::int16_t Y2)
{
    // TDXFLinie takes Y before X, while this function and the source have X first. The swap is
    // made only here.
    return TDXFLinie{Idf, Y1, X1, Y2, X2};
}

} // namespace

namespace {

void CtiZdroj(const QString& Zdroj, const QString& Jmeno, TFormular& F)
{
    // Records before the first idf get identifier 0.
    std::uint8_t IdfNorm = 0;
    std::uint8_t IdfTl = 0;
    const QStringList Radky = Zdroj.split(QLatin1Char('\n'));
    for (int n = 0; n < Radky.size(); ++n) {
        QString Radek = Radky[n];
        const bool Text = Radek.trimmed().startsWith(QLatin1String("text")) ||
                          Radek.trimmed().startsWith(QLatin1String("ttext"));
        // A text may hold "#"; its comment is not allowed.
        if (!Text) Radek = Radek.section(QLatin1Char('#'), 0, 0);
        // Also removes the "\r" that splitting at "\n" leaves behind in a source with Windows line
        // ends.
        Radek = Radek.trimmed();
        if (Radek.isEmpty()) continue;
        if (Text) {
            // Five words, then the text as it stands.
            const QStringList Slova = Radek.split(QLatin1Char(' '), Qt::SkipEmptyParts);
            // Created before the length is checked, so that the error can name the line; mid()
            // copes with fewer than five words.
            const TRadek R(Jmeno, n + 1, Slova.mid(0, 5));
            if (Slova.size() < 6) R.chyba(QStringLiteral("text bez polohy, výšky, zarovnání nebo obsahu"));
            QString Obsah = Radek;
            // Cuts off one word and the blanks after it five times. Joining the split words
            // instead would lose repeated spaces: "text 10 20 30 L a  b" keeps "a  b".
            for (int i = 0; i < 5; ++i)
                Obsah = Obsah.mid(Obsah.indexOf(QLatin1Char(' '))).trimmed();
            TDXFText T;
            const bool Tucny = R.slovo(0) == QLatin1String("ttext");
            T.Idf = Tucny ? IdfTl : IdfNorm;
            T.X = R.cislo(1);
            T.Y = R.cislo(2);
            T.Vys = R.cislo(3);
            // The source gives no width of its own, so characters are as wide as they are high.
            T.Sir = T.Vys;
            const QString Zar = R.slovo(4).section(QLatin1Char('/'), 0, 0);
            if (Zar == QLatin1String("L"))
                T.Zarovnani = TKresba::ZarVlevo;
            else if (Zar == QLatin1String("C"))
                T.Zarovnani = TKresba::ZarStred;
            else if (Zar == QLatin1String("R"))
                T.Zarovnani = TKresba::ZarVpravo;
            else
                R.chyba(QStringLiteral("zarovnání musí být L, C nebo R"));
            // "C/90" is centred and turned by 90 degrees. Without "/" the rotation keeps the
            // default of TDXFText.
            if (R.slovo(4).contains(QLatin1Char('/'))) {
                bool ok = false;
                T.Stoceni = R.slovo(4).section(QLatin1Char('/'), 1).toDouble(&ok);
                if (!ok) R.chyba(QStringLiteral("stočení není číslo"));
            }
            T.Hodnota = Obsah;
            (Tucny ? F.TextyTl : F.Texty).append(T);
            continue;
        }
        const TRadek R(Jmeno, n + 1, Radek.split(QLatin1Char(' '), Qt::SkipEmptyParts));
        QString Prikaz = R.slovo(0);
        // Texts are already dealt with, so a leading "t" marks the thick variant: "tcar" is
        // handled as "car" with the thick list and identifier.
        const bool Tlusta = Prikaz.startsWith(QLatin1Char('t'));
        if (Tlusta) Prikaz = Prikaz.mid(1);
        QList<TDXFLinie>& Cil = Tlusta ? F.LinieTl : F.Linie;
        const std::uint8_t Idf = Tlusta ? IdfTl : IdfNorm;
        // Compares the word as written, so "tidf" is not accepted and ends as an unknown record.
        if (R.slovo(0) == QLatin1String("idf")) {
            R.pocet(2);
            IdfNorm = R.bajt(1);
            IdfTl = R.bajt(2);
        } else if (Prikaz == QLatin1String("car")) {
            R.pocet(4);
            Cil.append(linie(Idf, R.cislo(1), R.cislo(2), R.cislo(3), R.cislo(4)));
        } else if (Prikaz == QLatin1String("vod")) {
            R.pocet(3);
            // The single Y comes first in the record: "vod 50 0 100" runs from 0, 50 to 100, 50.
            Cil.append(linie(Idf, R.cislo(2), R.cislo(1), R.cislo(3), R.cislo(1)));
        } else if (Prikaz == QLatin1String("svi")) {
            R.pocet(3);
            Cil.append(linie(Idf, R.cislo(1), R.cislo(2), R.cislo(1), R.cislo(3)));
        } else if (Prikaz == QLatin1String("ram")) {
            R.pocet(4);
            // All four numbers are read before the first side is added, so a faulty rectangle adds
            // none of its sides.
            const std::int16_t x1 = R.cislo(1), y1 = R.cislo(2), x2 = R.cislo(3), y2 = R.cislo(4);
            Cil.append(linie(Idf, x1, y1, x2, y1));
            Cil.append(linie(Idf, x2, y1, x2, y2));
            Cil.append(linie(Idf, x2, y2, x1, y2));
            Cil.append(linie(Idf, x1, y2, x1, y1));
        } else {
            R.chyba(QStringLiteral("neznámý záznam \"%1\"").arg(R.slovo(0)));
        }
    }
}

} // namespace

TVysledekSouboru CtiZdrojFormulare(const QString& Zdroj, const QString& Jmeno, TFormular& Formular)
{
    Formular.Linie.clear();
    Formular.LinieTl.clear();
    Formular.Texty.clear();
    Formular.TextyTl.clear();
    try {
        CtiZdroj(Zdroj, Jmeno, Formular);
    } catch (const TChybnyRadek& Chyba) {
        // Records read before the faulty line stay in Formular, so the caller has to look at the
        // result before using it.
        return {Chyba.Zprava};
    }
    return {};
}
