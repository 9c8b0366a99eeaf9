/*
 * Key, copying and dialog editing of an acquirer's row.
 */
#include "document/Nabyvatel.h"

#include "document/RadkyPomocne.h"
#include "document/Texty.h"

QString TNabyvatel::DejKlic() const
{
    return DoplnMezeryZleva(QString::number(Data.Cislo), 3) + Data.Udaje.str();
}

// Zdroj must be a TNabyvatel, as the cast is unchecked; with Nuluj set the row's Data stays as it
// is.
void TNabyvatel::Kopiruj(const TAbstractRadka& Zdroj, bool Nuluj)
{
    if (!Nuluj) Data = static_cast<const TNabyvatel&>(Zdroj).Data;
}

void TNabyvatel::PrevezmiObsah(const TAbstractRadka& Zdroj)
{
    Data = static_cast<const TNabyvatel&>(Zdroj).Data;
}

bool TNabyvatel::Editace(int AktPolozka, bool JeNovyRadek)
{
    return EditujVDialogu(*this, AktPolozka, JeNovyRadek);
}
