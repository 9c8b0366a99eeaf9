#pragma once
// A chooser of a two-level list shown as a tree (land types with their uses, building types
// with their uses). Level 0 is a code, a blank and a short name; level 1 a use of its parent.

#include <QDialog>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <functional>
#include <initializer_list>

class QComboBox;
class QTreeWidget;
class QTreeWidgetItem;

class TStromVolby : public QDialog
{
    Q_OBJECT
public:
    using TStrom = QList<QPair<QString, QStringList>>;

    TStromVolby(const QString& Titulek, const TStrom& Strom, QWidget* parent);

    // A node's text split into its leading digits and the trimmed rest.
    static void RozdelUzel(const QString& Text, QString& Kod, QString& Nazev);
    // What a use is written after: its type's code or its type's name.
    enum class TPredpona
    {
        Kod,
        Nazev
    };
    // The text of a node: a type gives its name, a use the type's code or name, "/" and the use.
    static QString TextUzlu(const QString& Uzel, const QString& Rodic, TPredpona Predpona);
    // The uses of a type from their UTF-8 texts.
    static QStringList Vyuziti(std::initializer_list<const char*> Polozky);

    // Shows the tree modally. On OK with a chosen node its text goes into AControl (when
    // given) and onto the clipboard (when DoClipboardu); true on OK, also with no node chosen.
    bool Vyber(QComboBox* AControl, bool DoClipboardu);
    // The text of the chosen node, empty when none.
    QString VybranyText() const;

    // Runs the chooser in place of exec(): tests answer it here instead of a user.
    using TSpusteni = std::function<int(TStromVolby&)>;
    static void NastavSpusteni(TSpusteni Spusteni);

    QTreeWidget* TreeView1 = nullptr;

protected:
    // The text a node gives: Rodic is the text of its level-0 parent, empty for a level-0 node.
    virtual QString TextVolby(const QString& Uzel, const QString& Rodic) const = 0;
    int Spust();
};
