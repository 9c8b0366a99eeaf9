// Export and import of every window's settings through a ".kvn" file.

#include "app/fKvz.h"

void TMainForm::UlozNastaveniExecute() {}

void TMainForm::NactiNastaveniExecute() {}
