// Build tool: runs SQL scripts, in order, into a new SQLite database. The database is written under a
// temporary name and renamed into place, so a failed build never leaves half a template.

#include <sqlite3.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s SCRIPT.sql... OUT.db3\n", argv[0]);
        return 2;
    }
    std::ostringstream text;
    for (int i = 1; i < argc - 1; ++i) {
        std::ifstream skript(argv[i], std::ios::binary);
        if (!skript) {
            std::fprintf(stderr, "%s: cannot read\n", argv[i]);
            return 1;
        }
        text << skript.rdbuf() << '\n';
    }
    const std::string cil = argv[argc - 1];
    const std::string docasny = cil + ".tmp";
    std::remove(docasny.c_str());
    sqlite3* db = nullptr;
    int rc = sqlite3_open(docasny.c_str(), &db);
    char* chyba = nullptr;
    if (rc == SQLITE_OK) rc = sqlite3_exec(db, text.str().c_str(), nullptr, nullptr, &chyba);
    if (rc == SQLITE_OK) rc = sqlite3_exec(db, "VACUUM", nullptr, nullptr, &chyba);
    if (rc != SQLITE_OK) {
        std::fprintf(stderr, "%s: %s\n", argv[argc - 2], chyba ? chyba : sqlite3_errmsg(db));
        sqlite3_free(chyba);
        sqlite3_close(db);
        std::remove(docasny.c_str());
        return 1;
    }
    sqlite3_close(db);
    if (std::rename(docasny.c_str(), cil.c_str()) != 0) {
        std::perror(cil.c_str());
        return 1;
    }
    return 0;
}
