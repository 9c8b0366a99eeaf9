#pragma once
// The texts a window shows in its labels, buttons and group titles, for checking its captions.

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QStringList>
#include <QWidget>

inline QStringList Popisky(const QWidget& Okno)
{
    QStringList Texty;
    for (const QLabel* l : Okno.findChildren<QLabel*>())
        Texty << l->text();
    for (const QAbstractButton* b : Okno.findChildren<QAbstractButton*>())
        Texty << b->text();
    for (const QGroupBox* g : Okno.findChildren<QGroupBox*>())
        Texty << g->title();
    return Texty;
}
