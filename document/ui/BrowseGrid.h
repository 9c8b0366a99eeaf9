#pragma once
// The grid that shows one table of the plan document and edits it in place. It owns no data:
// every cell is read from and written back to the table's rows through their column texts,
// and every change goes through the table's own operations.
//
// Rows are counted as the user sees them: row 0 is the heading, rows 1 to n the table's
// filtered rows, row n + 1 the empty row that stands for a new one.

#include <QList>
#include <QString>
#include <QTableView>

#include <cstdint>
#include <functional>

class QDrag;
class TAbstractCol;
class TAbstractRadka;
class TBrowseModel;
class TBrowseGrid;

// What a grid does with a row dragged over it from a grid of the program; the owner decides.
struct TCilTazeni
{
    // Whether a drop of the drag from Zdroj is taken here; called as the mouse moves, with the
    // grid row under it (0 outside the data rows).
    std::function<bool(TBrowseGrid& Zdroj, int Row)> Nad;
    std::function<void(TBrowseGrid& Zdroj)> Pusteni;
};

class TBrowseGrid : public QTableView
{
    Q_OBJECT
public:
    explicit TBrowseGrid(QWidget* parent = nullptr);
    ~TBrowseGrid() override;
    TBrowseGrid(const TBrowseGrid&) = delete;
    TBrowseGrid& operator=(const TBrowseGrid&) = delete;

    // The table shown; set once by the owner before use.
    void NastavAbstrCol(TAbstractCol* Col);
    TAbstractCol* AbstrCol() const { return m_AbstrCol; }

    // The text of the cell when its editing began.
    const QString& OldPolozka() const { return m_OldPolozka; }
    // The sum of the parts of the current row's parcel, that sum minus the row's own area,
    // and the current row's number; zero and empty outside the data rows.
    std::int32_t SoucetDilu() const { return m_SoucetDilu; }
    std::int32_t RozdilDilu() const { return m_RozdilDilu; }
    const QString& AktParcCis() const { return m_AktParcCis; }

    // The current cell: row as counted above, column from 0.
    int Row() const;
    int Col() const;
    int RowCount() const;
    // Makes the grid row current, keeping the column.
    void NastavRow(int Row);
    void NastavBunku(int Row, int Col);
    // The data row shown in the grid row, or null (heading, empty row).
    TAbstractRadka* RadekNa(int Row) const;
    TAbstractRadka* AktRadek() const { return RadekNa(Row()); }
    // The grid row that shows the row, or -1 when the filter hides it.
    int RowRadku(const TAbstractRadka* Radek) const;
    QString TextBunky(int Row, int Col) const;
    QString HlavickaSloupce(int Col) const;

    bool Edituje() const;
    // Ends the cell editing, keeping what was typed.
    void UkonciEditaci();
    // Width that shows every column whole.
    int SirkaVsechSloupcu() const;

    void Aktualizace();
    void EditujRadek();
    void PridejRadek();
    void ZrusRadek();
    // Puts S into the current cell as if typed; with zZarnu an area also takes the method and
    // quality code of the sibling program's exchange file into the next columns.
    void VlozText(const QString& S, bool zZarnu);
    void NastavCeleRadky(bool Zapnout);
    bool CeleRadky() const;
    void VyberVse();

    // Writes Text typed into the cell; Puvodni is what the cell showed when editing began.
    // A text that does not fit is refused with a message and the old value stays.
    void ZapisBunku(int Row, int Col, const QString& Text, const QString& Puvodni);
    void ZacniEditaci(const QString& Puvodni) { m_OldPolozka = Puvodni; }

    // A left press on a data row without Shift or Ctrl, then a move of the mouse, drags the
    // current row (Shift and Ctrl keep extending the selection).
    void NastavTazeni(bool Povolit) { m_Tazeni = Povolit; }
    // Drags of the program's own grids that this grid takes; without one it takes none.
    void NastavCilTazeni(TCilTazeni Cil);
    // The data type of the rows dragged between the grids.
    static const QString MimeRadku;
    // Runs a drag in place of QDrag::exec (tests play the desktop's part there).
    using TSpusteniTazeni = std::function<Qt::DropAction(QDrag&)>;
    static void NastavSpusteniTazeni(TSpusteniTazeni Spusteni);

signals:
    void TazeniZacina();
    void TazeniSkoncilo();
    void Vstup();
    void Odchod();
    // The current grid row changed (by the user or by the program).
    void RadekZmenen(int Row);
    // The current cell changed.
    void BunkaZmenena();

protected:
    void mouseDoubleClickEvent(QMouseEvent* Udalost) override;
    void changeEvent(QEvent* Udalost) override;
    void currentChanged(const QModelIndex& Aktualni, const QModelIndex& Predchozi) override;
    void closeEditor(QWidget* Editor, QAbstractItemDelegate::EndEditHint Pokyn) override;
    void mousePressEvent(QMouseEvent* Udalost) override;
    void mouseMoveEvent(QMouseEvent* Udalost) override;
    void mouseReleaseEvent(QMouseEvent* Udalost) override;
    void dragEnterEvent(QDragEnterEvent* Udalost) override;
    void dragMoveEvent(QDragMoveEvent* Udalost) override;
    void dragLeaveEvent(QDragLeaveEvent* Udalost) override;
    void dropEvent(QDropEvent* Udalost) override;

private:
    void Tahni();
    // The grid whose drag the event carries, or null (a drag from elsewhere).
    static TBrowseGrid* ZdrojTazeni(const QDropEvent& Udalost);
    bool PrijmeTazeni(QDropEvent& Udalost);
    TAbstractRadka* ZapisDoRadku(TAbstractRadka* Radek, int Col, const QString& Text);
    QList<int> VybraneRowy() const;
    void VyberRadekTabulky(const TAbstractRadka* Radek);
    void ObnovZobrazeni();
    void AktivujRadek(TAbstractRadka& Radek);
    void NastavBarvyFokusu(bool Fokus);
    void PrizpusobRozmery();
    // Scrolls by the rows that came or went above the view (m_PosunVyhledu).
    void PosunVyhled();
    void RozsirSloupceDleViditelnych();

    TAbstractCol* m_AbstrCol = nullptr;
    TBrowseModel* m_Model = nullptr;
    QString m_OldPolozka;
    bool m_MaFokus = false; // the grid or its cell editor has the focus
    // A cell written from the cell editor, handled when the editor has closed.
    bool m_Zapsano = false;
    TAbstractRadka* m_ZapsanyRadek = nullptr;
    bool m_ZapsanoNaBunce = false; // the cursor was on the written cell
    int m_PosunVyhledu = 0;        // rows coming (+) or going (-) above the top row on screen
    bool m_BezRadku = false;       // rows are coming into a table that had none
    std::int32_t m_SoucetDilu = 0;
    std::int32_t m_RozdilDilu = 0;
    QString m_AktParcCis;
    bool m_Tazeni = false;
    bool m_MuzeTahnout = false; // armed by a press on a data row
    QPoint m_Stisk;
    TCilTazeni m_Cil;
};

// The limit-deviation window takes the area of a "Výměra" cell that the user selects. It
// installs itself here; until it does, the selection goes nowhere.
void NastavOdberVymery(std::function<void(const QString& Vymera)> Odber);
