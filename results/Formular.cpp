/*
 * Reads the templates of printed forms from two binary files, draws them on a surface and builds
 * the same bytes again. A file is taken block by block and record by record; a piece that is short
 * or impossible throws, and TFormular::NactiDXF turns that into a result. Both files have to move
 * on template by template together, as nothing in them marks where a template starts. The writing
 * half mirrors the reader's field order and sizes, so a change of layout belongs in both.
 */
#include "results/Formular.h"

#include "platform/AnsiCodePage.h"
#include "platform/MessageBox.h"
#include "platform/RegularFile.h"
#include "results/Kresba.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <QtEndian>

#include <bit>
#include <cmath>
#include <cstring>

namespace {

// Thrown inside the reader only: unwinds a template half read to the one place that turns it
// into the result.
struct TPoskozenySoubor
{
    QString Zprava;
};

// NactiFormulare sets the object name to the bare file name; a QFile without one gives the last
// part of its path, another device an empty text.
QString jmenoSouboru(const QIODevice& Soubor)
{
    if (!Soubor.objectName().isEmpty()) return Soubor.objectName();
    if (const auto* f = qobject_cast<const QFile*>(&Soubor)) return QFileInfo(f->fileName()).fileName();
    return {};
}

[[noreturn]] void poskozeny(const QIODevice& Soubor, const QString& Co)
{
    throw TPoskozenySoubor{QStringLiteral("Soubor formulářů ") + jmenoSouboru(Soubor) +
                           QStringLiteral(" je poškozený: ") + Co + QLatin1Char('.')};
}

// Returns exactly Delka bytes or throws, so the callers index the record without further checks.
QByteArray precti(QIODevice& Soubor, qint64 Delka, const QString& Co)
{
    QByteArray b = Soubor.read(Delka);
    if (b.size() != Delka) poskozeny(Soubor, Co);
    return b;
}

// Works at any address: the fields behind the one-byte Idf lie at odd offsets.
std::int16_t i16(const char* p)
{
    return qFromLittleEndian<qint16>(p);
}

// The count of a block, checked against what the rest of the file can hold before anything is
// allocated.
int pocetBloku(QIODevice& Soubor, int DelkaZaznamu)
{
    const QByteArray Hlavicka = precti(Soubor, 8, QStringLiteral("neúplná hlavička bloku"));
    const qint32 N = qFromLittleEndian<qint32>(Hlavicka.constData() + 4);
    if (N < 0) poskozeny(Soubor, QStringLiteral("záporný počet záznamů (%1)").arg(N));
    // Multiplied in 64 bits, since a damaged count may be near the top of the 32-bit range. 100
    // lines need 900 bytes after the header. A sequential device has no size to compare; there
    // precti stops at the first missing record.
    if (!Soubor.isSequential() && qint64(N) * DelkaZaznamu > Soubor.size() - Soubor.pos())
        poskozeny(Soubor, QStringLiteral("počet záznamů %1 přesahuje délku souboru").arg(N));
    return N;
}

void nactiLinie(QIODevice& Soubor, QList<TDXFLinie>& Cil)
{
    const int N = pocetBloku(Soubor, TDXFLinie::Delka);
    for (int i = 0; i < N; ++i) {
        const QByteArray b = precti(Soubor, TDXFLinie::Delka, QStringLiteral("neúplný záznam čáry"));
        const char* p = b.constData();
        TDXFLinie L;
        L.Idf = std::uint8_t(p[0]);
        // Lines store Y before X, texts X before Y.
        L.Y1 = i16(p + 1);
        L.X1 = i16(p + 3);
        L.Y2 = i16(p + 5);
        L.X2 = i16(p + 7);
        Cil.append(L);
    }
}

void nactiTexty(QIODevice& Soubor, QList<TDXFText>& Cil)
{
    const int N = pocetBloku(Soubor, TDXFText::Delka);
    for (int i = 0; i < N; ++i) {
        const QByteArray b = precti(Soubor, TDXFText::Delka, QStringLiteral("neúplný záznam textu"));
        const char* p = b.constData();
        TDXFText T;
        T.Idf = std::uint8_t(p[0]);
        T.X = i16(p + 1);
        T.Y = i16(p + 3);
        T.Vys = i16(p + 5);
        T.Sir = i16(p + 7);
        // Taken as an integer first, so that the byte order is settled before the bits become a
        // double.
        T.Stoceni = std::bit_cast<double>(qFromLittleEndian<quint64>(p + 9));
        // A rotation that is no number would turn the whole page.
        if (!std::isfinite(T.Stoceni)) poskozeny(Soubor, QStringLiteral("neplatné stočení textu"));
        T.Zarovnani = std::uint8_t(p[17]);
        const int Delka = std::uint8_t(p[18]);
        // The length byte is at most 255 and 19 + 255 = 274, so the view stays inside the record;
        // the padding behind the text is left out.
        T.Hodnota = platform::fromAnsi(QByteArrayView(p + 19, Delka));
        Cil.append(T);
    }
}

void pridej16(QByteArray& b, std::int16_t v)
{
    char d[2];
    qToLittleEndian<qint16>(v, d);
    b.append(d, 2);
}

// The surface keeps its settings from text to text, so each text sets all of its own.
void kresliTexty(TKresba& AKresba, const QList<TDXFText>& Texty)
{
    for (const TDXFText& T : Texty) {
        AKresba.NastavFontVyska(T.Vys);
        AKresba.NastavFontSirka(T.Sir);
        AKresba.NastavFontStoceni(T.Stoceni);
        AKresba.NastavFontZarovn(T.Zarovnani, TKresba::ZarUcara);
        AKresba.TextPisP(T.X, T.Y, T.Hodnota);
    }
}

void kresliLinie(TKresba& AKresba, const QList<TDXFLinie>& Linie)
{
    for (const TDXFLinie& L : Linie)
        AKresba.CaraP(L.X1, L.Y1, L.X2, L.Y2);
}

} // namespace

