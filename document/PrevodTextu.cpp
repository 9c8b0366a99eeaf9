/*
 * Converts typed text to numbers under two policies: a value too large for its field throws
 * EChybnaHodnota, while text that is no number gives 0 or an empty optional. The whole-number
 * readers build on CeleCisloZTextu and the area readers on RealneCisloZTextu.
 */
#include "document/PrevodTextu.h"

#include "document/Zaokrouhleni.h"

#include <QLocale>

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace {

[[noreturn]] void mimoRozsah(const QString& Text)
{
    throw EChybnaHodnota(QStringLiteral("Hodnota „%1“ je mimo povolený rozsah.").arg(Text.trimmed()));
}

std::int32_t naCele(long double x, const QString& Text)
{
    // Written as a negated range test so that NaN, which fails each comparison, is refused as
    // well.
    if (!(x >= std::numeric_limits<std::int32_t>::min() && x <= std::numeric_limits<std::int32_t>::max()))
        mimoRozsah(Text);
    return static_cast<std::int32_t>(x);
}

} // namespace

std::int32_t CeleCisloZTextu(const QString& Text)
{
    qsizetype i = 0;
    while (i < Text.size() && Text.at(i) == QLatin1Char(' '))
        ++i;
    bool zaporne = false;
    if (i < Text.size() && (Text.at(i) == QLatin1Char('-') || Text.at(i) == QLatin1Char('+'))) {
        zaporne = Text.at(i) == QLatin1Char('-');
        ++i;
    }
    long long hodnota = 0;
    for (; i < Text.size() && Text.at(i) >= QLatin1Char('0') && Text.at(i) <= QLatin1Char('9'); ++i) {
        hodnota = hodnota * 10 + (Text.at(i).unicode() - '0');
        // Checking after each digit keeps hodnota from overflowing on long input. The bound is one
        // above the maximum so that -2147483648 can pass; the same digits without a minus are
        // refused by naCele.
        if (hodnota > 1LL + std::numeric_limits<std::int32_t>::max()) mimoRozsah(Text);
    }
    return naCele(static_cast<long double>(zaporne ? -hodnota : hodnota), Text);
}

std::optional<double> CisloSTeckou(const QString& Text)
{
    std::string t = Text.trimmed().toStdString();
    // from_chars takes a minus but no plus; a sign is one character at most.
    if (!t.empty() && t.front() == '+') {
        t.erase(0, 1);
        // Without this test "+-5" would be read as -5.
        if (t.empty() || t.front() == '+' || t.front() == '-') return std::nullopt;
    }
    double Hodnota = 0;
    const char* Konec = t.data() + t.size();
    const auto [Kde, Chyba] = std::from_chars(t.data(), Konec, Hodnota, std::chars_format::general);
    // Trailing characters, as in "12a", refuse the whole text; from_chars also accepts "inf" and
    // "nan", hence the finiteness test.
    if (Chyba != std::errc() || Kde != Konec || !std::isfinite(Hodnota)) return std::nullopt;
    return Hodnota;
}

double RealneCisloZTextu(const QString& Text)
{
    bool ok = false;
    const double x = QLocale::c().toDouble(Text.trimmed(), &ok);
    return ok && std::isfinite(x) ? x : 0.0;
}

std::int32_t VymeraZaokrouhlenaNahoru(const QString& Text)
{
    // Truncation follows the added half, so 2.5 gives 3 but -2.5 gives -2.
    return naCele(std::trunc(static_cast<long double>(RealneCisloZTextu(Text)) + 0.5L), Text);
}

std::int32_t VymeraZaokrouhlena(const QString& Text)
{
    try {
        return Zaokrouhli(RealneCisloZTextu(Text));
    } catch (const std::range_error&) {
        mimoRozsah(Text);
    }
}

std::uint16_t PismenovyPrepinac(const QString& Text, char Pismeno)
{
    if (Text.isEmpty()) return 0;
    char16_t c = Text.at(0).unicode();
    // Only a to z are raised, so Pismeno must be passed as a capital.
    if (c >= u'a' && c <= u'z') c = static_cast<char16_t>(c - u'a' + u'A');
    return c == static_cast<char16_t>(Pismeno) ? 1 : 0;
}

std::uint8_t BajtZTextu(const QString& Text)
{
    const std::int32_t hodnota = CeleCisloZTextu(Text);
    if (hodnota < 0 || hodnota > 255) mimoRozsah(Text);
    return static_cast<std::uint8_t>(hodnota);
}

std::uint8_t KodKvalityZTextu(const QString& Text, int Od, int Do)
{
    const std::uint8_t kod = BajtZTextu(Text);
    // For the range 3 to 8, both 9 and a text without a number give 8, but 300 has already thrown
    // in BajtZTextu.
    return kod >= Od && kod <= Do ? kod : 8;
}

QString AnoNe(int Hodnota)
{
    return Hodnota == 1 ? QStringLiteral("A") : QStringLiteral("N");
}
