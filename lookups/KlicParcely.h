#pragma once
// The sort key under which looked-up parcels are listed.

#include <QString>

// The stem (its first "-" removed) and the subdivision, each padded with "0" to 5 digits and
// joined by "/", so that 9/10 sorts before 12/3.
QString KlicParcely(const QString& PC);
