// The application-wide paste shortcuts Shift+F2 to Shift+F5.

#include "app/fKvz.h"

#include "app/fPamtxt.h"
#include "app/fPlanimetr.h"
#include "document/ZarnVymena.h"
#include "document/ui/BrowseGrid.h"
#include "document/ui/fDruhy.h"
#include "platform/Clipboard.h"
#include "results/ui/MujGrid.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace {

// F2 to F5 with Shift alone; a key of the keypad counts the same.
bool JeZkratkaVkladani(const QKeyEvent& Klavesa)
{
    if ((Klavesa.modifiers() & ~Qt::KeypadModifier) != Qt::ShiftModifier) return false;
    const int Kod = Klavesa.key();
    return Kod >= Qt::Key_F2 && Kod <= Qt::Key_F5;
}

// Sees every key of the program before menus and actions do. Qt offers a key to the focused
// object as a shortcut override first: taking the override keeps the actions with the same
// shortcut from firing, so the key press itself reaches the hook, which runs it once.
class THacekZkratek : public QObject
{
public:
    explicit THacekZkratek(TMainForm& Hlavni) : QObject(&Hlavni), m_Hlavni(Hlavni) {}

protected:
    bool eventFilter(QObject* Objekt, QEvent* Udalost) override
    {
        const QEvent::Type Typ = Udalost->type();
        if (Typ != QEvent::ShortcutOverride && Typ != QEvent::KeyPress)
            return QObject::eventFilter(Objekt, Udalost);
        // The hook pastes into the main window's child: a modal window or an open menu keeps
        // its keys, shortcuts of its own included.
        if (QApplication::activeModalWidget() || QApplication::activePopupWidget()) return false;
        auto* Klavesa = static_cast<QKeyEvent*>(Udalost);
        if (!JeZkratkaVkladani(*Klavesa)) return false;
        if (Typ == QEvent::KeyPress && !m_Hlavni.ApplicationEvents1ShortCut(*Klavesa)) return false;
        Klavesa->accept();
        return true;
    }

private:
    TMainForm& m_Hlavni;
};

// The focused widget of the active child, or null when the child has none that is shown.
QWidget* OvladacSFokusem(const QMdiArea& Oblast)
{
    const QMdiSubWindow* Okno = Oblast.currentSubWindow();
    if (!Okno || !Okno->widget()) return nullptr;
    QWidget* Fokus = Okno->widget()->focusWidget();
    return Fokus && Fokus->isVisible() ? Fokus : nullptr;
}

// The grid of that kind that the widget is or whose cell editor it is.
template <class TGrid> TGrid* GridOvladace(QWidget* Ovladac)
{
    for (QWidget* w = Ovladac; w && !w->isWindow(); w = w->parentWidget())
        if (auto* Grid = qobject_cast<TGrid*>(w)) return Grid;
    return nullptr;
}

} // namespace

void TMainForm::InstalujZkratky()
{
    qApp->installEventFilter(new THacekZkratek(*this));
}

bool TMainForm::ApplicationEvents1ShortCut(const QKeyEvent& Klavesa)
{
    if (!JeZkratkaVkladani(Klavesa)) return false;
    // Each window is looked up again after its modal loop: the program may have freed it meanwhile.
    switch (Klavesa.key()) {
    case Qt::Key_F2:
        if (PametTextu && PametTextu->Zobraz() && PametTextu) {
            platform::setClipboardText(PametTextu->VratText());
            VlozZeSchranky(false);
        }
        break;
    case Qt::Key_F3:
        VlozZarnVymeru();
        break;
    case Qt::Key_F4:
        // OK without a chosen land type puts nothing on the clipboard: nothing is pasted.
        if (Druhy && Druhy->VyberDruh(nullptr, true) && Druhy && !Druhy->VybranyText().isEmpty())
            VlozZeSchranky(false);
        break;
    case Qt::Key_F5:
        if (Planimetr && Planimetr->PlanimetrujExecute() && Planimetr) {
            platform::setClipboardText(Planimetr->Vysledek());
            VlozZeSchranky(false);
        }
        break;
    default:
        break;
    }
    return true;
}

void TMainForm::VlozZarnVymeru()
{
    if (CtiZarnVymeru()) VlozZeSchranky(true);
}

void TMainForm::VlozZeSchranky(bool zZarnu)
{
    QWidget* Ovladac = OvladacSFokusem(*m_MdiArea);
    if (!Ovladac) return;
    if (auto* Grid = GridOvladace<TBrowseGrid>(Ovladac)) {
        Grid->UkonciEditaci();
        Grid->VlozText(platform::clipboardText(), zZarnu);
    } else if (auto* Grid = GridOvladace<TMujGrid>(Ovladac)) {
        Grid->UkonciEditaci();
        Grid->VlozText(platform::clipboardText());
    } else if (auto* Edit = qobject_cast<QLineEdit*>(Ovladac)) {
        // The edits paste from the desktop clipboard, which is the program's clipboard here;
        // a read-only one stays as it is.
        Edit->paste();
    } else if (auto* Memo = qobject_cast<QPlainTextEdit*>(Ovladac)) {
        Memo->paste();
    } else if (auto* Text = qobject_cast<QTextEdit*>(Ovladac)) {
        Text->paste();
    }
}
