/*
 * Clicks on a Next and a Back button outside the widget become moves through a stack of pages. A
 * click first asks its callback, which may refuse; the handler then steps over marked pages,
 * switches the page through setPageIndex, which refreshes the texts, adjusts the buttons and
 * reports the entered page last. The current index of the underlying stack is what the moves and
 * the captions go by. Loaded and the caption setters refresh the texts but not the buttons, so
 * ObnovTlacitka is the call that brings both buttons in line with the current page.
 */
#include "app/Wizard.h"

#include <QAbstractButton>
#include <QLabel>

#include <algorithm>

namespace {

const QString TitulekDalsi = QStringLiteral("&Další >");
const QString TitulekUkoncit = QStringLiteral("&Ukončit");
const QString TitulekZpet = QStringLiteral("< &Zpět");

// Too few lines, or the index -1 of an empty stack, give an empty text, so the caption lists may
// be shorter than the stack.
QString Radek(const QStringList& Radky, int Index)
{
    return Index >= 0 && Index < Radky.size() ? Radky[Index] : QString();
}

} // namespace

TWizard::TWizard(QWidget* Parent) : QStackedWidget(Parent) {}

QWidget* TWizard::PridejStranu(const QString& Jmeno, int KontextNapovedy)
{
    auto* Strana = new QWidget(this);
    Strana->setObjectName(Jmeno);
    NastavKontextNapovedy(*Strana, KontextNapovedy);
    addWidget(Strana);
    return Strana;
}

int TWizard::KontextNapovedy(const QWidget& Strana)
{
    // A page without the property reads as 0, which means not marked.
    return Strana.property(VlastnostKontextu).toInt();
}

void TWizard::NastavKontextNapovedy(QWidget& Strana, int Kontext)
{
    Strana.setProperty(VlastnostKontextu, Kontext);
}

void TWizard::setButtonNext(QAbstractButton* Tlacitko)
{
    // Without this the old button would go on moving the pages, and setting the same button twice
    // would make one click move twice.
    if (FButtonNext) disconnect(FButtonNext, nullptr, this, nullptr);
    FButtonNext = Tlacitko;
    if (!Tlacitko) return;
    connect(Tlacitko, &QAbstractButton::clicked, this, [this] { DoButtonNextClick(); });
    // Here the page count alone decides; after a move NastavTitulekDalsi decides by the current
    // page.
    Tlacitko->setText(count() == 1 ? TitulekUkoncit : TitulekDalsi);
}

void TWizard::setButtonBack(QAbstractButton* Tlacitko)
{
    if (FButtonBack) disconnect(FButtonBack, nullptr, this, nullptr);
    FButtonBack = Tlacitko;
    if (!Tlacitko) return;
    connect(Tlacitko, &QAbstractButton::clicked, this, [this] { DoButtonBackClick(); });
    Tlacitko->setText(TitulekZpet);
    setBackEnabled(false);
}

void TWizard::setStaticTextHeader(QLabel* Text)
{
    FStaticTextHeader = Text;
    DoUpdateHeaders();
}

void TWizard::setStaticTextInfo(QLabel* Text)
{
    FStaticTextInfo = Text;
    DoUpdateHeaders();
}

void TWizard::setHeaderCaption(const QStringList& Radky)
{
    FHeaderCaption = Radky;
    DoUpdateHeaders();
}

void TWizard::setInfoCaption(const QStringList& Radky)
{
    FInfoCaption = Radky;
    DoUpdateHeaders();
}

void TWizard::setHideButtons(bool Skryt)
{
    FHideButtons = Skryt;
    // Visibility follows the enabled state only while hiding is on; switching it off shows both
    // buttons again, disabled ones too.
    for (QAbstractButton* b : {FButtonNext.data(), FButtonBack.data()})
        if (b) b->setVisible(!Skryt || b->isEnabled());
}

int TWizard::PageIndex() const
{
    return currentIndex();
}

void TWizard::setPageIndex(int Index)
{
    // A call for the page already shown returns before the headers are refreshed. The click
    // handlers detect a move that did not happen by comparing the index before and after.
    if (Index == PageIndex() || Index < 0 || Index >= count()) return;
    setCurrentIndex(Index);
    FPageIndex = Index;
    DoUpdateHeaders();
}

bool TWizard::Finishing() const
{
    return count() <= 1 || PageIndex() == count() - 1;
}

bool TWizard::NextEnabled() const
{
    return FButtonNext && FButtonNext->isEnabled();
}

bool TWizard::BackEnabled() const
{
    return FButtonBack && FButtonBack->isEnabled();
}

void TWizard::setNextEnabled(bool Povolit)
{
    Povol(FButtonNext, Povolit, FHideButtons);
}

void TWizard::setBackEnabled(bool Povolit)
{
    Povol(FButtonBack, Povolit, FHideButtons);
}

