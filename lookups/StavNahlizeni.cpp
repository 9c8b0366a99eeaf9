/*
 * Defines the shared choices; a program starts with a KN parcel.
 */
#include "lookups/StavNahlizeni.h"

bool AktParcelaZE = false;
int AktZdrojZE = 1;
int AktDruhCislovani = 1;
