/*
 * Builds the texts of the computation's message boxes and shows them through platform::ask. The
 * error and notice boxes drop the answer, while the two questions go through Ano, which turns the
 * pressed button into a bool for the caller.
 */
#include "document/HlaseniVypoctu.h"

#include "document/Sdilene.h"
#include "platform/MessageBox.h"

namespace {

// Lines of these boxes end with a carriage return alone.
constexpr QChar CR = QLatin1Char('\r');

// Pads with blanks on the left to six characters, so 42 gets four blanks in front; a number longer
// than six is kept whole.
QString Cislo6(int hodnota)
{
    return QString::number(hodnota).rightJustified(6, QLatin1Char(' '));
}

// Only the Yes button gives true; whatever else the box returns counts as No.
bool Ano(const QString& titulek, const QString& text, platform::MessageIcon ikona)
{
    return platform::ask(
               {titulek, text, ikona, platform::MessageButton::Yes | platform::MessageButton::No}) ==
           platform::MessageButton::Yes;
}

} // namespace

void ZobrazChybu(const QString& Text)
{
    platform::ask({QStringLiteral("Chyba"), Text, platform::MessageIcon::Error, platform::MessageButton::Ok});
}

void ZobrazZpravu(const QString& Text)
{
    platform::ask(
        {QLatin1String(NazevProduktu), Text, platform::MessageIcon::None, platform::MessageButton::Ok});
}

// DeltaP comes before UMP in the parameters but below it in the text; both are int, so swapped
// arguments would still compile.
bool DotazOdchylkaSkupiny(const QString& Parcela, int DeltaP, int UMP)
{
    const QString text = QStringLiteral("Překročena hodnota mezní odchylky") + CR +
                         QStringLiteral("uzávěru skupiny (parcela č.") + Parcela + QStringLiteral(")") + CR +
                         CR + QStringLiteral("uMP =") + Cislo6(UMP) + QStringLiteral(" m2") + CR +
                         QStringLiteral("deltaP =") + Cislo6(DeltaP) + QStringLiteral(" m2") + CR + CR +
                         QStringLiteral("Pokračovat ve výpočtu?");
    return Ano(QStringLiteral("Varování"), text, platform::MessageIcon::Warning);
}

bool DotazOpravitUHDP(const QString& Parcela)
{
    const QString text = QStringLiteral("Mám opravit hodnotu UHDP") + CR + QStringLiteral("u parcely č.") +
                         Parcela + QStringLiteral(" ?") + CR + CR +
                         QStringLiteral("(V případě odpovědi \"Ne\" budou vyrovnány nové parcelní díly)") +
                         CR + CR;
    return Ano(QStringLiteral("Dotaz"), text, platform::MessageIcon::Question);
}