TVysledekSouboru TFormular::NactiDXF(QIODevice& LinieSoubor, QIODevice& TextySoubor)
{
    // Records read before the error stay in the lists, so a template that failed has to be
    // dropped, as NactiFormulare does.
    try {
        nactiTexty(TextySoubor, Texty);
        nactiTexty(TextySoubor, TextyTl);
        nactiLinie(LinieSoubor, Linie);
        nactiLinie(LinieSoubor, LinieTl);
    } catch (const TPoskozenySoubor& Chyba) {
        return {Chyba.Zprava};
    }
    return {};
}

void TFormular::VykresliForm(TKresba& AKresba) const
{
    AKresba.NastavFont(TTypKresby::Form);
    AKresba.NastavTypKresby(TTypKresby::Form);
    AKresba.NastavTypCary(TTypCar::Plna, AKresba.SirNorm);
    kresliTexty(AKresba, Texty);
    kresliLinie(AKresba, Linie);
    // Tluste only makes the current font bold, so it has to come after NastavFont, and the bold
    // texts after the normal ones. The font is still bold and the pen thick on return.
    AKresba.NastavTypKresby(TTypKresby::Tluste);
    AKresba.NastavTypCary(TTypCar::Plna, AKresba.SirTlus);
    kresliTexty(AKresba, TextyTl);
    kresliLinie(AKresba, LinieTl);
    // The rotation of the last text must not turn what is drawn next.
    AKresba.NastavFontStoceni(0.0);
    AKresba.NastavFontZarovn(TKresba::ZarVlevo, TKresba::ZarNahore);
}

