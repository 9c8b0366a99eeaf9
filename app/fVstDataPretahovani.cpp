// Parts of parcels made by dragging rows between the input window's grids, and the copy of the
// existing state into the new state.

#include "app/fVstData.h"

void TVstData::PripojPretahovani() {}

void TVstData::VytvorDil(const QString&, const QString&, bool) {}

void TVstData::KopirujPuvNaNov(TPuvParc&, bool, bool) {}
