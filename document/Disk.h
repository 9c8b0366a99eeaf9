#pragma once
// The key=value file of a job: lines "key=value" ended by CR LF, the values in Kamenický.
// Reading searches forward for the key asked for; a key that is missing runs the reader to
// the end, after which every read is empty. Nothing here throws.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

class TDisk
{
public:
    // Opens a file for reading (read into memory whole) or for writing (collected in memory
    // and written by Zavri through a temporary file, so a failed save leaves the old file).
    TDisk(const QString& Jmeno, bool Cteni);
    // Reads the given bytes.
    explicit TDisk(QByteArray Obsah);
    // Writes into memory only (Obsah).
    TDisk();
    // A file writer not closed yet writes its file now; errors are then lost.
    ~TDisk();
    TDisk(const TDisk&) = delete;
    TDisk& operator=(const TDisk&) = delete;

    // Files larger than this are not read (a job of 10,000 parcels takes about 10 MB).
    static constexpr qint64 MaxVelikost = qint64(512) * 1024 * 1024;

    // Writes the file of a file writer; false when that failed (Status, ChybaText).
    bool Zavri();
    // The bytes written so far, or the bytes being read.
    const QByteArray& Obsah() const { return m_data; }

    // Result code of the last file operation, 0 when it succeeded; reading it resets it.
    std::uint16_t Status();
    // What went wrong with the file, empty when nothing did.
    const QString& ChybaText() const { return m_chyba; }

    void Pis(const QString& Idf, const QString& Polozka);
    void PisInt(const QString& Idf, std::int64_t Polozka);
    // The count of lines under Idf, then one line "Memo" per line of text.
    void PisMemo(const QString& Idf, const QStringList& Polozky);

    // The value of the next line whose key is Idf; empty when the file ends first.
    QString Cti(const QString& Idf);
    // As Cti, but a missing key leaves the reader where it was and counts as no damage.
    std::optional<QString> CtiPokudJe(const QString& Idf);
    // 0 when the value is not an integer.
    std::int32_t CtiInt(const QString& Idf);
    // '.' as the decimal separator whatever the locale; 0 when the value is not a number.
    double CtiReal(const QString& Idf);
    void CtiMemo(const QString& Idf, QStringList& Polozky);
    // The block being read ends with the key Konec: a key asked for before it that is not
    // found before it counts as missing (the reader goes to the end), so a damaged block never
    // takes the values of the blocks after it. Reading Konec itself ends the block.
    void Ohranic(const QString& Konec) { m_hranice = Konec; }
    // Key and value of the line last read.
    QString DejIdf() const;
    QString DejPolozku() const;

    // No line is left to read.
    bool NaKonci() const { return m_pozice >= m_data.size(); }
    // A key asked for was missing, so the reader ran to the end: the file is damaged
    // (or a reader asked for a key its version did not write).
    bool Neuplny() const { return m_neuplny; }
    // The first key that was missing.
    const QString& ChybejiciIdf() const { return m_chybejiciIdf; }
    // The next line's key is Idf (the line is not read).
    bool DalsiJe(const QString& Idf) const;
    // A count under Idf does not match what follows it (not a number, negative, or more
    // blocks follow than it says): the file is damaged, though nothing is missing.
    void OznacChybnyPocet(const QString& Idf);
    // The first such count's key, empty when there was none.
    const QString& ChybnyPocet() const { return m_chybnyPocet; }

private:
    // Moves to the next line with key Idf; false (at the end) when there is none.
    bool Najdi(const QString& Idf);
    QByteArrayView Hodnota() const;
    void NastavChybu(std::uint16_t kod, const QString& text);

    QByteArray m_data;
    qsizetype m_pozice = 0;
    qsizetype m_radkaZac = 0; // the line last read: its start, its '=' (or -1) and its end
    qsizetype m_radkaRovna = -1;
    qsizetype m_radkaKon = 0;
    bool m_cteni = true;
    QString m_jmeno; // the file of a file writer, empty for memory
    bool m_zavreno = false;
    std::uint16_t m_status = 0;
    QString m_chyba;
    bool m_neuplny = false;
    QString m_chybejiciIdf;
    QString m_chybnyPocet;
    QString m_hranice;
};

// A text as an integer the way the job file reads its numbers (blanks around it allowed):
// nullopt when it is not one or lies outside 32 bits.
std::optional<std::int32_t> TextNaInt(QStringView Text);
std::optional<std::int32_t> TextNaInt(QByteArrayView Text);
// A real with '.' as the decimal separator, the same way; nullopt when it is not a finite number.
std::optional<double> TextNaReal(QByteArrayView Text);
