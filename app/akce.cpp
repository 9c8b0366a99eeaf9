/*
 * Cut, copy and paste are offered here as shared actions that work on the edit focused last, and a
 * fixed table supplies the program's icons. Focus changes choose the target edit; they and later
 * selection or clipboard changes lead to ObnovUpravy, which sets the enabled states, and a
 * triggered action then works on that same target. An icon is found by name or index and comes
 * either from a drawing in the resources or from the icon theme, which is prepared before the
 * first theme lookup. The data module looks at MainForm while it is being constructed, so the main
 * window has to exist by then if its quit action and icon sizes are to be used.
 */
#include "app/akce.h"

#include "app/fKvz.h"

#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QMdiArea>
#include <QMenuBar>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QStandardPaths>
#include <QTextEdit>

// Points to the module constructed last; the constructor sets it and the destructor clears it.
TDataModule1* DataModule1 = nullptr;

namespace {

// Ikona looks at Kresba first and at Tema only without it. An entry with neither, such as place 0,
// has a name but no picture.
struct TPolozkaSbirky
{
    const char* Jmeno;
    const char* Tema;   // freedesktop name
    const char* Kresba; // our own drawing, where the theme has nothing that fits
};

// In the order of their indexes: the actions of every window refer to these places.
constexpr TPolozkaSbirky g_sbirka[TSbirkaIkon::Pocet] = {
    {"00-nic", nullptr, nullptr},
    {"01-copy", "edit-copy", nullptr},
    {"02-paste", "edit-paste", nullptr},
    {"03-undo", "edit-undo", nullptr},
    {"04-redo", "edit-redo", nullptr},
    {"05-close", "application-exit", nullptr},
    {"06-new", "document-new", nullptr},
    {"07-Open", "document-open", nullptr},
    {"08-Save", "document-save", nullptr},
    {"09-Print Preview_n", "document-print-preview", nullptr},
    {"10-file settings", "document-properties", nullptr},
    {"11-help", "help-contents", nullptr},
    {"12-search", "edit-find", nullptr},
    {"13-search more", "system-search", nullptr},
    {"14-print", "document-print", nullptr},
    {"15-email", "mail-message-new", nullptr},
    {"16-Tile Windows Vertically", nullptr, "okna-vedle-sebe"},
    {"17-Tile Windows Horizontally_n", nullptr, "okna-nad-sebou"},
    {"18-Cascade Windows_n", nullptr, "okna-kaskada"},
    {"19-Run", "system-run", nullptr},
    {"20-Filtr", nullptr, "filtr"},
    {"21-Vazby", nullptr, "vazby"},
    {"22-Parcely", nullptr, "parcely"},
    {"23-Vysledky", nullptr, "vysledky"},
    {"24-podtrz", "format-text-underline", nullptr},
    {"25-NovVym", nullptr, "nova-vymera"},
    {"26-konecfrm", nullptr, "konec-formulare"},
    {"27-Switch Window_n", nullptr, "dalsi-okno"},
    {"28-Edit", nullptr, "upravit"},
    {"29-Delete", "edit-delete", nullptr},
    {"30-Plus Blue_n", nullptr, "plus-modre"},
    {"31-OK", "emblem-default", nullptr},
    {"32-Delete Red_n", nullptr, "smazat-cervene"},
    {"33-Plus Red_n", nullptr, "plus-cervene"},
    {"34-Zpmz", nullptr, "zpmz"},
    {"35-ImpKVZ", nullptr, "import-zakazky"},
    {"36-ImpKVZx", nullptr, "import-zakazky-x"},
    {"37-Print-Gear_n", "document-page-setup", nullptr},
    {"38-Options Gear and Wrench 2_n", "preferences-system", nullptr},
    {"39-Zadost", nullptr, "zadost"},
    {"40-DosNov", nullptr, "dosavadni-novy"},
    {"41-Skrtnout", "format-text-strikethrough", nullptr},
    {"42-paragraph", nullptr, "paragraf"},
    {"43-ZarnW", nullptr, "pristroj"},
    {"44-KN", nullptr, "katastr"},
    {"45-VytRaz", nullptr, "vytyceni"},
    {"46-KonecSTR", nullptr, "konec-stranky"},
    {"47-ZarnPrint", nullptr, "tiskovy-program"},
    {"48-ZARN_ZGP", nullptr, "soubor-parcel"},
    {"49-rad_ed", nullptr, "upravit-radek"},
    {"50-sipky_modr", nullptr, "sipky-modre"},
    {"51-sipky_sed", nullptr, "sipky-sede"},
    {"52-RODOduze", nullptr, "prohlizec"},
    {"53-ISKN", nullptr, "databaze"},
    {"54-Replace_n", "edit-find-replace", nullptr},
    {"55-Fit Document_n", "zoom-fit-best", nullptr},
    {"56-Fit Width_n", nullptr, "na-sirku"},
    {"57-Wizard_n", nullptr, "pruvodce"},
    {"58-Zoom In_n", "zoom-in", nullptr},
    {"59-Zoom Out_n", "zoom-out", nullptr},
    {"60-cut", "edit-cut", nullptr},
    {"61-Save As_n", "document-save-as", nullptr},
    {"62-Zoom Dynamic Cursor_n", nullptr, "lupa-plynula"},
    {"63-close_small", "window-close", nullptr},
    {"64-NotifyMinus", nullptr, "minus-kruh"},
    {"65-NotifyPlus", nullptr, "plus-kruh"},
    {"66-ZARN_ZPX", nullptr, "soubor-listin"},
    {"67-Information-New_n", nullptr, "novinky"},
    {"68-Cloud Storage-Down_n", nullptr, "stahnout"},
    {"69-Monitor-Lifesaver_n", "preferences-desktop-remote-desktop", nullptr},
    {"70-Telephone Handset Old-Email_n", "call-start", nullptr},
    {"71-Monitor-Wrench_n", "preferences-desktop-display", nullptr},
    {"72-Bullet List Document-Info_n", nullptr, "seznam-info"},
    {"73-Information_n", "dialog-information", nullptr},
    {"74-Zarn_KVX", nullptr, "vymenny-soubor"},
    {"75-PDF", nullptr, "pdf"},
};

// VytvorAkci and the constructor write the category under this key and KategorieAkce reads it, so
// they must share it.
const char* const KategorieVlastnost = "kvzKategorie";

// Has to be tested before g_sbirka is indexed, as the index may be the -1 that a failed search by
// name returns.
bool PlatnyIndex(int Index)
{
    return Index >= 0 && Index < TSbirkaIkon::Pocet;
}

// Combo boxes and spin boxes keep the focus themselves; their text is in the edit inside.
QWidget* EditUvnitr(QWidget* Ovladac)
{
    // A combo box that is not editable has no edit inside and gives null, which JeEdit then
    // rejects, so it leaves the clipboard actions without a target.
    if (qobject_cast<QComboBox*>(Ovladac) || qobject_cast<QAbstractSpinBox*>(Ovladac))
        return Ovladac->findChild<QLineEdit*>(QString(), Qt::FindDirectChildrenOnly);
    return Ovladac;
}

// The three kinds have no common base class that offers selection, read-only state and clipboard
// calls, hence the repeated casts. Another kind of edit has to be added here, in MaVyber,
// JenProCteni and FokusZmenen, and in the three commands.
bool JeEdit(const QWidget* Ovladac)
{
    return qobject_cast<const QLineEdit*>(Ovladac) || qobject_cast<const QTextEdit*>(Ovladac) ||
           qobject_cast<const QPlainTextEdit*>(Ovladac);
}

bool MaVyber(QWidget* Cil)
{
    if (auto* E = qobject_cast<QLineEdit*>(Cil)) return E->hasSelectedText();
    if (auto* T = qobject_cast<QTextEdit*>(Cil)) return T->textCursor().hasSelection();
    if (auto* P = qobject_cast<QPlainTextEdit*>(Cil)) return P->textCursor().hasSelection();
    return false;
}

bool JenProCteni(QWidget* Cil)
{
    if (auto* E = qobject_cast<QLineEdit*>(Cil)) return E->isReadOnly();
    if (auto* T = qobject_cast<QTextEdit*>(Cil)) return T->isReadOnly();
    if (auto* P = qobject_cast<QPlainTextEdit*>(Cil)) return P->isReadOnly();
    // What is not an edit counts as read-only, so nothing can be cut from it or pasted into it.
    return true;
}

bool SchrankaMaText()
{
    // A clipboard holding only a picture, or giving no data at all, counts as having no text.
    const QMimeData* Data = QGuiApplication::clipboard()->mimeData();
    return Data && Data->hasText();
}

} // namespace

