#pragma once
// Reads the little-endian fields of the sibling program's binary files from bytes in memory.
// Every read is checked against the bytes left: the first failure is kept, names the section
// being read and what is wrong, and every later read gives zero, so a reader can run on and
// test once. A count or a length is refused before anything is allocated for it when the rest
// of the file cannot hold that many items.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <cstdint>
#include <vector>

class TBinarniCteni
{
public:
    explicit TBinarniCteni(QByteArrayView Data) : m_data(Data) {}

    // The section the next reads belong to, as the message names it ("nové parcely").
    void Oddil(const QString& Nazev) { m_oddil = Nazev; }

    std::int32_t Int32();
    std::int64_t Int64();
    std::uint8_t Byte();
    bool Bool();
    std::uint16_t Word();
    double Double();
    // Exactly n bytes as they are.
    QByteArray Bajty(qsizetype n);
    // An Int32 length n and n bytes of windows-1250 text.
    QString Text();
    // An Int32 count of items that each take at least MinVelikost bytes; 0 on failure.
    qsizetype Pocet(qsizetype MinVelikost);

    bool Chyba() const { return !m_chyba.isEmpty(); }
    // What is wrong, in a sentence without the file's name; empty while all is well.
    const QString& PopisChyby() const { return m_chyba; }
    qsizetype Zbyva() const { return m_data.size() - m_pozice; }
    bool Konec() const { return Zbyva() == 0; }

private:
    // The next n bytes, or nullptr (and the failure recorded) when they are not there.
    const char* Vezmi(qsizetype n);
    void Selhani(const QString& Popis);

    QByteArrayView m_data;
    qsizetype m_pozice = 0;
    QString m_oddil;
    QString m_chyba;
};

// A list of records: a count, then the records Cti reads, appended to Seznam. The count is
// checked against MinVelikost, the fewest bytes one record takes.
template <typename Polozka, typename Cti>
void CtiZaznamy(TBinarniCteni& C, const QString& Oddil, qsizetype MinVelikost, std::vector<Polozka>& Seznam,
                Cti cti)
{
    C.Oddil(Oddil);
    const qsizetype pocet = C.Pocet(MinVelikost);
    for (qsizetype i = 0; i < pocet && !C.Chyba(); ++i)
        Seznam.push_back(cti(C));
}
