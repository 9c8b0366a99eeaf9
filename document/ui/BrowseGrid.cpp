#include "document/ui/BrowseGrid.h"

#include "document/AbstractCol.h"
#include "document/HlaseniVypoctu.h"
#include "document/PrevodTextu.h"
#include "document/Sdilene.h"
#include "platform/MessageBox.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QDrag>
#include <QDropEvent>
#include <QHeaderView>
#include <QLineEdit>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QUuid>

#include <algorithm>
#include <memory>
#include <utility>

namespace {

std::function<void(const QString&)>& odberVymery()
{
    static std::function<void(const QString&)> odber;
    return odber;
}

// The marker that makes any pasted text count as a change of the cell.
const QString ZmenaVzdy = QStringLiteral("qqq");

Qt::Alignment zarovnani(std::int32_t Kod)
{
    switch (Kod) {
    case 1:
        return Qt::AlignHCenter;
    case 2:
        return Qt::AlignRight;
    default:
        return Qt::AlignLeft;
    }
}

QColor smichej(const QColor& a, const QColor& b, double podilA)
{
    return QColor::fromRgbF(static_cast<float>(a.redF() * podilA + b.redF() * (1 - podilA)),
                            static_cast<float>(a.greenF() * podilA + b.greenF() * (1 - podilA)),
                            static_cast<float>(a.blueF() * podilA + b.blueF() * (1 - podilA)));
}

} // namespace

void NastavOdberVymery(std::function<void(const QString& Vymera)> Odber)
{
    odberVymery() = std::move(Odber);
}

// ---------------------------------------------------------------- model

// A view of the table's filtered rows and one empty row. It keeps nothing of the table: every
// change of the filtered rows comes as the table's signal, just before and just after it is
// made, and goes on to the views as the same change of the model's rows.
class TBrowseModel : public QAbstractTableModel
{
public:
    explicit TBrowseModel(QObject* parent) : QAbstractTableModel(parent) {}

    void NastavTabulku(TAbstractCol* Tabulka)
    {
        beginResetModel();
        if (m_Tabulka) m_Tabulka->disconnect(this);
        m_Tabulka = Tabulka;
        if (Tabulka) Pripoj(*Tabulka);
        endResetModel();
    }

    TAbstractRadka* Radek(int r) const
    {
        if (!m_Tabulka || r < 0 || r >= m_Tabulka->FiltrCol().size()) return nullptr;
        return m_Tabulka->FiltrCol().at(r);
    }

    int rowCount(const QModelIndex& parent = {}) const override
    {
        return parent.isValid() || !m_Tabulka ? 0 : static_cast<int>(m_Tabulka->FiltrCol().size()) + 1;
    }
    int columnCount(const QModelIndex& parent = {}) const override
    {
        return parent.isValid() || !m_Tabulka ? 0 : m_Tabulka->Popis().PocetPolozek;
    }

    QVariant data(const QModelIndex& index, int role) const override
    {
        if (!m_Tabulka || !index.isValid()) return {};
        switch (role) {
        case Qt::DisplayRole:
        case Qt::EditRole:
            if (const TAbstractRadka* r = Radek(index.row())) return r->PrevodZRecord(index.column() + 1);
            return QString();
        case Qt::ForegroundRole:
            return m_Tabulka->VratBarvu(index.column(), index.row() + 1);
        case Qt::TextAlignmentRole:
            return static_cast<int>(zarovnani(m_Tabulka->Popis().TextZarovnat[index.column()]) |
                                    Qt::AlignVCenter);
        default:
            return {};
        }
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (!m_Tabulka || orientation != Qt::Horizontal || section < 0 || section >= MaxPolozek) return {};
        if (role == Qt::DisplayRole) return m_Tabulka->Popis().Hlavicka[section];
        if (role == Qt::TextAlignmentRole) return static_cast<int>(Qt::AlignCenter);
        return {};
    }

