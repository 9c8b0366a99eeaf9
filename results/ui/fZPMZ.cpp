#include "results/ui/fZPMZ.h"

#include "results/Kresba.h"

TZPMZ* ZPMZ = nullptr;

TZPMZ::TZPMZ()
    : TPapirovyFormular({QStringLiteral("zpm"), QStringLiteral("Mám soubor ZPMZ "), QStringLiteral("ZPMZ"),
                         TBary::ZPMZ, QStringLiteral("34-Zpmz")})
{
    setObjectName(QStringLiteral("ZPMZ"));
    setWindowTitle(QStringLiteral("ZPMZ"));
}

TZPMZ::~TZPMZ()
{
    ZPMZ = nullptr;
}

void TZPMZ::Nacti(const QString& Jmeno)
{
    NastavJmeno(Jmeno);
}

bool TZPMZ::UlozPrikaz()
{
    return false;
}

void TZPMZ::ZalozNovy() {}

std::unique_ptr<TGrafika> TZPMZ::VytvorGrafiku()
{
    return nullptr;
}

QString TZPMZ::TitulTisku() const
{
    return {};
}
