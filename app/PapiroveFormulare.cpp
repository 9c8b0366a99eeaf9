/*
 * Ties three actions of the main window and two file extensions to forms that are built late and
 * kept through pointers. An action or a file handler calls the form's own function, which goes
 * through Spust: it creates the form if the pointer is null, shows it and returns it, so that a
 * handler can load its file into that same form.
 */
#include "app/PapiroveFormulare.h"

#include "app/SlozkaDialogu.h"
#include "app/fKvz.h"
#include "results/ui/fVytRaz.h"
#include "results/ui/fZPMZ.h"
#include "results/ui/fZadost11.h"

#include <QAction>

namespace {

// Made on first use; the frame among the main window's children frees it with the program.
template <class TOkno> TOkno& Spust(TOkno*& Okno)
{
    if (!Okno) {
        // The parameter is a reference to the pointer, so the next call finds this form and only
        // shows it.
        Okno = new TOkno();
        // Read only at creation; a later change of the starting folder does not reach an existing
        // form from here.
        Okno->SlozkaDialogu = PocatecniSlozkaDialogu();
    }
    Okno->Ukaz();
    return *Okno;
}

} // namespace

TZPMZ& SpustZPMZ()
{
    return Spust(ZPMZ);
}

TZadost11& SpustZadost()
{
    return Spust(Zadost11);
}

TVytRaz& SpustVytRaz()
{
    return Spust(VytRaz);
}

void PripojPapiroveFormulare(TMainForm& Okno)
{
    TActionListKVZ& L = Okno.ActionListKVZ;
    QObject::connect(L.SpustZPMZ, &QAction::triggered, &Okno, [] { SpustZPMZ(); });
    QObject::connect(L.SpustZadost, &QAction::triggered, &Okno, [] { SpustZadost(); });
    QObject::connect(L.SpustVytRaz, &QAction::triggered, &Okno, [] { SpustVytRaz(); });
    for (QAction* a : {L.SpustZPMZ, L.SpustZadost, L.SpustVytRaz})
        a->setEnabled(true);
    Okno.PrikazovaRadka().RegistrujPriponu(QStringLiteral(".zpm"),
                                           [](const QString& Soubor) { SpustZPMZ().Nacti(Soubor); });
    Okno.PrikazovaRadka().RegistrujPriponu(QStringLiteral(".zad"),
                                           [](const QString& Soubor) { SpustZadost().Nacti(Soubor); });
}
