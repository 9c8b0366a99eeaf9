/*
 * Turns the window's clicks into calls of purgo's erasing functions and then closes the dialog.
 * Both erasing slots go through Proved, which turns a SettingsError into a message, so they reach
 * accept after a failure too.
 */
#include "purgo/ui/fCisti.h"

#include "platform/MessageBox.h"
#include "platform/SettingsStore.h"
#include "purgo/Cisteni.h"

#include <QCheckBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include <functional>

// The constructor does not set this; main points it at the window and clears it after the event
// loop.
TCisti* Cisti = nullptr;

namespace {

// Runs one erasing; a store that cannot be written is told to the user. True when it succeeded.
bool Proved(const std::function<void()>& Akce)
{
    // Only SettingsError is handled; another exception passes through to the caller.
    try {
        Akce();
        return true;
    } catch (const platform::SettingsError& Chyba) {
        platform::ask({QStringLiteral("Chyba"), QString::fromUtf8(Chyba.what()), platform::MessageIcon::Error,
                       platform::MessageButton::Ok});
        return false;
    }
}

} // namespace

TCisti::TCisti(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowStaysOnTopHint |
                          Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setWindowTitle(QStringLiteral("KATIMOR - rušení nastavení v registrech"));

    CheckTiskarny = new QCheckBox(QStringLiteral("Rušit jen nastavení tiskáren"), this);
    // Starts with the narrower erasing, so pressing Enter at once removes just the printer
    // settings.
    CheckTiskarny->setChecked(true);
    ButtonProvest = new QPushButton(QStringLiteral("Provést"), this);
    ButtonProvest->setDefault(true);
    ButtonStorno = new QPushButton(QStringLiteral("Storno"), this);
    ButtonVzhled = new QPushButton(QStringLiteral("Nastav výchozí vzhled programu"), this);

    auto* Tlacitka = new QHBoxLayout;
    Tlacitka->addWidget(ButtonProvest);
    Tlacitka->addWidget(ButtonStorno);
    auto* Rozvrzeni = new QVBoxLayout(this);
    Rozvrzeni->addWidget(CheckTiskarny);
    Rozvrzeni->addLayout(Tlacitka);
    Rozvrzeni->addStretch();
    Rozvrzeni->addWidget(ButtonVzhled);
    setFixedSize(335, 133);

    connect(ButtonProvest, &QPushButton::clicked, this, &TCisti::ProvestClick);
    connect(ButtonStorno, &QPushButton::clicked, this, &QDialog::reject);
    connect(ButtonVzhled, &QPushButton::clicked, this, &TCisti::VzhledClick);
}

void TCisti::Vycentruj()
{
    // The size is already fixed by the constructor, so this works before the window is shown. With
    // 1920 x 1040 available from 0,0 the 335 x 133 window goes to 792,453.
    const QScreen* Obrazovka = screen() ? screen() : QGuiApplication::primaryScreen();
    if (!Obrazovka) return;
    QRect Misto(QPoint(), size());
    Misto.moveCenter(Obrazovka->availableGeometry().center());
    move(Misto.topLeft());
}

void TCisti::ProvestClick()
{
    const bool JenTiskarny = CheckTiskarny->isChecked();
    Proved([JenTiskarny] { purgo::ZrusNastaveni(JenTiskarny); });
    accept();
}

void TCisti::VzhledClick()
{
    // NastavVychoziVzhled returns normally when no style is stored, so the confirmation appears
    // then as well.
    if (Proved(&purgo::NastavVychoziVzhled))
        platform::ask({QLatin1String(purgo::NazevProgramu),
                       QStringLiteral("Výchozí vzhled programu nastaven"), platform::MessageIcon::None,
                       platform::MessageButton::Ok});
    accept();
}
