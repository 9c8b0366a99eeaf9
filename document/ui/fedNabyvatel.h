/*
 * Declares a two-field row dialog whose caller goes through Editace; the private Zapis is reached
 * through the base class.
 */
#pragma once
// The dialog of an acquirer.

#include "document/Nabyvatel.h"
#include "document/ui/DialogRadku.h"

class QLineEdit;

class TedNabyvatel : public TDialogRadkuPro<TNabyvatel>
{
    Q_OBJECT
public:
    explicit TedNabyvatel(QWidget* parent = nullptr);
    ~TedNabyvatel() override;
    TedNabyvatel(const TedNabyvatel&) = delete;
    TedNabyvatel& operator=(const TedNabyvatel&) = delete;

    // Overwrites both fields from the row before showing them, so one dialog can serve many rows
    // in turn.
    bool Editace(TNabyvatel& Radka, int AktPolozka, bool JeNovyRadek);

    QLineEdit* Cislo = nullptr;
    QLineEdit* Udaje = nullptr;

private:
    void Zapis(TNabyvatel& Radka) const override;
};

// The acquirer dialog while it exists.
extern TedNabyvatel* edNabyvatel;
