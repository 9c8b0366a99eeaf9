#pragma once
// A drawing surface that remembers what was drawn on it (texts, lines, pictures in device
// units) instead of, or besides, painting: tests read page breaks, places and pens from it.

#include "results/Kresba.h"

#include <QList>
#include <QRect>
#include <QString>

struct TZaznamTextu
{
    int X = 0;
    int Y = 0;
    QString Text;
    int Zarovnani = 0;
    int Vyska = 0; // font height, negative: character height
    bool Tucne = false;
    QString Pismo;
};

struct TZaznamCary
{
    int X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
    Qt::PenStyle Styl = Qt::SolidLine;
    int Sirka = 0;
};

class TZaznamKresby : public TKresba
{
public:
    // Device units equal paper units (254 per inch) and no margins, unless a test says else.
    TZaznamKresby()
    {
        RozlX = 254;
        RozlY = 254;
    }

    void TextPis(int X, int Y, const QString& Obsah) override
    {
        Texty.append({X, Y, Obsah, Zarovnani(), FontVyska(), Pismo().bold(), Pismo().family()});
        TKresba::TextPis(X, Y, Obsah);
    }
    void Cara(int X1, int Y1, int X2, int Y2) override
    {
        Cary.append({X1, Y1, X2, Y2, Pero().style(), Pero().width()});
        TKresba::Cara(X1, Y1, X2, Y2);
    }
    void Obrazek(int X1, int Y1, int X2, int Y2, const QImage& Graphics, bool Natahnout) override
    {
        Obrazky.append(QRect(QPoint(X1, Y1), QPoint(X2, Y2)));
        TKresba::Obrazek(X1, Y1, X2, Y2, Graphics, Natahnout);
    }

    void Vymaz()
    {
        Texty.clear();
        Cary.clear();
        Obrazky.clear();
    }
    // The texts equal to Text.
    QList<TZaznamTextu> Najdi(const QString& Text) const
    {
        QList<TZaznamTextu> Nalezene;
        for (const TZaznamTextu& t : Texty)
            if (t.Text == Text) Nalezene.append(t);
        return Nalezene;
    }

    QList<TZaznamTextu> Texty;
    QList<TZaznamCary> Cary;
    QList<QRect> Obrazky; // paper rectangles asked for
};
