// The input window's import of an old ".zds" record file.

#include "app/fVstData.h"

void TVstData::PripojImportZds() {}

void TVstData::ImportZds() {}