// Enabling always shows the button, while disabling hides it only when Skryt is set and otherwise
// leaves its visibility alone.
void TWizard::Povol(QAbstractButton* Tlacitko, bool Povolit, bool Skryt)
{
    if (!Tlacitko) return;
    Tlacitko->setEnabled(Povolit);
    if (Povolit)
        Tlacitko->show();
    else if (Skryt)
        Tlacitko->hide();
}

void TWizard::Loaded()
{
    // The stack is set directly because page 0 is usually current already: setPageIndex would
    // return early and the headers would stay unfilled.
    setCurrentIndex(count() > 0 ? 0 : -1);
    FPageIndex = 0;
    DoUpdateHeaders();
}

void TWizard::ObnovTlacitka()
{
    setBackEnabled(count() > 1 && PageIndex() > 0);
    setNextEnabled(true);
    NastavTitulekDalsi();
}

void TWizard::NastavTitulekDalsi()
{
    if (FButtonNext) FButtonNext->setText(Finishing() ? TitulekUkoncit : TitulekDalsi);
}

void TWizard::DoButtonNextClick()
{
    // On the last page the finish event replaces the Next event, and the page stays.
    if (Finishing()) {
        if (OnButtonFinishClick) OnButtonFinishClick();
        return;
    }
    if (OnButtonNextClick) {
        bool AllowMove = true;
        OnButtonNextClick(*this, PageIndex(), AllowMove);
        if (!AllowMove) return;
    }
    // Count, page and marks are read after the callback, so pages it has just marked are skipped
    // by this very click.
    const int Posledni = count() - 1;
    int Cil = PageIndex() + 1;
    // With five pages, page 1 current and pages 2 and 3 marked, Cil goes 2, 3, 4 and stops there,
    // as the last page is never skipped.
    while (count() > 2 && Cil < Posledni && IsSkipPage(Cil))
        ++Cil;
    // This matters when the callback itself moved to the last page: the target would lie past the
    // end, and is now the current page, so nothing more happens.
    Cil = std::min(Cil, Posledni);
    const int Bylo = PageIndex();
    setPageIndex(Cil);
    if (PageIndex() == Bylo) return;
    setBackEnabled(true);
    NastavTitulekDalsi();
    if (OnEnteringPage) OnEnteringPage(*this, PageIndex(), TWizardDirection::wdForward);
}

void TWizard::DoButtonBackClick()
{
    if (OnButtonBackClick) {
        bool AllowMove = true;
        OnButtonBackClick(*this, PageIndex(), AllowMove);
        if (!AllowMove) return;
    }
    if (PageIndex() <= 0 || count() == 1) {
        setBackEnabled(false);
        return;
    }
    // From page 4 with 3 and 2 marked, Cil goes 3, 2, 1; page 0 ends the search even if all
    // between are marked.
    int Cil = PageIndex() - 1;
    while (count() > 2 && Cil > 0 && IsSkipPage(Cil))
        --Cil;
    Cil = std::max(Cil, 0);
    const int Bylo = PageIndex();
    setPageIndex(Cil);
    if (PageIndex() == Bylo) return;
    // A Next button that the page just left had disabled is usable again. The entering event comes
    // last, so what its handler does to the buttons stands.
    setNextEnabled(true);
    NastavTitulekDalsi();
    if (PageIndex() == 0 && count() > 1) setBackEnabled(false);
    if (OnEnteringPage) OnEnteringPage(*this, PageIndex(), TWizardDirection::wdBackward);
}

void TWizard::DoUpdateHeaders()
{
    const QString Hlavicka = Radek(FHeaderCaption, PageIndex());
    const QString Info = Radek(FInfoCaption, PageIndex());
    if (FStaticTextHeader) FStaticTextHeader->setText(Hlavicka);
    if (FStaticTextInfo) FStaticTextInfo->setText(Info);
    if (OnUpdateHeaders) OnUpdateHeaders(*this, Hlavicka, Info, PageIndex());
}

bool TWizard::IsSkipPage(int PageNum) const
{
    if (count() == 0 || PageNum < 0 || PageNum >= count()) return false;
    const QWidget* Strana = widget(PageNum);
    return Strana && KontextNapovedy(*Strana) < 0;
}

void TWizard::SetSkipPage(int PageNum, bool Skip)
{
    if (count() < 3 || PageNum < 1 || PageNum >= count() - 1) return;
    QWidget* Strana = widget(PageNum);
    if (!Strana) return;
    const int Kontext = KontextNapovedy(*Strana);
    // Context 380 becomes -380 and returns to 380. Zero has no sign to flip, so it takes
    // ZnackaNuly instead. Marking a marked page, or unmarking an unmarked one, changes nothing.
    if (Skip && Kontext >= 0)
        NastavKontextNapovedy(*Strana, Kontext == 0 ? ZnackaNuly : -Kontext);
    else if (!Skip && Kontext < 0)
        // The lowest number has no positive counterpart: it unmarks to 0 as the mark of 0 does.
        NastavKontextNapovedy(*Strana, Kontext <= ZnackaNuly ? 0 : -Kontext);
}
