#pragma once
// The sibling program's parcel file of a geometric plan into the document's tables: its
// existing, new and ZE parcels and its parts of parcels, added to the rows already there.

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