    Qt::ItemFlags flags(const QModelIndex& index) const override
    {
        if (!index.isValid()) return Qt::NoItemFlags;
        return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable;
    }

private:
    void Pripoj(TAbstractCol& Tabulka)
    {
        connect(&Tabulka, &TAbstractCol::RadkyBudouVlozeny, this,
                [this](int Od, int Do) { beginInsertRows({}, Od, Do); });
        connect(&Tabulka, &TAbstractCol::RadkyVlozeny, this, [this] { endInsertRows(); });
        connect(&Tabulka, &TAbstractCol::RadkyBudouOdebrany, this,
                [this](int Od, int Do) { beginRemoveRows({}, Od, Do); });
        connect(&Tabulka, &TAbstractCol::RadkyOdebrany, this, [this] { endRemoveRows(); });
        connect(&Tabulka, &TAbstractCol::PoradiSeZmeni, this, [this] { ZacniPoradi(); });
        connect(&Tabulka, &TAbstractCol::PoradiZmeneno, this, [this] { DokonciPoradi(); });
        connect(&Tabulka, &TAbstractCol::ZobrazeniSeNahradi, this, [this] { beginResetModel(); });
        connect(&Tabulka, &TAbstractCol::ZobrazeniNahrazeno, this, [this] { endResetModel(); });
        connect(&Tabulka, &TAbstractCol::RadkyZmeneny, this, [this](int Od, int Do) {
            if (columnCount() > 0) emit dataChanged(index(Od, 0), index(Do, columnCount() - 1));
        });
        // A table that goes leaves an empty grid behind, never one that reads freed rows.
        connect(&Tabulka, &QObject::destroyed, this, [this] {
            beginResetModel();
            m_Tabulka = nullptr;
            endResetModel();
        });
    }

    // The same rows in another order: the selection and the cursor stay on their rows.
    void ZacniPoradi()
    {
        emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
        m_Drzene = persistentIndexList();
        m_DrzeneRadky.clear();
        m_DrzeneRadky.reserve(m_Drzene.size());
        for (const QModelIndex& i : std::as_const(m_Drzene))
            m_DrzeneRadky.append(Radek(i.row()));
    }

    void DokonciPoradi()
    {
        QHash<const TAbstractRadka*, int> nove;
        if (!m_Drzene.isEmpty()) {
            const QList<TAbstractRadka*>& radky = m_Tabulka->FiltrCol();
            nove.reserve(radky.size());
            for (qsizetype i = 0; i < radky.size(); ++i)
                nove.insert(radky.at(i), static_cast<int>(i));
        }
        QModelIndexList kam;
        kam.reserve(m_Drzene.size());
        for (qsizetype k = 0; k < m_Drzene.size(); ++k) {
            const TAbstractRadka* r = m_DrzeneRadky.at(k);
            // The empty row stays the last one.
            const int row = r ? nove.value(r, -1) : rowCount() - 1;
            kam.append(row < 0 ? QModelIndex() : index(row, m_Drzene.at(k).column()));
        }
        changePersistentIndexList(m_Drzene, kam);
        m_Drzene.clear();
        m_DrzeneRadky.clear();
        emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
    }

    QPointer<TAbstractCol> m_Tabulka;
    QModelIndexList m_Drzene;
    QList<const TAbstractRadka*> m_DrzeneRadky;
};

// ---------------------------------------------------------------- drawing and editing of a cell

namespace {

// The rows are in the order of their keys (each key built once).
bool JeSerazena(const TAbstractCol& Tabulka)
{
    QString predchozi;
    bool prvni = true;
    for (const TAbstractRadka* r : Tabulka.Radky()) {
        QString klic = r->DejKlic();
        if (!prvni && klic < predchozi) return false;
        predchozi = std::move(klic);
        prvni = false;
    }
    return true;
}

// The grid or its cell editor holds the focus.
bool maFokus(const TBrowseGrid* Grid)
{
    const QWidget* f = QApplication::focusWidget();
    return f && (f == Grid || Grid->isAncestorOf(f));
}

class TBrowseDelegate : public QStyledItemDelegate
{
public:
    explicit TBrowseDelegate(TBrowseGrid* Grid) : QStyledItemDelegate(Grid), m_Grid(Grid) {}

    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const bool vybrana = option.state.testFlag(QStyle::State_Selected);
        const bool fokus = maFokus(m_Grid);
        const QPalette& paleta = m_Grid->palette();
        QColor pozadi = paleta.color(QPalette::Base);
        QColor pismo = index.data(Qt::ForegroundRole).value<QColor>();
        if (vybrana && fokus) {
            // Light enough that the table's own colours stay readable.
            pozadi = smichej(paleta.color(QPalette::Active, QPalette::Highlight), pozadi, 0.3);
        } else if (vybrana) {
            pozadi = paleta.color(QPalette::Inactive, QPalette::Highlight);
            pismo = paleta.color(QPalette::Inactive, QPalette::HighlightedText);
        }
        p->save();
        p->fillRect(option.rect, pozadi);
        p->setFont(option.font);
        p->setPen(pismo);
        const auto align = Qt::Alignment(index.data(Qt::TextAlignmentRole).toInt());
        p->drawText(option.rect.adjusted(3, 0, -3, 0),
                    static_cast<int>(align | Qt::AlignVCenter) | Qt::TextDontClip | Qt::TextSingleLine,
                    index.data(Qt::DisplayRole).toString());
        if (fokus && option.state.testFlag(QStyle::State_HasFocus)) {
            p->setPen(QPen(paleta.color(QPalette::Active, QPalette::Highlight), 1));
            p->drawRect(option.rect.adjusted(0, 0, -1, -1));
        }
        p->restore();
    }

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override
    {
        auto* editor = new QLineEdit(parent);
        editor->setFrame(false);
        editor->setFont(option.font);
        editor->setAlignment(Qt::Alignment(index.data(Qt::TextAlignmentRole).toInt()));
        return editor;
    }

