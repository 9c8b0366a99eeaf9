/*
 * Edits an acquirer's number and its name-and-address text. Editace loads both fields from the row
 * and hands over to the inherited Uprav; Zapis carries the texts back. The column numbers 1 and 2
 * are the same in the tags, the loading and the writing, and must be changed together.
 */
#include "document/ui/fedNabyvatel.h"

#include "document/Nabyvatel.h"

#include <QGridLayout>
#include <QLineEdit>
#include <QVBoxLayout>

TedNabyvatel* edNabyvatel = nullptr;

TedNabyvatel::TedNabyvatel(QWidget* parent) : TDialogRadkuPro(parent)
{
    setObjectName(QStringLiteral("edNabyvatel"));
    setWindowTitle(QStringLiteral("Nabyvatel"));

    Cislo = new QLineEdit(this);
    Cislo->setMaximumWidth(fontMetrics().averageCharWidth() * 10);
    Udaje = new QLineEdit(this);
    Udaje->setMaxLength(150);
    Udaje->setMinimumWidth(fontMetrics().averageCharWidth() * 60);
    NastavTag(Cislo, 1);
    NastavTag(Udaje, 2);

    auto* udaje = new QGridLayout;
    TRadkyPoli radky(udaje, this);
    radky.Pridej(QStringLiteral("Čí&slo:"), Cislo);
    radky.Pridej(QStringLiteral("&Jméno a adresa:"), Udaje);

    auto* rozvrzeni = new QVBoxLayout(this);
    rozvrzeni->addLayout(udaje);
    rozvrzeni->addWidget(VytvorTlacitka());
    rozvrzeni->setSizeConstraint(QLayout::SetFixedSize);
    edNabyvatel = this;
}

TedNabyvatel::~TedNabyvatel()
{
    // Leaves the pointer alone if a dialog created later has registered itself.
    if (edNabyvatel == this) edNabyvatel = nullptr;
}

void TedNabyvatel::Zapis(TNabyvatel& Radka) const
{
    Radka.PrevodNaRecord(1, Cislo->text());
    Radka.PrevodNaRecord(2, Udaje->text());
}

bool TedNabyvatel::Editace(TNabyvatel& Radka, int AktPolozka, bool)
{
    // The number is shown without its padding, while the text below is shown exactly as the row
    // returns it.
    Cislo->setText(Radka.PrevodZRecord(1).trimmed());
    Udaje->setText(Radka.PrevodZRecord(2));
    return Uprav(Radka, AktPolozka);
}
