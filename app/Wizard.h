#pragma once
// A notebook of named pages driven by a Next and a Back button, with a header and an info text
// per page. A page can be marked to be skipped: the mark is the sign of the page's help-context
// number (the page widget's property "HelpContext"), so the help topic survives it.

#include <QAbstractButton>
#include <QLabel>
#include <QPointer>
#include <QStackedWidget>
#include <QStringList>

#include <functional>

enum class TWizardDirection
{
    wdForward,
    wdBackward
};

class TWizard : public QStackedWidget
{
    Q_OBJECT
public:
    // The property of a page widget that holds its help-context number.
    static constexpr const char* VlastnostKontextu = "HelpContext";
    // What a marked page with help context 0 holds: -(2^31 - 1).
    static constexpr int ZnackaNuly = -2147483647;

    explicit TWizard(QWidget* Parent = nullptr);

    // A new page at the end, named for its lookups.
    QWidget* PridejStranu(const QString& Jmeno, int KontextNapovedy = 0);
    static int KontextNapovedy(const QWidget& Strana);
    static void NastavKontextNapovedy(QWidget& Strana, int Kontext);

    // The buttons it drives and the texts it fills (none owned).
    void setButtonNext(QAbstractButton* Tlacitko);
    void setButtonBack(QAbstractButton* Tlacitko);
    QAbstractButton* ButtonNext() const { return FButtonNext; }
    QAbstractButton* ButtonBack() const { return FButtonBack; }
    void setStaticTextHeader(QLabel* Text);
    void setStaticTextInfo(QLabel* Text);

    // Line i is the header or the info text of page i; a page without a line gets an empty text.
    void setHeaderCaption(const QStringList& Radky);
    void setInfoCaption(const QStringList& Radky);
    const QStringList& HeaderCaption() const { return FHeaderCaption; }
    const QStringList& InfoCaption() const { return FInfoCaption; }

    // Disabled buttons are also hidden.
    void setHideButtons(bool Skryt);
    bool HideButtons() const { return FHideButtons; }

    int PageIndex() const;
    // Another page within the pages becomes current and the headers follow; other values do nothing.
    void setPageIndex(int Index);
    // At most one page, or the current page is the last: Next finishes.
    bool Finishing() const;
    bool NextEnabled() const;
    bool BackEnabled() const;
    void setNextEnabled(bool Povolit);
    void setBackEnabled(bool Povolit);

    // The end of building the pages: the first page is current.
    void Loaded();
    // The buttons as the current page wants them: Back only past page 0, Next finishing on the last.
    void ObnovTlacitka();

    virtual void DoButtonBackClick();
    virtual void DoButtonNextClick();
    virtual void DoUpdateHeaders();
    virtual bool IsSkipPage(int PageNum) const;
    // The first and the last page are never marked; nor anything with fewer than three pages.
    virtual void SetSkipPage(int PageNum, bool Skip);

    // The events; AllowMove false keeps the page.
    std::function<void(TWizard& Sender, int CurrentPage, bool& AllowMove)> OnButtonBackClick;
    std::function<void(TWizard& Sender, int CurrentPage, bool& AllowMove)> OnButtonNextClick;
    std::function<void()> OnButtonFinishClick;
    std::function<void(TWizard& Sender, int CurrentPage, TWizardDirection Direction)> OnEnteringPage;
    std::function<void(TWizard& Sender, const QString& HeaderText, const QString& InfoText, int CurrentPage)>
        OnUpdateHeaders;

private:
    void NastavTitulekDalsi();
    static void Povol(QAbstractButton* Tlacitko, bool Povolit, bool Skryt);

    QPointer<QAbstractButton> FButtonNext;
    QPointer<QAbstractButton> FButtonBack;
    QPointer<QLabel> FStaticTextHeader;
    QPointer<QLabel> FStaticTextInfo;
    QStringList FHeaderCaption;
    QStringList FInfoCaption;
    bool FHideButtons = false;
    int FPageIndex = 0;
};
