#pragma once
// Program-wide variables of the main program: switches, current numbers, the modified flag
// and the version of the job file being read. One value of each for every part of the program.

#include <QChar>
#include <QString>

#include <array>
#include <cstdint>

// Version of the job files this program writes.
inline constexpr std::uint16_t AktualniVerzeDat = 22;
// Version of the program as shown to the user and stored in the settings.
inline constexpr char VerzeProgramu[] = "22.0.06";
inline constexpr char NazevProduktu[] = "KATIMOR";

extern QString CestaProgramu;             // program folder with a trailing delimiter
extern QString PosledniSoubor;            // full name of the last document file saved in any window
extern QString PomocnyINI;                // path of the settings snapshot "KVZPom.INI"
extern QString AktCisloLM, AktCisloLMPoz; // current map sheets of the input window (KN, ZE)
extern QString VypCisloLM, VypCisloLMPoz; // the same, copied for a computation
extern bool ZobrazitInfOkno;
extern bool ZobrazitOdchylky;
extern QChar PuvodniOddelovac;               // the system's decimal separator as found at start
extern std::uint8_t VychKodKN, VychKodPK;    // default quality codes of new KN and ZE rows
extern QString AktCisloKU;                   // number of the document's cadastral area
extern QString VymenaZpusob, VymenaKod;      // lines 2 and 3 of the exchange file last read
extern QString SpustitPriKonci;              // program to start when the main window is destroyed
extern std::array<QString, 6> ZnackyZpusobu; // marks of the area-determination methods
extern bool DilyNadPC;
extern std::uint16_t VerzeCtenychDat; // version of the job file being read
extern bool FiltrDilu;                // the parts tables show only the parts of the current parcel
extern bool VazbyDilu;                // selecting a part selects its parcels
extern bool JeStavebniPrvni;          // building parcels sort before land parcels
extern bool DataZmenena;              // the job changed since the last open, new or save

// The current VFK file and the internet-connection settings.
extern QString VFKFileName;
extern bool PouzijProxy;
extern QString ProxyServer;
extern int ProxyPort;
extern bool BasicAuth;
extern QString ProxyUserName, ProxyHeslo;
extern bool PouzivatDP;
extern QString JmenoDP, HesloDP, JmenoWSDP, HesloWSDP;

// The cadastral area the web-service lookup resolved last (code and name).
extern QString AktKUKod, AktKUNazev;

// Puts every variable back to its value at program start (the start-up runs it once;
// tests run it to start from a clean state).
void InicializujSdilene();
