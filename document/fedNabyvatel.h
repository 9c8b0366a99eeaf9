/*
 * A small row dialog with two text fields: Editace takes the TNabyvatel row to edit, and the const
 * Zapis can change that row but not the dialog's own members.
 */
#pragma once
// The dialog of an acquirer.

#include "document/DialogRadku.h"

class QLineEdit;
class TNabyvatel;

class TedNabyvatel : public TDialogRadku
{
    Q_OBJECT
public:
    explicit TedNabyvatel(QWidget* parent = nullptr);
    ~TedNabyvatel() override;
    TedNabyvatel(const TedNabyvatel&) = delete;
    TedNabyvatel& operator=(const TedNabyvatel&) = delete;

    bool Editace(TNabyvatel& Radka, int AktPolozka, bool JeNovyRadek);

    QLineEdit* Cislo = nullptr;
    QLineEdit* Udaje = nullptr;

protected:
    bool Kontrola() override;

private:
    void Zapis(TNabyvatel& Radka) const;

    // Const, so nothing can alter the row through it; null until set.
    const TNabyvatel* m_Radka = nullptr;
};

// The acquirer dialog while it exists.
extern TedNabyvatel* edNabyvatel;
