#include "app/fAktualizace.h"

#include <QLabel>
#include <QPushButton>

TAktualizace* Aktualizace = nullptr;

TAktualizace::TAktualizace(QWidget* Parent) : QDialog(Parent)
{
    setObjectName(QStringLiteral("Aktualizace"));
    LabelNovaVerze = new QLabel(QStringLiteral("nezjištěno"), this);
    ButNainstalovat = new QPushButton(QStringLiteral("Nainstalovat novou verzi"), this);
    connect(ButNainstalovat, &QPushButton::clicked, this, &TAktualizace::NainstalovatNovouVerzi);
    Aktualizace = this;
}

TAktualizace::~TAktualizace()
{
    if (Aktualizace == this) Aktualizace = nullptr;
}

void TAktualizace::KontrolujVerzi(bool) {}
