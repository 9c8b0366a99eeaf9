// The application-wide paste shortcuts Shift+F2 to Shift+F5.

#include "app/fKvz.h"

#include <QKeyEvent>

void TMainForm::InstalujZkratky() {}

bool TMainForm::ApplicationEvents1ShortCut(const QKeyEvent& Klavesa)
{
    Q_UNUSED(Klavesa);
    return false;
}

void TMainForm::VlozZeSchranky(bool zZarnu)
{
    Q_UNUSED(zZarnu);
}
