#pragma once
// The planimeter: measures an area on a paper map with a digitising tablet.

#include <QDialog>

class TPlanimetr : public QDialog
{
    Q_OBJECT
public:
    explicit TPlanimetr(QWidget* Parent = nullptr);
    ~TPlanimetr() override;
    TPlanimetr(const TPlanimetr&) = delete;
    TPlanimetr& operator=(const TPlanimetr&) = delete;
};

// The planimeter while it exists.
extern TPlanimetr* Planimetr;
