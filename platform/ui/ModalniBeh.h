#pragma once
// How a window runs modally: exec() in the program; a test puts in a function that answers the
// window instead, so that no test waits on it.

#include <functional>

template <class TOkno> class TModalniBeh
{
public:
    using TSpusteni = std::function<int(TOkno&)>;

    static void Nastav(TSpusteni Funkce) { Funkce_() = std::move(Funkce); }
    static int Spust(TOkno& Okno)
    {
        const TSpusteni& Funkce = Funkce_();
        return Funkce ? Funkce(Okno) : Okno.exec();
    }

private:
    static TSpusteni& Funkce_()
    {
        static TSpusteni Funkce;
        return Funkce;
    }
};
