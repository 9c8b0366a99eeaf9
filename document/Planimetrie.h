#pragma once
// What the planimeter computes from the points clicked on the tablet: the area of their
// polygon scaled to the map, the list of its sides, and the calibration of an axis from a
// known length measured twice.

#include <QList>
#include <QPointF>
#include <QString>
#include <QStringList>

#include <optional>

class TPlanimetrie
{
public:
    // A point in length units (tablet units times the axis coefficients).
    void Pridej(double X, double Y);
    void Nuluj();
    qsizetype Pocet() const { return m_Body.size(); }
    const QList<QPointF>& Body() const { return m_Body; }

    // The polygon's area on the ground rounded half away from zero: Meritko is the scale
    // denominator / 1000, Srazka 1 + the paper shrinkage in percent / 100. 0 for two points
    // or fewer.
    long double Plocha(double Meritko, double Srazka) const;
    // "k: length" for each point (the first without a length) and, with more than two points,
    // the closing side back to point 1; lengths scaled by Meritko, with two decimals.
    QStringList Radky(double Meritko) const;

private:
    QList<QPointF> m_Body;
};

// A whole area as the labels show it.
QString TextPlochy(long double Plocha);

// The length between the two points that were each taken twice, in the order first, second,
// first, second: the distance of their means.
double ZmerenaDelka(const QPointF& Prvni1, const QPointF& Druhy1, const QPointF& Prvni2,
                    const QPointF& Druhy2);
// Length units per tablet unit; nothing when the measured length is 0 or the result is no number.
std::optional<double> KoeficientKalibrace(double SpravnaDelka, double Zmerena);

// The shortest text that reads back as the same number.
QString NejkratsiText(double Cislo);
