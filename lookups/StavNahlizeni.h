#pragma once
// What the cadastral lookup window remembers between lookups and shares with other windows.

// The parcel kind last chosen: a parcel of the simplified register (ZE), else a KN parcel.
extern bool AktParcelaZE;
// The ZE source: 0 "Evidence nemovitostí", 1 "Pozemkový katastr", 2 "Grafický příděl".
extern int AktZdrojZE;
// The numbering: 0 "Stavební", 1 "Pozemková".
extern int AktDruhCislovani;
