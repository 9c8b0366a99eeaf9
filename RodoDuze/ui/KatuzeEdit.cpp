/*
 * Turns key presses in a one-line read-only text box into a selection by typed prefix. The state
 * lives in FVyber: a key changes it first, then ZobrazVyber or ZobrazNazvy redraws the text from
 * it. The redraw raises textChanged, which emits VyberKU, so listeners hear of a change after the
 * list has it.
 */
#include "RodoDuze/ui/KatuzeEdit.h"

#include <QKeyEvent>
#include <QStringList>
#include <QTextCursor>

TKatuzeEdit::TKatuzeEdit(QWidget* parent) : QTextEdit(parent)
{
    setReadOnly(true);
    setAcceptRichText(true);
    setLineWrapMode(QTextEdit::NoWrap);
    setWordWrapMode(QTextOption::NoWrap);
    setTabChangesFocus(true);
    setFocusPolicy(Qt::StrongFocus);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The caret shows where the typed part ends.
    setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    connect(this, &QTextEdit::textChanged, this, [this] { emit VyberKU(FVyber.KatuzeList()); });
}

QSize TKatuzeEdit::sizeHint() const
{
    // One text line plus the frame and the document margin, both counted at top and bottom.
    const int vyska =
        fontMetrics().height() + 2 * (frameWidth() + static_cast<int>(document()->documentMargin()));
    return {QTextEdit::sizeHint().width(), vyska};
}

QSize TKatuzeEdit::minimumSizeHint() const
{
    return {QTextEdit::minimumSizeHint().width(), sizeHint().height()};
}

void TKatuzeEdit::SetKatuzeList(TKatuzeList* AKatuzeList)
{
    FVyber.SetKatuzeList(AKatuzeList);
    ZobrazNazvy();
}

void TKatuzeEdit::ZobrazNazvy()
{
    const TKatuzeList* seznam = FVyber.KatuzeList();
    // In normal type: the document's own format, not the bold one the caret stood in.
    document()->setPlainText(seznam ? seznam->KatuzeNazvy() : QString());
}

// Needs a list to be set; keyPressEvent checks that before it gets here.
void TKatuzeEdit::ZobrazVyber()
{
    const TKatuzeList* seznam = FVyber.KatuzeList();
    const qsizetype delka = FVyber.Maska().size();
    QStringList nazvy;
    for (int i = 0; i < seznam->Count(); ++i) {
        const TKatuze* k = seznam->Items(i);
        if (!k->Checked) continue;
        // The first characters of each name, as many as were typed, go bold: after "Br" the name
        // "Brno" becomes "<b>Br</b>no". Both halves are escaped so that a "&" or "<" in a name is
        // not read as markup.
        nazvy.append(QStringLiteral("<b>%1</b>%2")
                         .arg(k->Nazev.left(delka).toHtmlEscaped(), k->Nazev.mid(delka).toHtmlEscaped()));
    }
    setHtml(QStringLiteral("<p style=\"white-space:pre\">%1</p>").arg(nazvy.join(QStringLiteral(", "))));
    QTextCursor kurzor(document());
    // Tags do not count in document positions, so the length of the typed part is the caret's
    // place within the first name.
    kurzor.setPosition(static_cast<int>(delka));
    setTextCursor(kurzor);
}

void TKatuzeEdit::Ukonci()
{
    FVyber.Ukonci();
    ZobrazNazvy();
}

void TKatuzeEdit::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Tab || e->key() == Qt::Key_Backtab || (e->modifiers() & Qt::ControlModifier) ||
        (e->modifiers() & Qt::AltModifier)) {
        // Moving the focus, shortcuts and mnemonics stay the dialog's.
        e->ignore();
        // The base class moves the focus on Tab; the other combinations are left to the parent
        // widget.
        if (e->key() == Qt::Key_Tab || e->key() == Qt::Key_Backtab) QTextEdit::keyPressEvent(e);
        return;
    }
    if (!FVyber.KatuzeList()) {
        e->ignore();
        return;
    }
    switch (e->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (!FVyber.Probiha()) {
            // Without a type-ahead Enter is the dialog's default button.
            e->ignore();
            return;
        }
        Ukonci();
        break;
    case Qt::Key_Escape:
        if (!FVyber.Probiha()) {
            e->ignore();
            return;
        }
        FVyber.Obnov();
        ZobrazNazvy();
        break;
    case Qt::Key_Backspace:
        // Removing the last typed character ends the type-ahead, and then the names return to
        // normal type. When nothing was removed the text stays.
        if (FVyber.Uber()) {
            if (FVyber.Probiha())
                ZobrazVyber();
            else
                ZobrazNazvy();
        }
        break;
    default: {
        const QString text = e->text();
        // Keys that give no text, such as the arrows, change nothing but are still accepted below.
        if (text.size() == 1 && FVyber.Pridej(text.front())) ZobrazVyber();
        break;
    }
    }
    e->accept();
}

void TKatuzeEdit::focusOutEvent(QFocusEvent* e)
{
    // Leaving the field keeps the selection, as Enter does.
    if (FVyber.Probiha()) Ukonci();
    QTextEdit::focusOutEvent(e);
}
