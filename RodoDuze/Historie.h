#pragma once
// The pages one viewer window has shown: their files and the entities each listed, with a
// current position. A new page goes right after the current one; the pages that were ahead
// stay after it.

#include "RodoDuze/ISKNDB.h"
#include "RodoDuze/ISKNEntity.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

class THistoryItem
{
public:
    // A copy of the entities; no list gives an empty one.
    THistoryItem(const QString& AFileName, const TISKNSeznam* AParcely);

    QString FileName() const { return FFileName; }
    const TISKNSeznam& ObjektyNaVypisu() const { return FObjektyNaVypisu; }

private:
    QString FFileName;
    TISKNSeznam FObjektyNaVypisu;
};

class THistory
{
public:
    // Takes the item and makes it current, right after the old position.
    THistoryItem* AddItem(std::unique_ptr<THistoryItem> AHistoryItem);
    void Clear();
    void GoBack();
    void GoForward();
    // Outside 0..count-1 raises.
    void GoToPos(int APos);
    // The index of the first item with exactly that file name, -1 when none.
    int FindFile(const QString& AFileName) const;
    int IndexOf(const THistoryItem* AItem) const;
    // Deletes every item's file; false with the names that could not be deleted.
    bool DeleteFiles(QString& ErrorMsg) const;

    int GetCount() const { return static_cast<int>(FHistoryList.size()); }
    int Pos() const { return FHistoryPos; }
    THistoryItem* Items(int i) const { return FHistoryList.at(static_cast<size_t>(i)).get(); }
    // The item at the position, nullptr outside the list.
    THistoryItem* GetCurrentItem() const;
    bool MuzeZpet() const { return GetCount() >= 2 && FHistoryPos > 0; }
    bool MuzeVpred() const { return FHistoryPos != -1 && FHistoryPos != GetCount() - 1; }

private:
    std::vector<std::unique_ptr<THistoryItem>> FHistoryList;
    int FHistoryPos = -1;
};
