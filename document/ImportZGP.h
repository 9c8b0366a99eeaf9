#pragma once
// The sibling program's parcel file of a geometric plan into the document's tables: its
// existing, new and ZE parcels and its parts of parcels, added to the rows already there.

#include "document/CteniZarn.h"

#include <QString>

#include <cstdint>

class TSoubor;
class TZarnGP;

// A parcel number from its numbering fields: "-" for a building parcel (Stavebni 1), the stem,
// and "/" with the subdivision when there is one.
QString SestavParcCislo(std::uint8_t Stavebni, std::int32_t Kmen, std::int32_t Poddeleni);

// Adds what Zarn read to the tables of S, which must be the live document (the parts find and
// make their parcels by number in it). A row whose key is taken asks the replace question.
void ImportZGP(TSoubor& S, const TZarnGP& Zarn);

// Whether the tables can hold what Zarn read from the file Jmeno: every part's area finite and
// within an area field once rounded, and the BPEJ areas of all parts, which merging adds up,
// within one. Otherwise the damaged file's message, naming the part by its number from 1.
TCteniZarn KontrolaZGP(const TZarnGP& Zarn, const QString& Jmeno);
