#pragma once
// Program-wide settings that the logic reads; the program-settings dialog owns and fills them.

#include <QString>

struct TNastaveniProgramu
{
    // Back a document file up before it is overwritten.
    bool PrepinacZaloha = true;
    // Folder of the sibling program's area exchange file; empty means the private folder
    // (the program folder is not writable here).
    QString CestaZARNvym;
};

TNastaveniProgramu& NastaveniProgramu();