bool FokusJenNaChvili(const QWidget* Novy)
{
    // The null test comes first because window() is called on the widget. Null arrives, for
    // example, when the user switches to another program. The popup test looks at the enclosing
    // window, so a control inside a popup counts as well as the popup itself.
    return !Novy || qobject_cast<const QMenuBar*>(Novy) || Novy->window()->windowType() == Qt::Popup;
}

// ---------------------------------------------------------------- the icon collection

void ZajistiTemaIkon()
{
    // The choice is made by the first call; a later change of the desktop's theme does not run it
    // again.
    static bool Hotovo = false;
    if (Hotovo) return;
    Hotovo = true;
    // Without a desktop session (Xvfb, offscreen) Qt knows no theme and may not even look in
    // the system's icon folders; and a desktop theme may lack a picture. The theme installed
    // with the program serves all three.
    QStringList Cesty = QIcon::themeSearchPaths();
    // A data folder such as /usr/share gives /usr/share/icons. Only folders that exist are added,
    // and they go behind the paths Qt already has, so those keep precedence.
    for (const QString& Data : QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation)) {
        const QString Ikony = QDir(Data).filePath(QStringLiteral("icons"));
        if (!Cesty.contains(Ikony) && QFileInfo(Ikony).isDir()) Cesty.append(Ikony);
    }
    QIcon::setThemeSearchPaths(Cesty);
    const QString Tema = QIcon::themeName();
    // The theme "hicolor" is the common base that freedesktop themes fall back on and commonly
    // lacks the standard pictures, so it is treated like no theme.
    if (Tema.isEmpty() || Tema == QLatin1String("hicolor")) QIcon::setThemeName(QLatin1String(TemaIkon));
    // Decided separately from the main theme: a desktop that keeps its own theme still gets ours
    // for single missing pictures, and a fallback the desktop has set is left alone.
    if (QIcon::fallbackThemeName().isEmpty() || QIcon::fallbackThemeName() == QLatin1String("hicolor"))
        QIcon::setFallbackThemeName(QLatin1String(TemaIkon));
}

