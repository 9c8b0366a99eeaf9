#pragma once
// The chooser of building types and their uses.

#include "document/ui/fStromVolby.h"

class TTypStavby : public TStromVolby
{
    Q_OBJECT
public:
    explicit TTypStavby(QWidget* parent = nullptr);
    ~TTypStavby() override;
    TTypStavby(const TTypStavby&) = delete;
    TTypStavby& operator=(const TTypStavby&) = delete;

    // A type gives its name ("č.p."), a use its type's name, "/" and the use ("č.p./byt.dům").
    bool VyberTypStavby(QComboBox* AControl, bool DoClipboardu) { return Vyber(AControl, DoClipboardu); }
    static QString TextTypu(const QString& Uzel, const QString& Rodic);

protected:
    QString TextVolby(const QString& Uzel, const QString& Rodic) const override
    {
        return TextTypu(Uzel, Rodic);
    }
};

// The building-type chooser while it exists.
extern TTypStavby* TypStavby;
