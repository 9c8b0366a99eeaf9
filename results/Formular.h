#pragma once
// The printed form of a table or field: its fixed lines and captions, kept in the two binary
// files shipped beside the program, "Linie.RSC" (lines) and "Texty.RSC" (texts). Both hold the
// templates one after another; each template has a block of normal and a block of thick lines,
// and a block of normal and a block of bold texts. A template draws itself through any drawing
// surface in paper coordinates relative to the surface's margins.

#include "document/VysledekSouboru.h"
#include "results/SablonaFormulare.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <cstdint>
#include <memory>

class QIODevice;

inline constexpr char SouborLinie[] = "Linie.RSC";
inline constexpr char SouborTexty[] = "Texty.RSC";

// A line: points in 0.1 mm. On file 9 bytes, little-endian: Idf, Y1, X1, Y2, X2.
struct TDXFLinie
{
    static constexpr int Delka = 9;
    std::uint8_t Idf = 0;
    std::int16_t Y1 = 0;
    std::int16_t X1 = 0;
    std::int16_t Y2 = 0;
    std::int16_t X2 = 0;
    friend bool operator==(const TDXFLinie&, const TDXFLinie&) = default;
};

// A text: its reference point on the base line, character height and width in 0.1 mm,
// rotation in degrees and horizontal alignment (TKresba::ZarVlevo, ZarVpravo, ZarStred). On
// file 274 bytes: Idf, X, Y, Vys, Sir, Stoceni (double), Zarovnani, length byte + 255 bytes of
// windows-1250.
struct TDXFText
{
    static constexpr int Delka = 274;
    std::uint8_t Idf = 0;
    std::int16_t X = 0;
    std::int16_t Y = 0;
    std::int16_t Vys = 0;
    std::int16_t Sir = 0;
    double Stoceni = 0.0;
    std::uint8_t Zarovnani = 0;
    QString Hodnota;
    friend bool operator==(const TDXFText&, const TDXFText&) = default;
};

class TFormular final : public TSablonaFormulare
{
public:
    QList<TDXFLinie> Linie;   // normal lines
    QList<TDXFLinie> LinieTl; // thick lines
    QList<TDXFText> Texty;    // texts in the form font
    QList<TDXFText> TextyTl;  // texts in the form font made bold

    // Appends the next template: the normal and bold blocks of the texts file, the normal and
    // thick blocks of the lines file. Both files are left at the next template. A block that the
    // file cannot hold gives a result naming the file.
    TVysledekSouboru NactiDXF(QIODevice& LinieSoubor, QIODevice& TextySoubor);
    // Draws the template on the surface: the normal texts and lines in the form font and pen,
    // then the bold texts and thick lines.
    void VykresliForm(TKresba& AKresba) const;
    void Vykresli(TKresba& AKresba) const override { VykresliForm(AKresba); }
    bool Prazdny() const
    {
        return Linie.isEmpty() && LinieTl.isEmpty() && Texty.isEmpty() && TextyTl.isEmpty();
    }
};

// The largest template file read: the shipped ones take a few kilobytes.
inline constexpr qint64 MaxVelikostFormulare = qint64(16) * 1024 * 1024;

// The first Pocet templates of the two files in the folder (the 4-byte header of the texts
// file skipped), in file order, into Formulare (emptied first). The result names a file that
// is missing or damaged; Formulare is then empty.
TVysledekSouboru NactiFormulare(const QString& Slozka, int Pocet,
                                QList<std::shared_ptr<TFormular>>& Formulare);

// The four templates of the results window (statement, computation, BPEJ statement, descriptive
// field) from the program folder. When they cannot be read the tables print without them: the
// error goes to the user unless Oznameno says it went before, and the list is empty.
QList<std::shared_ptr<TFormular>> SablonyVysledku(const QString& Slozka, bool& Oznameno);

// The records and blocks as the files hold them (the build step and tests write the files).
QByteArray BajtyLinie(const TDXFLinie& L);
// The text is cut to 255 bytes of windows-1250.
QByteArray BajtyTextu(const TDXFText& T);
QByteArray BlokLinii(const QList<TDXFLinie>& Linie);
QByteArray BlokTextu(const QList<TDXFText>& Texty);
// The two files of these templates, in order.
struct TSouboryFormularu
{
    QByteArray Linie;
    QByteArray Texty;
};
TSouboryFormularu ZapisFormulare(const QList<const TFormular*>& Formulare);
