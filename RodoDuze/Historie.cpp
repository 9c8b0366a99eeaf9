/*
 * Moves a position index over a list of owned pages. The index is -1 while the list is empty;
 * AddItem and GoToPos set it directly, while GoBack and GoForward stop silently at the ends.
 * GetCurrentItem turns the index back into a page.
 */
#include "RodoDuze/Historie.h"

#include "RodoDuze/ISKNChyba.h"
#include "RodoDuze/ISKNDB.h"

#include <QFile>

THistoryItem::THistoryItem(const QString& AFileName, const TISKNSeznam* AParcely) : FFileName(AFileName)
{
    FObjektyNaVypisu.Assign(AParcely);
}

THistoryItem* THistory::AddItem(std::unique_ptr<THistoryItem> AHistoryItem)
{
    ++FHistoryPos;
    // The plain pointer is taken before the move, which leaves AHistoryItem empty.
    THistoryItem* Polozka = AHistoryItem.get();
    // At position 0 of three pages the new one lands at index 1, and the old 1 and 2 become 2 and
    // 3.
    FHistoryList.insert(FHistoryList.begin() + FHistoryPos, std::move(AHistoryItem));
    return Polozka;
}

void THistory::Clear()
{
    FHistoryList.clear();
    FHistoryPos = -1;
}

void THistory::GoBack()
{
    if (FHistoryPos >= 1) --FHistoryPos;
}

void THistory::GoForward()
{
    if (FHistoryPos >= 0 && FHistoryPos < GetCount() - 1) ++FHistoryPos;
}

void THistory::GoToPos(int APos)
{
    if (APos < 0 || APos >= GetCount())
        throw EISKNChyba(QStringLiteral(
            "CHYBA v THistory.GoToPos: nelze přejít na požadovanou pozici, index mimo rozsah."));
    FHistoryPos = APos;
}

int THistory::FindFile(const QString& AFileName) const
{
    for (int i = 0; i < GetCount(); ++i)
        if (Items(i)->FileName() == AFileName) return i;
    return -1;
}

int THistory::IndexOf(const THistoryItem* AItem) const
{
    for (int i = 0; i < GetCount(); ++i)
        if (Items(i) == AItem) return i;
    return -1;
}

bool THistory::DeleteFiles(QString& ErrorMsg) const
{
    QStringList Nesmazane;
    // A failed deletion doesn't stop the loop, and the items stay listed.
    for (const auto& Polozka : FHistoryList)
        if (!QFile::remove(Polozka->FileName())) Nesmazane << Polozka->FileName();
    ErrorMsg = Nesmazane.join(QStringLiteral(", "));
    return Nesmazane.isEmpty();
}

THistoryItem* THistory::GetCurrentItem() const
{
    return FHistoryPos >= 0 && FHistoryPos < GetCount() ? Items(FHistoryPos) : nullptr;
}
