#pragma once
// The forms and data modules that live for the whole run. They are created at start in a
// fixed order, because a later one's creation uses the earlier ones, and freed in the reverse
// order, so the main window goes last. Only the forms with a factory in the list are created.

#include <QObject>
#include <QPointer>
#include <QStringList>

#include <memory>
#include <span>
#include <vector>

struct TPolozkaFormulare
{
    const char* Nazev;
    std::unique_ptr<QObject> (*Vytvor)();
};

// Every form and data module of the program, in the order of creation.
std::span<const TPolozkaFormulare> PoradiFormularu();

class TFormulareAplikace
{
public:
    TFormulareAplikace() = default;
    ~TFormulareAplikace();
    TFormulareAplikace(const TFormulareAplikace&) = delete;
    TFormulareAplikace& operator=(const TFormulareAplikace&) = delete;

    // Creates each entry that has a factory, in the order given.
    void Vytvor(std::span<const TPolozkaFormulare> poradi);
    // Names of the created ones, in the order of creation.
    QStringList Vytvorene() const;

private:
    // Guarded, as a window may also be freed by Qt (its parent, delete-on-close).
    struct TVytvoreny
    {
        QString nazev;
        QPointer<QObject> objekt;
    };
    std::vector<TVytvoreny> m_vytvorene;
};
