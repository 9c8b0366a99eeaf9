#include "results/ui/fVytRaz.h"

#include "results/Kresba.h"

TVytRaz* VytRaz = nullptr;

TVytRaz::TVytRaz()
    : TPapirovyFormular({QStringLiteral("vyt"), QStringLiteral("Mám soubor vytyčení "),
                         QStringLiteral("VytRaz"), TBary::Vyt, QStringLiteral("45-VytRaz")})
{
    setObjectName(QStringLiteral("VytRaz"));
    setWindowTitle(QStringLiteral("Vytyčovací náčrt"));
}

TVytRaz::~TVytRaz()
{
    VytRaz = nullptr;
}

void TVytRaz::Nacti(const QString& Jmeno)
{
    NastavJmeno(Jmeno);
}

bool TVytRaz::UlozPrikaz()
{
    return false;
}

void TVytRaz::ZalozNovy() {}

std::unique_ptr<TGrafika> TVytRaz::VytvorGrafiku()
{
    return nullptr;
}

QString TVytRaz::TitulTisku() const
{
    return {};
}