TVysledekSouboru NactiFormulare(const QString& Slozka, int Pocet,
                                QList<std::shared_ptr<TFormular>>& Formulare)
{
    Formulare.clear();
    const QDir d(Slozka);
    QFile Linie;
    QFile Texty;
    for (const auto& [f, Jmeno] : {std::pair{&Linie, SouborLinie}, std::pair{&Texty, SouborTexty}}) {
        f->setObjectName(QLatin1String(Jmeno));
        if (!platform::openRegularFile(*f, d.filePath(QLatin1String(Jmeno)), MaxVelikostFormulare).isEmpty())
            return {QStringLiteral("Soubor formulářů ") + d.filePath(QLatin1String(Jmeno)) +
                    QStringLiteral(" nelze otevřít.")};
    }
    // Only the texts file has these 4 bytes, once at its start; left unread, they would shift
    // every block after them.
    if (Texty.read(4).size() != 4)
        return {QStringLiteral("Soubor formulářů ") + jmenoSouboru(Texty) +
                QStringLiteral(" je poškozený: chybí hlavička souboru.")};
    for (int i = 0; i < Pocet; ++i) {
        auto F = std::make_shared<TFormular>();
        if (TVysledekSouboru v = F->NactiDXF(Linie, Texty); !v.Uspech()) {
            // All or nothing: the templates read before the damaged one go too.
            Formulare.clear();
            return v;
        }
        Formulare.append(std::move(F));
    }
    return {};
}

QList<std::shared_ptr<TFormular>> SablonyVysledku(const QString& Slozka, bool& Oznameno)
{
    QList<std::shared_ptr<TFormular>> Formulare;
    const TVysledekSouboru Cteni = NactiFormulare(Slozka, 4, Formulare);
    if (Cteni.Uspech()) return Formulare;
    if (!Oznameno)
        platform::ask({QStringLiteral("Chyba"),
                       Cteni.Zprava + QStringLiteral("\nTabulky výsledků se budou tisknout bez formulářů."),
                       platform::MessageIcon::Error, platform::MessageButton::Ok});
    // A later success does not reset the flag, so the box comes once for as long as the caller
    // keeps it.
    Oznameno = true;
    return {};
}

QByteArray BajtyLinie(const TDXFLinie& L)
{
    QByteArray b;
    b.append(char(L.Idf));
    pridej16(b, L.Y1);
    pridej16(b, L.X1);
    pridej16(b, L.Y2);
    pridej16(b, L.X2);
    return b;
}

QByteArray BajtyTextu(const TDXFText& T)
{
    QByteArray b;
    b.append(char(T.Idf));
    pridej16(b, T.X);
    pridej16(b, T.Y);
    pridej16(b, T.Vys);
    pridej16(b, T.Sir);
    char d[8];
    qToLittleEndian<quint64>(std::bit_cast<quint64>(T.Stoceni), d);
    b.append(d, 8);
    b.append(char(T.Zarovnani));
    // Cut after the conversion, so the limit counts bytes; the size then fits its one byte and the
    // padding cannot be negative. "Ano" gives length 3 and 252 zeros, and the record is 1 + 8 + 8
    // + 1 + 1 + 255 = 274 bytes.
    const QByteArray Text = platform::toAnsi(T.Hodnota).left(255);
    b.append(char(Text.size()));
    b.append(Text);
    b.append(255 - Text.size(), '\0');
    return b;
}

namespace {

// The 8-byte header (4 bytes unused, the count) and the records.
template <typename T> QByteArray blok(const QList<T>& Zaznamy, QByteArray (*Bajty)(const T&))
{
    QByteArray b(4, '\0');
    char d[4];
    qToLittleEndian<qint32>(qint32(Zaznamy.size()), d);
    b.append(d, 4);
    for (const T& Z : Zaznamy)
        b.append(Bajty(Z));
    return b;
}

} // namespace

QByteArray BlokLinii(const QList<TDXFLinie>& Linie)
{
    return blok(Linie, &BajtyLinie);
}

QByteArray BlokTextu(const QList<TDXFText>& Texty)
{
    return blok(Texty, &BajtyTextu);
}

TSouboryFormularu ZapisFormulare(const QList<const TFormular*>& Formulare)
{
    TSouboryFormularu S;
    S.Texty = QByteArray(4, '\0');
    for (const TFormular* F : Formulare) {
        // Normal before bold, the order NactiDXF reads. An empty template still adds two 8-byte
        // headers to each file, which keep the later templates in their places.
        S.Texty += BlokTextu(F->Texty) + BlokTextu(F->TextyTl);
        S.Linie += BlokLinii(F->Linie) + BlokLinii(F->LinieTl);
    }
    return S;
}