const TSbirkaIkon& SbirkaIkon()
{
    // Created at the first call and kept until the program ends, so the references that the icon
    // lists hold stay valid.
    static const TSbirkaIkon Sbirka;
    return Sbirka;
}

QString TSbirkaIkon::Jmeno(int Index) const
{
    return PlatnyIndex(Index) ? QString::fromLatin1(g_sbirka[Index].Jmeno) : QString();
}

// The number is part of the name: "01-copy" and "01-COPY" give 1, while "copy" alone gives -1.
int TSbirkaIkon::Index(const QString& Jmeno) const
{
    for (int i = 0; i < Pocet; ++i)
        if (Jmeno.compare(QLatin1String(g_sbirka[i].Jmeno), Qt::CaseInsensitive) == 0) return i;
    return -1;
}

QIcon TSbirkaIkon::Ikona(int Index) const
{
    if (!PlatnyIndex(Index)) return {};
    const TPolozkaSbirky& Polozka = g_sbirka[Index];
    // Our own drawings need no theme, so they are returned before the theme is set up.
    if (Polozka.Kresba) return QIcon(VlastniKresba(Index));
    if (!Polozka.Tema) return {};
    // Must come before fromTheme: without a desktop session there may be no theme to look in yet.
    ZajistiTemaIkon();
    return QIcon::fromTheme(QLatin1String(Polozka.Tema));
}

QIcon TSbirkaIkon::Ikona(const QString& Jmeno) const
{
    // An unknown name turns into -1, and that into a null icon.
    return Ikona(Index(Jmeno));
}

QString TSbirkaIkon::JmenoVTematu(int Index) const
{
    return PlatnyIndex(Index) && g_sbirka[Index].Tema ? QString::fromLatin1(g_sbirka[Index].Tema) : QString();
}

QString TSbirkaIkon::VlastniKresba(int Index) const
{
    if (!PlatnyIndex(Index) || !g_sbirka[Index].Kresba) return {};
    // For "20-Filtr" this gives ":/kvz/ikony/filtr.svg". The file name comes from Kresba, not from
    // the icon's name.
    return QStringLiteral(":/kvz/ikony/") + QLatin1String(g_sbirka[Index].Kresba) + QStringLiteral(".svg");
}

QPixmap TSeznamIkon::Obrazek(int Index) const
{
    const QIcon Ikona = m_Sbirka.Ikona(Index);
    // The blank picture has the full size, so an entry without an icon takes the same room as the
    // others. It has to be filled, since the content of a new QPixmap is undefined.
    if (Ikona.isNull()) {
        QPixmap Prazdny(m_Velikost, m_Velikost);
        Prazdny.fill(Qt::transparent);
        return Prazdny;
    }
    return Ikona.pixmap(m_Velikost, m_Velikost);
}

