#pragma once
// A printed template of a result table: the header with its texts and the frame lines of the
// table, or the frame of the statement's descriptive field. The table drawing asks it to draw
// itself in paper coordinates on the surface after the data; a table without one (the template
// files could not be read) is printed without it.

class TKresba;

class TSablonaFormulare
{
public:
    TSablonaFormulare() = default;
    virtual ~TSablonaFormulare() = default;
    TSablonaFormulare(const TSablonaFormulare&) = delete;
    TSablonaFormulare& operator=(const TSablonaFormulare&) = delete;

    virtual void Vykresli(TKresba& AKresba) const = 0;
};
