#include "app/fPruvod.h"

TPruvod* Pruvod = nullptr;

TPruvod::TPruvod(QWidget* Parent) : QDialog(Parent)
{
    setObjectName(QStringLiteral("Pruvod"));
    Pruvod = this;
}

TPruvod::~TPruvod()
{
    if (Pruvod == this) Pruvod = nullptr;
}

void TPruvod::UkazPriStartu() {}
