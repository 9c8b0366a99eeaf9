#include "app/fPlanimetr.h"

TPlanimetr* Planimetr = nullptr;

TPlanimetr::TPlanimetr(QWidget* Parent) : QDialog(Parent)
{
    setObjectName(QStringLiteral("Planimetr"));
    Planimetr = this;
}

TPlanimetr::~TPlanimetr()
{
    if (Planimetr == this) Planimetr = nullptr;
}
