// The input window's text and CSV exports of the job's tables.

#include "app/fVstData.h"

void TVstData::PripojExporty() {}
