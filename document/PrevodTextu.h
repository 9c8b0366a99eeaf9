#pragma once
// Reading the texts that the user types into cells and dialog fields.

#include <QString>

#include <cstdint>
#include <optional>
#include <stdexcept>

// A typed value that does not fit its field; it is refused, never narrowed or wrapped.
class EChybnaHodnota : public std::runtime_error
{
public:
    explicit EChybnaHodnota(const QString& Zprava) : std::runtime_error(Zprava.toStdString()) {}
    QString Zprava() const { return QString::fromStdString(what()); }
};

// The whole number at the start of the text (after blanks and a sign); the digits read so far
// count, a text that does not begin with a number gives 0. Beyond 32 bits: EChybnaHodnota.
std::int32_t CeleCisloZTextu(const QString& Text);
// A decimal number with "." as the separator; anything else gives 0.
double RealneCisloZTextu(const QString& Text);
// A finite decimal number with "." as the separator; nothing for any other text.
std::optional<double> CisloSTeckou(const QString& Text);
// An area typed in whole m², rounded half up (integer part of value + 0.5).
std::int32_t VymeraZaokrouhlenaNahoru(const QString& Text);
// An area rounded half away from zero.
std::int32_t VymeraZaokrouhlena(const QString& Text);
// 1 when the first character, upper-cased, is the letter; else 0.
std::uint16_t PismenovyPrepinac(const QString& Text, char Pismeno);
// A byte typed as a number (0 to 255).
std::uint8_t BajtZTextu(const QString& Text);
// A quality code; a value outside Od..Do becomes 8.
std::uint8_t KodKvalityZTextu(const QString& Text, int Od, int Do);
// "A" for 1, "N" for 0.
QString AnoNe(int Hodnota);