    void setEditorData(QWidget* editor, const QModelIndex& index) const override
    {
        const QString text = index.data(Qt::EditRole).toString();
        m_Grid->ZacniEditaci(text);
        static_cast<QLineEdit*>(editor)->setText(text);
    }

    void setModelData(QWidget* editor, QAbstractItemModel*, const QModelIndex& index) const override
    {
        m_Grid->ZapisBunku(index.row() + 1, index.column(), static_cast<QLineEdit*>(editor)->text(),
                           m_Grid->OldPolozka());
    }

private:
    TBrowseGrid* m_Grid;
};

// Guards a write against re-entry from a box shown in the middle of it, which takes the
// focus from the cell editor and would commit it a second time.
class TZapisGuard
{
public:
    explicit TZapisGuard(bool& Priznak) : m_Priznak(Priznak), m_Volno(!Priznak) { m_Priznak = true; }
    ~TZapisGuard()
    {
        if (m_Volno) m_Priznak = false;
    }
    TZapisGuard(const TZapisGuard&) = delete;
    TZapisGuard& operator=(const TZapisGuard&) = delete;
    bool Volno() const { return m_Volno; }

private:
    bool& m_Priznak;
    bool m_Volno;
};

bool g_Zapisuje = false;

// The drag under way from one of the grids, and the mark its data carries: a drop that
// carries another mark (another program, another drag) is not ours.
struct TBezneTazeni
{
    QPointer<TBrowseGrid> Zdroj;
    QByteArray Znacka;
};
TBezneTazeni g_Tazeni;

TBrowseGrid::TSpusteniTazeni& spusteniTazeni()
{
    static TBrowseGrid::TSpusteniTazeni spusteni;
    return spusteni;
}

} // namespace

const QString TBrowseGrid::MimeRadku = QStringLiteral("application/x-kvz-radek-gridu");

// ---------------------------------------------------------------- the grid

TBrowseGrid::TBrowseGrid(QWidget* parent) : QTableView(parent), m_Model(new TBrowseModel(this))
{
    setModel(m_Model);
    setItemDelegate(new TBrowseDelegate(this));
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setSectionsClickable(false);
    setWordWrap(false);
    setTabKeyNavigation(false);
    setFocusPolicy(Qt::StrongFocus);
    NastavCeleRadky(false);
    PrizpusobRozmery();

    // Rows that come or go above the top row on screen leave the rows on screen where they are.
    connect(
        m_Model, &QAbstractItemModel::rowsAboutToBeRemoved, this,
        [this](const QModelIndex&, int Od, int Do) { m_PosunVyhledu = Do < rowAt(0) ? -(Do - Od + 1) : 0; });
    connect(m_Model, &QAbstractItemModel::rowsAboutToBeInserted, this,
            [this](const QModelIndex&, int Od, int Do) {
                const int horni = rowAt(0);
                m_PosunVyhledu = horni > 0 && Od <= horni ? Do - Od + 1 : 0;
                m_BezRadku = m_Model->rowCount() <= 1;
            });
    connect(m_Model, &QAbstractItemModel::rowsRemoved, this, &TBrowseGrid::PosunVyhled);
    connect(m_Model, &QAbstractItemModel::rowsInserted, this, [this] {
        PosunVyhled();
        // Rows that fill an empty table put the cursor on the first of them, as after a reload;
        // a cell being typed into keeps it (its row is selected when the editor closes).
        if (std::exchange(m_BezRadku, false) && !AktRadek() && !Edituje()) NastavRow(1);
    });

    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* Nove) {
        const bool ma = Nove && (Nove == this || isAncestorOf(Nove));
        if (ma == m_MaFokus) return;
        m_MaFokus = ma;
        NastavBarvyFokusu(ma);
        if (ma) {
            if (TAbstractRadka* r = AktRadek()) AktivujRadek(*r);
            emit Vstup();
        } else {
            emit Odchod();
        }
        viewport()->update();
    });
}

TBrowseGrid::~TBrowseGrid()
{
    // A dying widget gives its focus away: the handler must not see it half destroyed.
    disconnect(qApp, nullptr, this, nullptr);
}

