// The main window's tools and help commands.

#include "app/fKvz.h"

void TMainForm::PripojNastrojeANapovedu() {}
