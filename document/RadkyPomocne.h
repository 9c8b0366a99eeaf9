#pragma once
// Helpers on parcel numbers and part designations shared by the rows, the imports and the outputs.

#include <QString>

#include <cstdint>

// With Styl 1 a building number -123/4 is shown as st.123/4.
QString UpravParcCis(const QString& Cislo, std::uint16_t Styl);
// The fixed-width label of a cadastral part: " existing" and " new" in 9 characters each,
// then the designation padded on the left to 2.
QString OznaceniDiluKN(const QString& Puvodni, const QString& Nove, const QString& Dil);
void RozdelOznaceniDiluKN(const QString& Oznaceni, QString& Puvodni, QString& Nove, QString& Dil);

// Helpers of the sibling program's fixed-record import.
QString RadekDiluParcely(std::uint8_t Zpusob, std::int32_t Vymera, const QString& Druh);
std::uint8_t ZpusobZTextu(const QString& Text);
std::uint8_t OmezZpusob(std::uint8_t Kod);
QString OcistiParcCis(const QString& Text);
QString OcistiOznaceni(const QString& Text);
std::uint8_t ZpusobZeZnaku(QChar Znak);