void TBrowseGrid::NastavAbstrCol(TAbstractCol* Col)
{
    m_AbstrCol = Col;
    m_Model->NastavTabulku(Col);
    PrizpusobRozmery();
    if (m_Model->rowCount() > 0) setCurrentIndex(m_Model->index(0, 0));
}

int TBrowseGrid::Row() const
{
    const QModelIndex i = currentIndex();
    return i.isValid() ? i.row() + 1 : 0;
}

int TBrowseGrid::Col() const
{
    const QModelIndex i = currentIndex();
    return i.isValid() ? i.column() : 0;
}

int TBrowseGrid::RowCount() const
{
    return m_Model->rowCount() + 1;
}

void TBrowseGrid::NastavRow(int Row)
{
    NastavBunku(Row, Col());
}

void TBrowseGrid::NastavBunku(int Row, int Col)
{
    const QModelIndex i =
        m_Model->index(Row - 1, std::clamp(Col, 0, std::max(0, m_Model->columnCount() - 1)));
    if (i.isValid()) setCurrentIndex(i);
}

TAbstractRadka* TBrowseGrid::RadekNa(int Row) const
{
    return m_Model->Radek(Row - 1);
}

int TBrowseGrid::RowRadku(const TAbstractRadka* Radek) const
{
    if (!m_AbstrCol || !Radek) return -1;
    const qsizetype i = m_AbstrCol->FiltrCol().indexOf(Radek);
    return i < 0 ? -1 : static_cast<int>(i) + 1;
}

QString TBrowseGrid::TextBunky(int Row, int Col) const
{
    if (Row == 0) return HlavickaSloupce(Col);
    const TAbstractRadka* r = RadekNa(Row);
    return r ? r->PrevodZRecord(Col + 1) : QString();
}

QString TBrowseGrid::HlavickaSloupce(int Col) const
{
    if (!m_AbstrCol || Col < 0 || Col >= m_AbstrCol->Popis().PocetPolozek) return {};
    return m_AbstrCol->Popis().Hlavicka[Col];
}

bool TBrowseGrid::Edituje() const
{
    return state() == QAbstractItemView::EditingState;
}

void TBrowseGrid::UkonciEditaci()
{
    if (!Edituje()) return;
    if (QWidget* editor = indexWidget(currentIndex())) {
        commitData(editor);
        closeEditor(editor, QAbstractItemDelegate::NoHint);
    }
}

int TBrowseGrid::SirkaVsechSloupcu() const
{
    int sirka = 2 * frameWidth() + verticalScrollBar()->sizeHint().width();
    for (int c = 0; c < m_Model->columnCount(); ++c)
        sirka += columnWidth(c);
    return sirka;
}

// ---------------------------------------------------------------- operations

void TBrowseGrid::Aktualizace()
{
    if (!m_AbstrCol) return;
    // Sorting a table that is in order changes nothing, and finding out costs one key per row
    // instead of the two of a sort; a refresh follows every change, so this pays.
    if (!JeSerazena(*m_AbstrCol)) m_AbstrCol->Serad();
    ObnovZobrazeni();
}

// After the grid's own changes: the table has just been sorted by its change notification.
void TBrowseGrid::ObnovZobrazeni()
{
    if (!m_AbstrCol) return;
    if (!currentIndex().isValid() && m_Model->rowCount() > 0) setCurrentIndex(m_Model->index(0, 0));
    RozsirSloupceDleViditelnych();
    viewport()->update();
    if (const TAbstractRadka* r = AktRadek()) {
        std::int32_t soucet = 0;
        r->SpoctiDily(soucet);
        m_SoucetDilu = soucet;
        m_RozdilDilu = soucet - r->VratVymInf();
        m_AktParcCis = r->VratParcCis();
    } else {
        m_SoucetDilu = 0;
        m_RozdilDilu = 0;
        m_AktParcCis.clear();
    }
}

void TBrowseGrid::EditujRadek()
{
    if (!m_AbstrCol) return;
    if (Edituje()) {
        UkonciEditaci();
        return;
    }
    const QList<int> rows = VybraneRowy();
    if (rows.size() > 1) {
        QList<TAbstractRadka*> radky;
        for (int r : rows)
            radky.append(RadekNa(r));
        m_AbstrCol->EditujRadky(radky);
        ObnovZobrazeni();
        return;
    }
    if (TAbstractRadka* r = AktRadek())
        m_AbstrCol->EditujRadek(r, nullptr, Col());
    else
        m_AbstrCol->EditujRadek(nullptr, nullptr, 0);
    ObnovZobrazeni();
    VyberRadekTabulky(PosledniRadka);
}

