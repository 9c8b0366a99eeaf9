#pragma once
// What the settings-reset utility erases: only keys of our own per-user store and our own
// keyring entries. A key or value that is not there is simply not erased; the store is written
// only when something was erased, so nothing is reported then.

#include <QStringList>

namespace purgo {

// The program's name, its description and product in its version information.
inline constexpr char NazevProgramu[] = "Purgo";

// The key path of the main program's printer settings below "Software\Katimor".
inline constexpr char KlicTiskaren[] = "Tiskarny";
// The section and value of the main program's chosen visual style.
inline constexpr char SekceProgramu[] = "PRG";
inline constexpr char HodnotaVzhledu[] = "Vzhled2";

// The keyring entries of the main program's internet settings (proxy and remote access), by
// the names under which it keeps them.
QStringList KlicenkaProgramu();

// Erases "Tiskarny" with its subkeys, or (JenTiskarny false) every key of the store and the
// keyring entries of the program. Throws platform::SettingsError when the store cannot be written.
void ZrusNastaveni(bool JenTiskarny);

// Deletes only the visual style of the main program, so that it starts with its default one.
// Throws platform::SettingsError when the store cannot be written.
void NastavVychoziVzhled();

} // namespace purgo