// ---------------------------------------------------------------- the data module

QString KategorieAkce(const QAction* Akce)
{
    // No action, or one that was never given a category, yields an empty text.
    return Akce ? Akce->property(KategorieVlastnost).toString() : QString();
}

// The sizes are read from the main window once, here; later changes have to come through
// NastavVelikost. Without a main window the lists use 24 and 22 pixels.
TDataModule1::TDataModule1(QObject* parent)
    : QObject(parent), SVGIconImageCollection1(SbirkaIkon()),
      SVGIconVirtualImageList1(SbirkaIkon(), MainForm ? MainForm->VelikostIkon() : 24),
      SVGIconVirtualImageList2(SbirkaIkon(), MainForm ? MainForm->VelikostIkon2() : 22)
{
    setObjectName(QStringLiteral("DataModule1"));

    EditCut1 = VytvorAkci("EditCut1", QStringLiteral("&Vyjmout"), "Edit", QKeySequence(Qt::CTRL | Qt::Key_X),
                          "60-cut");
    EditCut1->setToolTip(QStringLiteral("Vyjmout"));
    EditCut1->setStatusTip(QStringLiteral("Vyjmout"));
    connect(EditCut1, &QAction::triggered, this, &TDataModule1::Vyjmi);

    EditCopy1 = VytvorAkci("EditCopy1", QStringLiteral("&Kopírovat"), "Edit",
                           QKeySequence(Qt::CTRL | Qt::Key_C), "01-copy");
    EditCopy1->setToolTip(QStringLiteral("Kopírovat"));
    EditCopy1->setStatusTip(QStringLiteral("Kopírovat"));
    connect(EditCopy1, &QAction::triggered, this, &TDataModule1::Kopiruj);

    EditPaste1 = VytvorAkci("EditPaste1", QStringLiteral("V&ložit"), "Edit",
                            QKeySequence(Qt::CTRL | Qt::Key_V), "02-paste");
    EditPaste1->setToolTip(QStringLiteral("Vložit"));
    EditPaste1->setStatusTip(QStringLiteral("Vložit"));
    connect(EditPaste1, &QAction::triggered, this, &TDataModule1::Vloz);

    if (MainForm) {
        Konec = MainForm->ActionListKVZ.Konec;
        // The borrowed action is not owned here and may be destroyed first. The pointer is then
        // cleared, so users of Konec must be ready for null.
        connect(Konec, &QObject::destroyed, this, [this] { Konec = nullptr; });
    } else {
        Konec = VytvorAkci("Konec", QStringLiteral("&Konec"), "Soubor", QKeySequence(Qt::ALT | Qt::Key_F4),
                           "05-close");
        // KonecExecute looks at MainForm only when triggered, so without a main window the action
        // does nothing.
        connect(Konec, &QAction::triggered, this, &TDataModule1::KonecExecute);
    }
    // The borrowed action needs the category too; the one made here already has it.
    Konec->setProperty(KategorieVlastnost, QStringLiteral("Soubor"));

    OknoDalsi = VytvorAkci("OknoDalsi", QStringLiteral("&Další"), "Okna", QKeySequence(Qt::Key_F6),
                           "27-Switch Window_n");
    OknoDalsi->setToolTip(QStringLiteral("Další okno"));
    OknoDalsi->setStatusTip(QStringLiteral("Přepnutí na další okno v pořadí"));
    connect(OknoDalsi, &QAction::triggered, this, &TDataModule1::OknoDalsiExecute);

    // With this module as the context object, Qt drops the connection when the module goes, so the
    // lambda cannot run on a destroyed one.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* Novy) { FokusZmenen(Novy); });
    connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, this, &TDataModule1::ObnovUpravy);
    // An edit that already has the focus sends no signal for it, so it is taken over by hand. The
    // three edit actions must exist by now, because ObnovUpravy uses them without a test.
    FokusZmenen(QApplication::focusWidget());
    // Set last, so that whoever finds the pointer non-null finds all the actions made.
    DataModule1 = this;
}

TDataModule1::~TDataModule1()
{
    disconnect(m_VyberCile);
    // A module constructed later may have taken the pointer over, and that one must stay
    // reachable.
    if (DataModule1 == this) DataModule1 = nullptr;
}