void TBrowseGrid::PridejRadek()
{
    if (!m_AbstrCol) return;
    if (Edituje()) {
        UkonciEditaci();
        return;
    }
    if (const TAbstractRadka* r = AktRadek())
        m_AbstrCol->EditujRadek(nullptr, r, Col());
    else
        m_AbstrCol->EditujRadek(nullptr, nullptr, 0);
    ObnovZobrazeni();
    VyberRadekTabulky(PosledniRadka);
}

void TBrowseGrid::ZrusRadek()
{
    if (!m_AbstrCol) return;
    UkonciEditaci();
    QList<TAbstractRadka*> radky;
    for (int r : VybraneRowy())
        radky.append(RadekNa(r));
    if (radky.isEmpty()) return;
    if (platform::ask({QStringLiteral("Dotaz"), QStringLiteral("Opravdu zrušit vybrané řádky?"),
                       platform::MessageIcon::Question,
                       platform::MessageButton::Yes | platform::MessageButton::No}) !=
        platform::MessageButton::Yes)
        return;
    // A cursor on a row that goes passes to the next row that stays, as the rows below it
    // move up; the empty row when none stays below.
    const bool kurzorOdchazi = radky.contains(AktRadek());
    const TAbstractRadka* dalsi = nullptr;
    for (int row = Row() + 1; kurzorOdchazi && !dalsi && RadekNa(row); ++row)
        if (!radky.contains(RadekNa(row))) dalsi = RadekNa(row);
    // Taken out at once, then freed; each destructor takes the parts that hang on its row.
    QList<TAbstractRadka*> rusene;
    for (TAbstractRadka* r : std::as_const(radky))
        if (m_AbstrCol->IndexOf(r) >= 0) rusene.append(r);
    m_AbstrCol->Extract(rusene);
    for (TAbstractRadka* r : std::as_const(rusene))
        delete r;
    m_AbstrCol->Modifikace();
    if (kurzorOdchazi) {
        if (dalsi)
            VyberRadekTabulky(dalsi);
        else
            NastavRow(RowCount() - 1);
    }
    ObnovZobrazeni();
}

void TBrowseGrid::VlozText(const QString& S, bool zZarnu)
{
    if (!m_AbstrCol) return;
    UkonciEditaci();
    const int row = Row(), col = Col();
    TAbstractRadka* cil = RadekNa(row);
    if (!cil && row != RowCount() - 1) return;
    m_OldPolozka = ZmenaVzdy;
    if (S != m_OldPolozka) cil = ZapisDoRadku(cil, col, S);

    if (cil && zZarnu && HlavickaSloupce(col).contains(QStringLiteral("Výměra"))) {
        const auto dalsi = [&](int Posun, const QString& Text) {
            const int c = col + Posun;
            if (Text.isEmpty() || c >= m_AbstrCol->Popis().PocetPolozek) return;
            if (cil->PrevodZRecord(c + 1) == Text) return;
            if (TAbstractRadka* r = ZapisDoRadku(cil, c, Text)) cil = r;
        };
        if (m_AbstrCol->Popis().IdfImpExp == QLatin1Char('4') && !VymenaKod.isEmpty()) {
            dalsi(1, VymenaKod);
        } else {
            dalsi(1, VymenaZpusob);
            dalsi(2, VymenaKod);
        }
    }
    ObnovZobrazeni();
    VyberRadekTabulky(cil);
}

void TBrowseGrid::NastavCeleRadky(bool Zapnout)
{
    const QModelIndex aktualni = currentIndex();
    if (Zapnout) {
        setEditTriggers(QAbstractItemView::NoEditTriggers);
        setSelectionBehavior(QAbstractItemView::SelectRows);
        setSelectionMode(QAbstractItemView::ExtendedSelection);
        if (aktualni.isValid())
            selectionModel()->select(aktualni,
                                     QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    } else {
        UkonciEditaci();
        setSelectionBehavior(QAbstractItemView::SelectItems);
        setSelectionMode(QAbstractItemView::SingleSelection);
        setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::EditKeyPressed);
        if (aktualni.isValid()) selectionModel()->select(aktualni, QItemSelectionModel::ClearAndSelect);
    }
}

bool TBrowseGrid::CeleRadky() const
{
    return selectionBehavior() == QAbstractItemView::SelectRows;
}

