#pragma once
// The chooser of land types and their uses.

#include "document/ui/fStromVolby.h"

class QAction;

class TDruhy : public TStromVolby
{
    Q_OBJECT
public:
    explicit TDruhy(QWidget* parent = nullptr);
    ~TDruhy() override;
    TDruhy(const TDruhy&) = delete;
    TDruhy& operator=(const TDruhy&) = delete;

    // A land type gives its name ("orná půda"), a use its type's code, "/" and the use ("2/školka").
    bool VyberDruh(QComboBox* AControl, bool DoClipboardu) { return Vyber(AControl, DoClipboardu); }
    static QString TextDruhu(const QString& Uzel, const QString& Rodic);

    // "Druhy a způsoby využití..." shows the chooser without taking a value.
    QAction* AkceDruhy = nullptr;

protected:
    QString TextVolby(const QString& Uzel, const QString& Rodic) const override
    {
        return TextDruhu(Uzel, Rodic);
    }
};

// The land-type chooser while it exists.
extern TDruhy* Druhy;