// The new action belongs to the module and is deleted with it. Ikona has to be a name from the
// collection: a misspelt one raises no error and just leaves the action without a picture.
QAction* TDataModule1::VytvorAkci(const char* Jmeno, const QString& Titulek, const char* Kategorie,
                                  const QKeySequence& Zkratka, const char* Ikona)
{
    auto* Akce = new QAction(Titulek, this);
    Akce->setObjectName(QLatin1String(Jmeno));
    Akce->setProperty(KategorieVlastnost, QLatin1String(Kategorie));
    Akce->setShortcut(Zkratka);
    Akce->setIcon(SbirkaIkon().Ikona(QLatin1String(Ikona)));
    return Akce;
}

QList<QAction*> TDataModule1::ActionList1() const
{
    // The entry for Konec is null once the main window's action is destroyed.
    return {EditCut1, EditCopy1, EditPaste1, Konec, OknoDalsi};
}

void TDataModule1::KonecExecute()
{
    // Closing sends the window a close event, which it may refuse, so the program does not
    // necessarily end.
    if (MainForm) MainForm->close();
}

void TDataModule1::OknoDalsiExecute()
{
    if (MainForm) MainForm->MdiArea()->activateNextSubWindow();
}

// ---------------------------------------------------------------- cut, copy, paste

void TDataModule1::FokusZmenen(QWidget* Novy)
{
    // The old target, its selection connection and the enabled states all stay. Opening a menu
    // over an edit with selected text thus leaves Copy enabled, and it copies from that edit.
    if (FokusJenNaChvili(Novy)) return;
    QWidget* Cil = EditUvnitr(Novy);
    // A focused button or grid clears the target, which disables all three actions below.
    if (!JeEdit(Cil)) Cil = nullptr;
    // The connection is replaced only when the target changes; connecting the same edit again
    // would run ObnovUpravy several times for one selection. Disconnecting is harmless when there
    // was no connection before.
    if (Cil != m_Cil) {
        disconnect(m_VyberCile);
        m_Cil = Cil;
        if (auto* E = qobject_cast<QLineEdit*>(Cil))
            m_VyberCile = connect(E, &QLineEdit::selectionChanged, this, &TDataModule1::ObnovUpravy);
        else if (auto* T = qobject_cast<QTextEdit*>(Cil))
            m_VyberCile = connect(T, &QTextEdit::selectionChanged, this, &TDataModule1::ObnovUpravy);
        else if (auto* P = qobject_cast<QPlainTextEdit*>(Cil))
            m_VyberCile = connect(P, &QPlainTextEdit::selectionChanged, this, &TDataModule1::ObnovUpravy);
    }
    // Also runs for an unchanged target, because no signal here reports a change of its read-only
    // state.
    ObnovUpravy();
}

void TDataModule1::ObnovUpravy()
{
    // Disabled without an edit, so that the keys reach the grids and other controls.
    QWidget* Cil = m_Cil;
    // The target is a guarded pointer: an edit deleted in the meantime reads as null and
    // everything is disabled at this update. In a read-only edit with selected text only Copy is
    // enabled.
    const bool Vyber = Cil && MaVyber(Cil);
    const bool Zapisovatelny = Cil && !JenProCteni(Cil);
    EditCut1->setEnabled(Vyber && Zapisovatelny);
    EditCopy1->setEnabled(Vyber);
    EditPaste1->setEnabled(Zapisovatelny && SchrankaMaText());
}

// At most one of the casts fits, and without a target none does. Read-only is not tested here; the
// command relies on ObnovUpravy having disabled the action.
void TDataModule1::Vyjmi()
{
    if (auto* E = qobject_cast<QLineEdit*>(m_Cil.data())) E->cut();
    if (auto* T = qobject_cast<QTextEdit*>(m_Cil.data())) T->cut();
    if (auto* P = qobject_cast<QPlainTextEdit*>(m_Cil.data())) P->cut();
}

// Copying changes the clipboard, which calls ObnovUpravy again, so Paste becomes available right
// after the first copy in a writable edit.
void TDataModule1::Kopiruj()
{
    if (auto* E = qobject_cast<QLineEdit*>(m_Cil.data())) E->copy();
    if (auto* T = qobject_cast<QTextEdit*>(m_Cil.data())) T->copy();
    if (auto* P = qobject_cast<QPlainTextEdit*>(m_Cil.data())) P->copy();
}

void TDataModule1::Vloz()
{
    if (auto* E = qobject_cast<QLineEdit*>(m_Cil.data())) E->paste();
    if (auto* T = qobject_cast<QTextEdit*>(m_Cil.data())) T->paste();
    if (auto* P = qobject_cast<QPlainTextEdit*>(m_Cil.data())) P->paste();
}