void TBrowseGrid::VyberVse()
{
    if (selectionMode() != QAbstractItemView::ExtendedSelection || !m_AbstrCol) return;
    const int radku = static_cast<int>(m_AbstrCol->FiltrCol().size());
    if (radku == 0 || m_Model->columnCount() == 0) return;
    selectionModel()->select(
        QItemSelection(m_Model->index(0, 0),
                       m_Model->index(std::min(radku, m_Model->rowCount()) - 1, m_Model->columnCount() - 1)),
        QItemSelectionModel::ClearAndSelect);
}

// ---------------------------------------------------------------- writing cells

void TBrowseGrid::ZapisBunku(int Row, int Col, const QString& Text, const QString& Puvodni)
{
    if (!m_AbstrCol || Text == Puvodni) return;
    if (Col < 0 || Col >= m_AbstrCol->Popis().PocetPolozek) return;
    TAbstractRadka* r = RadekNa(Row);
    if (!r && Row != RowCount() - 1) return;
    const TZapisGuard guard(g_Zapisuje);
    if (!guard.Volno()) return;
    // Taken before the write, which may move the rows.
    const bool naBunce = currentIndex() == m_Model->index(Row - 1, Col);
    TAbstractRadka* zapsany = ZapisDoRadku(r, Col, Text);
    if (Edituje()) {
        // The cell editor is being closed: the grid follows the table when it is gone.
        m_Zapsano = true;
        m_ZapsanyRadek = zapsany;
        m_ZapsanoNaBunce = naBunce;
        return;
    }
    ObnovZobrazeni();
    VyberRadekTabulky(zapsany);
}

void TBrowseGrid::closeEditor(QWidget* Editor, QAbstractItemDelegate::EndEditHint Pokyn)
{
    if (!m_Zapsano) {
        QTableView::closeEditor(Editor, Pokyn);
        return;
    }
    m_Zapsano = false;
    // The written row may have moved in the table (or a new one came): the cursor goes with
    // it, unless the user has moved elsewhere meanwhile.
    const bool zustava = m_ZapsanoNaBunce;
    const bool dalsi =
        Pokyn == QAbstractItemDelegate::EditNextItem || Pokyn == QAbstractItemDelegate::EditPreviousItem;
    QTableView::closeEditor(Editor, zustava && dalsi ? QAbstractItemDelegate::NoHint : Pokyn);
    ObnovZobrazeni();
    if (!zustava) return;
    VyberRadekTabulky(m_ZapsanyRadek);
    if (!dalsi) return;
    const QModelIndex cil =
        moveCursor(Pokyn == QAbstractItemDelegate::EditNextItem ? MoveNext : MovePrevious, Qt::NoModifier);
    if (!cil.isValid()) return;
    setCurrentIndex(cil);
    edit(cil);
}

TAbstractRadka* TBrowseGrid::ZapisDoRadku(TAbstractRadka* Radek, int Col, const QString& Text)
{
    TAbstractCol& tabulka = *m_AbstrCol;
    if (!Radek) {
        // Typed into the empty row: a new row of the table from that one cell.
        try {
            std::unique_ptr<TAbstractRadka> novy(tabulka.NovyRadek());
            novy->PrevodNaRecord(Col + 1, Text);
            TAbstractRadka* r = novy.release();
            if (!tabulka.PridejDisp(r)) return nullptr;
            tabulka.Modifikace();
            return r;
        } catch (const EChybnaHodnota& chyba) {
            ZobrazChybu(chyba.Zprava());
            return nullptr;
        }
    }

    // A copy restores the row whole when the table refuses it: taking the old text back
    // through the column would not undo every conversion.
    const std::unique_ptr<TAbstractRadka> zaloha(tabulka.NovyRadek());
    zaloha->PrevezmiObsah(*Radek);
    const QString klic = Radek->DejKlic();
    try {
        Radek->PrevodNaRecord(Col + 1, Text);
    } catch (const EChybnaHodnota& chyba) {
        Radek->PrevezmiObsah(*zaloha);
        ZobrazChybu(chyba.Zprava());
        return nullptr;
    }
    // The row stays in the table while a new key is settled, so the grid sees it move to its
    // new place rather than go and come back.
    if (Radek->DejKlic() != klic && !tabulka.VyresShoduKlice(*Radek, Radek)) {
        // Its new key belongs to a row that stays: the row goes back as it was, in its place.
        Radek->PrevezmiObsah(*zaloha);
        return nullptr;
    }
    if (Radek->Tabulka() != &tabulka) return nullptr; // it went with the row it replaced
    tabulka.Modifikace();
    return Radek;
}

// ---------------------------------------------------------------- selection and focus

QList<int> TBrowseGrid::VybraneRowy() const
{
    QList<int> rows;
    if (CeleRadky()) {
        for (const QModelIndex& i : selectionModel()->selectedIndexes())
            if (RadekNa(i.row() + 1) && !rows.contains(i.row() + 1)) rows.append(i.row() + 1);
        std::sort(rows.begin(), rows.end());
    }
    if (rows.isEmpty() && AktRadek()) rows.append(Row());
    return rows;
}

