#pragma once

#include <QString>

// Base address of the public cadastral web service, without a trailing slash (a setting,
// section "VstData", key "AdresaNahlizeniKN").
QString AdresaNahlizeniDoKN();
