#pragma once
// The shared edit and window actions that the menus of every window use, and the one
// collection of the program's icons that every action takes its icon from.

#include <QIcon>
#include <QKeySequence>
#include <QList>
#include <QMetaObject>
#include <QObject>
#include <QPixmap>
#include <QPointer>
#include <QString>

class QAction;
class QWidget;

// The focus went for a moment to what the user opens to give a command (a menu bar in keyboard
// mode, a menu, another popup) or to nothing: the control that had it stays the target of the
// commands, and the commands keep the state it gave them.
bool FokusJenNaChvili(const QWidget* Novy);

// The program's icons. Each has a name and an index (its place in the collection), and the
// actions refer to them by either. Standard pictures come from the desktop's icon theme by
// their freedesktop names; the rest are our own drawings.
class TSbirkaIkon
{
public:
    static constexpr int Pocet = 76;

    int Count() const { return Pocet; }
    // Empty for an index outside the collection.
    QString Jmeno(int Index) const;
    // -1 when no icon has that name; letter case does not matter.
    int Index(const QString& Jmeno) const;
    // A null icon for "00-nic" and for what the collection does not hold.
    QIcon Ikona(int Index) const;
    QIcon Ikona(const QString& Jmeno) const;
    // The freedesktop name, or empty for our own drawing.
    QString JmenoVTematu(int Index) const;
    // The resource of our own drawing, or empty for a theme icon.
    QString VlastniKresba(int Index) const;
};

// The one collection of the program.
const TSbirkaIkon& SbirkaIkon();

// The name of the icon theme that comes with the program; used when the desktop has none.
inline constexpr char TemaIkon[] = "Adwaita";
// Chooses the icon theme once: the desktop's own, or ours where no desktop session runs.
void ZajistiTemaIkon();

// The collection at one size, as the tool bars and menus draw it.
class TSeznamIkon
{
public:
    TSeznamIkon(const TSbirkaIkon& Sbirka, int Velikost) : m_Sbirka(Sbirka), m_Velikost(Velikost) {}

    int Width() const { return m_Velikost; }
    int Height() const { return m_Velikost; }
    void NastavVelikost(int Velikost) { m_Velikost = Velikost; }
    QIcon Ikona(int Index) const { return m_Sbirka.Ikona(Index); }
    QIcon Ikona(const QString& Jmeno) const { return m_Sbirka.Ikona(Jmeno); }
    // The icon drawn at the list's size (an empty picture for "00-nic").
    QPixmap Obrazek(int Index) const;

private:
    const TSbirkaIkon& m_Sbirka;
    int m_Velikost;
};

class TDataModule1 : public QObject
{
    Q_OBJECT
public:
    explicit TDataModule1(QObject* parent = nullptr);
    ~TDataModule1() override;
    TDataModule1(const TDataModule1&) = delete;
    TDataModule1& operator=(const TDataModule1&) = delete;

    // The shared actions. While the main window exists, Konec is its own action: two actions
    // on Alt+F4 would be ambiguous and neither would fire.
    QAction* EditCut1 = nullptr;
    QAction* EditCopy1 = nullptr;
    QAction* EditPaste1 = nullptr;
    QAction* Konec = nullptr;
    QAction* OknoDalsi = nullptr;
    QList<QAction*> ActionList1() const;

    const TSbirkaIkon& SVGIconImageCollection1;
    // The icons of the menus and tool bars; the size follows the icon-size setting.
    TSeznamIkon SVGIconVirtualImageList1;
    // The smaller icons; the size follows the display zoom.
    TSeznamIkon SVGIconVirtualImageList2;

    void KonecExecute();
    void OknoDalsiExecute();

private:
    QAction* VytvorAkci(const char* Jmeno, const QString& Titulek, const char* Kategorie,
                        const QKeySequence& Zkratka, const char* Ikona);
    // The clipboard actions act on the edit that had the focus last, also while a menu is open.
    void FokusZmenen(QWidget* Novy);
    void ObnovUpravy();
    void Vyjmi();
    void Kopiruj();
    void Vloz();

    QPointer<QWidget> m_Cil;
    QMetaObject::Connection m_VyberCile;
};

// The data module while it exists.
extern TDataModule1* DataModule1;

// Category of a shared action ("Edit", "Soubor", "Okna").
QString KategorieAkce(const QAction* Akce);