void TBrowseGrid::VyberRadekTabulky(const TAbstractRadka* Radek)
{
    const int row = RowRadku(Radek);
    if (row > 0) NastavRow(row);
}

void TBrowseGrid::currentChanged(const QModelIndex& Aktualni, const QModelIndex& Predchozi)
{
    QTableView::currentChanged(Aktualni, Predchozi);
    if (!Aktualni.isValid()) return;
    const bool jinyRadek = Aktualni.row() != Predchozi.row() || !Predchozi.isValid();
    if (maFokus(this)) {
        if (TAbstractRadka* r = RadekNa(Aktualni.row() + 1)) {
            if (HlavickaSloupce(Aktualni.column()).startsWith(QStringLiteral("Výměra")) && odberVymery())
                odberVymery()(r->PrevodZRecord(Aktualni.column() + 1).trimmed());
            if (jinyRadek) AktivujRadek(*r);
        }
    }
    if (jinyRadek) emit RadekZmenen(Aktualni.row() + 1);
    emit BunkaZmenena();
}

void TBrowseGrid::AktivujRadek(TAbstractRadka& Radek)
{
    Radek.AktivaceFiltru();
    // With the part filter on, the parts grids show the new row's parts: all grids are
    // refreshed. Without it they stay as they are, and only this grid's sums follow the row;
    // refreshing everything would sort every table at each step of the cursor.
    if (FiltrDilu)
        m_AbstrCol->PrekresliBrowse();
    else
        ObnovZobrazeni();
}

void TBrowseGrid::NastavBarvyFokusu(bool Fokus)
{
    const QPalette vychozi = QApplication::palette(this);
    QPalette p = palette();
    p.setColor(QPalette::Base, vychozi.color(Fokus ? QPalette::ToolTipBase : QPalette::Base));
    setPalette(p);
    QPalette h = horizontalHeader()->palette();
    h.setColor(QPalette::Button, vychozi.color(Fokus ? QPalette::Midlight : QPalette::Button));
    horizontalHeader()->setPalette(h);
}

void TBrowseGrid::mouseDoubleClickEvent(QMouseEvent* Udalost)
{
    if (Udalost->button() != Qt::LeftButton) {
        QTableView::mouseDoubleClickEvent(Udalost);
        return;
    }
    const QModelIndex i = indexAt(Udalost->position().toPoint());
    if (!i.isValid()) return;
    if (i != currentIndex()) setCurrentIndex(i);
    EditujRadek();
}

void TBrowseGrid::changeEvent(QEvent* Udalost)
{
    QTableView::changeEvent(Udalost);
    if (Udalost->type() == QEvent::FontChange) PrizpusobRozmery();
}

// ---------------------------------------------------------------- sizes

void TBrowseGrid::PosunVyhled()
{
    const int radku = std::exchange(m_PosunVyhledu, 0);
    if (radku == 0) return;
    updateGeometries();
    QScrollBar* posuvnik = verticalScrollBar();
    const int krok = verticalScrollMode() == ScrollPerItem ? 1 : verticalHeader()->defaultSectionSize();
    posuvnik->setValue(posuvnik->value() + radku * krok);
}

void TBrowseGrid::PrizpusobRozmery()
{
    const QFontMetrics pismo(font());
    verticalHeader()->setMinimumSectionSize(pismo.height() + 2);
    verticalHeader()->setDefaultSectionSize(pismo.height() + 6);
    const QFontMetrics hlavicka(horizontalHeader()->font());
    const int nejmene = pismo.horizontalAdvance(QStringLiteral("00000")) + 10;
    for (int c = 0; c < m_Model->columnCount(); ++c)
        setColumnWidth(c, std::max(nejmene, hlavicka.horizontalAdvance(HlavickaSloupce(c).trimmed()) + 16));
    RozsirSloupceDleViditelnych();
}

void TBrowseGrid::RozsirSloupceDleViditelnych()
{
    // Only the rows on screen are measured, so a refresh costs the same for any table size.
    const int prvni = std::max(0, rowAt(0));
    int posledni = rowAt(viewport()->height() - 1);
    if (posledni < 0) posledni = std::min(m_Model->rowCount() - 1, prvni + 50);
    const QFontMetrics pismo(font());
    for (int c = 0; c < m_Model->columnCount(); ++c) {
        int sirka = columnWidth(c);
        for (int r = prvni; r <= posledni; ++r)
            if (const TAbstractRadka* radek = m_Model->Radek(r))
                sirka = std::max(sirka, pismo.horizontalAdvance(radek->PrevodZRecord(c + 1).trimmed()) + 10);
        if (sirka != columnWidth(c)) setColumnWidth(c, sirka);
    }
}

