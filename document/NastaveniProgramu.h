#pragma once
// Program-wide settings that the logic reads; the program-settings dialog owns them: it reads
// them from the settings (section "PRG"), lets the user change them and stores them there.

#include <QString>

#include <optional>

namespace platform {
class SettingsStore;
}

struct TNastaveniProgramu
{
    // Folder of the outside print program; empty: none is configured.
    QString CestaZarnPRINT;
    // Folder of shared files (settings files, the downloaded code list); empty means the
    // user's data folder (the program folder is not writable here).
    QString CestaDefinice;
    // Folder of the sibling program's area exchange file; empty means the private folder
    // (the program folder is not writable here).
    QString CestaZARNvym;
    // Back a document file up before it is overwritten.
    bool PrepinacZaloha = true;
    // Save the open job automatically every DelkaAUTO minutes.
    bool PrepinacAUTO = true;
    int DelkaAUTO = 5;
    // Name of the visual style; empty: the desktop's own.
    QString Vzhled;

    friend bool operator==(const TNastaveniProgramu&, const TNastaveniProgramu&) = default;
};

// The settings in force.
TNastaveniProgramu& NastaveniProgramu();

inline constexpr char SekcePRG[] = "PRG";
inline constexpr int VychoziDelkaAUTO = 5;

// Section "PRG" of the store. Every key that is missing or damaged (a folder that is not an
// absolute path, an interval that is not a whole number of 1 to 999 minutes) takes the value
// of Vychozi; a folder read comes with a trailing '/'.
TNastaveniProgramu CtiNastaveniProgramu(const platform::SettingsStore& Store,
                                        const TNastaveniProgramu& Vychozi);
void UlozNastaveniProgramu(platform::SettingsStore& Store, const TNastaveniProgramu& Nastaveni);

// Minutes of the autosave period typed as text: a whole number of 1 to 999 (the edit takes
// three digits). Anything else, 0 included, is no period: a timer of 0 ms would save without end.
std::optional<int> DelkaAutoUlozeni(const QString& Text);

// The folder with a trailing '/'; an empty text stays empty.
QString SlozkaSLomitkem(const QString& Slozka);

// Folder of shared files in force: the setting, or the user's data folder (created when missing).
QString SlozkaDefinic();
// The user's data folder that an empty setting of shared files stands for.
QString VychoziSlozkaDefinic();
