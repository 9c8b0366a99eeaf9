#pragma once
// The database of the real descriptive file, imported once for the tests that read it.

#include "RodoDuze/ISKNChyba.h"
#include "RodoDuze/ISKNDB.h"
#include "VfkTestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

// The message of the error the action raised, empty when it raised none.
inline QString Chyba(const std::function<void()>& akce)
{
    try {
        akce();
    } catch (const EISKNChyba& e) {
        return e.Zprava();
    }
    return {};
}

// A database imported once for a test suite, and a query factory on it for each test.
class ImportovanaDatabaze : public ::testing::Test
{
protected:
    // Imports the file the function writes (or names) and opens its database read-only.
    static void Importuj(const std::function<QString(vfktest::TImportSouboru&)>& Soubor)
    {
        const platform::ScriptedResponder odpovedi;
        s_import = std::make_unique<vfktest::TImportSouboru>();
        const QString db = s_import->Importuj(Soubor(*s_import));
        ASSERT_FALSE(db.isEmpty()) << s_import->importer.Zprava().toStdString();
        s_spojeni = std::make_unique<platform::SqliteDb>(db, platform::SqliteDb::Mode::ReadOnly);
    }
    static void TearDownTestSuite()
    {
        s_spojeni.reset();
        s_import.reset();
    }
    void SetUp() override
    {
        ASSERT_NE(s_spojeni, nullptr);
        db = std::make_unique<TISKNDB>(*s_spojeni);
    }

    std::unique_ptr<TISKNDB> db;
    static inline std::unique_ptr<vfktest::TImportSouboru> s_import;
    static inline std::unique_ptr<platform::SqliteDb> s_spojeni;
};

class RealnaDatabaze : public ImportovanaDatabaze
{
protected:
    static void SetUpTestSuite()
    {
        if (!QFileInfo::exists(vfktest::SkutecnySoubor(QStringLiteral("spi_789160.vfk")))) return;
        Importuj([](vfktest::TImportSouboru&) {
            return vfktest::SkutecnySoubor(QStringLiteral("spi_789160.vfk"));
        });
    }
    void SetUp() override
    {
        KVZ_POTREBUJE_SOUBOR(vfktest::SkutecnySoubor(QStringLiteral("spi_789160.vfk")));
        ImportovanaDatabaze::SetUp();
    }
};