// ---------------------------------------------------------------- drags and drops

void TBrowseGrid::NastavSpusteniTazeni(TSpusteniTazeni Spusteni)
{
    spusteniTazeni() = std::move(Spusteni);
}

void TBrowseGrid::NastavCilTazeni(TCilTazeni Cil)
{
    m_Cil = std::move(Cil);
    const bool prijima = static_cast<bool>(m_Cil.Nad);
    setAcceptDrops(prijima);
    viewport()->setAcceptDrops(prijima);
}

void TBrowseGrid::mousePressEvent(QMouseEvent* Udalost)
{
    m_MuzeTahnout = false;
    QTableView::mousePressEvent(Udalost);
    const bool vyber = Udalost->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier);
    if (m_Tazeni && Udalost->button() == Qt::LeftButton && !vyber && !Edituje() &&
        indexAt(Udalost->position().toPoint()) == currentIndex() && AktRadek()) {
        m_MuzeTahnout = true;
        m_Stisk = Udalost->position().toPoint();
    }
}

void TBrowseGrid::mouseMoveEvent(QMouseEvent* Udalost)
{
    if (!m_MuzeTahnout || !(Udalost->buttons() & Qt::LeftButton)) {
        m_MuzeTahnout = false;
        QTableView::mouseMoveEvent(Udalost);
        return;
    }
    // Armed, the press drags rather than extends the selection.
    if ((Udalost->position().toPoint() - m_Stisk).manhattanLength() < QApplication::startDragDistance())
        return;
    m_MuzeTahnout = false;
    Tahni();
}

void TBrowseGrid::mouseReleaseEvent(QMouseEvent* Udalost)
{
    m_MuzeTahnout = false;
    QTableView::mouseReleaseEvent(Udalost);
}

void TBrowseGrid::Tahni()
{
    if (!AktRadek() || g_Tazeni.Zdroj) return;
    auto* data = new QMimeData;
    const QByteArray znacka = QUuid::createUuid().toByteArray();
    data->setData(MimeRadku, znacka);
    // Qt frees the drag once it has run.
    auto* tazeni = new QDrag(this);
    tazeni->setMimeData(data);
    g_Tazeni = {this, znacka};
    emit TazeniZacina();
    if (spusteniTazeni()) {
        spusteniTazeni()(*tazeni);
        tazeni->deleteLater();
    } else {
        tazeni->exec(Qt::CopyAction);
    }
    g_Tazeni = {};
    emit TazeniSkoncilo();
}

TBrowseGrid* TBrowseGrid::ZdrojTazeni(const QDropEvent& Udalost)
{
    const QMimeData* data = Udalost.mimeData();
    if (!g_Tazeni.Zdroj || !data || !data->hasFormat(MimeRadku)) return nullptr;
    return data->data(MimeRadku) == g_Tazeni.Znacka ? g_Tazeni.Zdroj.data() : nullptr;
}

bool TBrowseGrid::PrijmeTazeni(QDropEvent& Udalost)
{
    TBrowseGrid* zdroj = ZdrojTazeni(Udalost);
    const QModelIndex i = indexAt(Udalost.position().toPoint());
    const int row = i.isValid() && RadekNa(i.row() + 1) ? i.row() + 1 : 0;
    const bool prijme = zdroj && m_Cil.Nad && m_Cil.Nad(*zdroj, row);
    if (prijme) {
        Udalost.setDropAction(Qt::CopyAction);
        Udalost.accept();
    } else {
        Udalost.ignore();
    }
    return prijme;
}

void TBrowseGrid::dragEnterEvent(QDragEnterEvent* Udalost)
{
    // Entered, the grid follows every move, also those it does not take.
    if (ZdrojTazeni(*Udalost)) {
        PrijmeTazeni(*Udalost);
        Udalost->accept();
    } else {
        Udalost->ignore();
    }
}

void TBrowseGrid::dragMoveEvent(QDragMoveEvent* Udalost)
{
    PrijmeTazeni(*Udalost);
}

void TBrowseGrid::dragLeaveEvent(QDragLeaveEvent* Udalost)
{
    Udalost->accept();
}

void TBrowseGrid::dropEvent(QDropEvent* Udalost)
{
    if (!PrijmeTazeni(*Udalost)) return;
    if (m_Cil.Pusteni) m_Cil.Pusteni(*ZdrojTazeni(*Udalost));
}
