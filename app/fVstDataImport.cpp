// The input window's imports of the sibling program's ".zgp" and ".zpx" files and its import
// server.

#include "app/fVstData.h"

void TVstData::PripojImporty() {}

void TVstData::ImportZGP(const QString&) {}

void TVstData::ImportZPX(const QString&) {}
