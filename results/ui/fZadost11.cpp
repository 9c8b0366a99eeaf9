#include "results/ui/fZadost11.h"

#include "results/Kresba.h"

TZadost11* Zadost11 = nullptr;

TZadost11::TZadost11()
    : TPapirovyFormular({QStringLiteral("zad"), QStringLiteral("Mám soubor žádosti "),
                         QStringLiteral("Zadost"), TBary::Zad, QStringLiteral("39-Zadost")})
{
    setObjectName(QStringLiteral("Zadost11"));
    setWindowTitle(QStringLiteral("Žádost o potvrzení GP"));
}

TZadost11::~TZadost11()
{
    Zadost11 = nullptr;
}

void TZadost11::Nacti(const QString& Jmeno)
{
    NastavJmeno(Jmeno);
}

bool TZadost11::UlozPrikaz()
{
    return false;
}

void TZadost11::ZalozNovy() {}

std::unique_ptr<TGrafika> TZadost11::VytvorGrafiku()
{
    return nullptr;
}

QString TZadost11::TitulTisku() const
{
    return {};
}
