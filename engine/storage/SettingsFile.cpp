/*
 * Stores a map of typed settings as rows of one SQLite table and reads it back. Each row names its
 * value's type, because SQLite alone could not tell a bool from an integer. Reading checks the
 * whole file first and then keeps the rows whose stored form fits their type; writing replaces all
 * rows inside one transaction. Every SQLite failure that is checked becomes a SettingsFileError,
 * which tells damage from other trouble.
 */
#include "engine/storage/SettingsFile.h"

#include <sqlite3.h>

#include <array>
#include <cmath>
#include <limits>
#include <memory>
#include <optional>
#include <string_view>

namespace engine {
namespace {

/// In the order of SettingValue's alternatives.
constexpr std::array<std::string_view, 4> kTypeNames{"bool", "int", "float", "string"};
constexpr int kBusyMilliseconds = 500;

using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

/// Closing it rolls back whatever was not committed.
class Database {
public:
    Database(const std::filesystem::path& file, int flags) {
        sqlite3* opened = nullptr;
        const int result = sqlite3_open_v2(file.c_str(), &opened, flags, nullptr);
        // SQLite usually hands out a connection even when opening fails. It is owned before the
        // check, so that it gets closed when the check throws and can still supply the error
        // message.
        connection.reset(opened);
        check(result);
        sqlite3_busy_timeout(opened, kBusyMilliseconds);
    }

    void execute(const char* sql) { check(sqlite3_exec(connection.get(), sql, nullptr, nullptr, nullptr)); }

    // The statement must be gone before the database is: sqlite3_close refuses to close a
    // connection that still has statements. Callers declare it after the database, so it is
    // destroyed first.
    Statement prepare(const char* sql) {
        sqlite3_stmt* statement = nullptr;
        check(sqlite3_prepare_v2(connection.get(), sql, -1, &statement, nullptr));
        return {statement, sqlite3_finalize};
    }

    /// True when there is a row to read.
    bool step(const Statement& statement) {
        const int result = sqlite3_step(statement.get());
        check(result);
        return result == SQLITE_ROW;
    }

private:
    void check(int result) {
        if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE) return;
        // Our SQL is fixed, so a plain error means that the tables are not ours.
        const bool damaged = result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR;
        throw SettingsFileError(sqlite3_errmsg(connection.get()), damaged);
    }

    std::unique_ptr<sqlite3, decltype(&sqlite3_close)> connection{nullptr, sqlite3_close};
};

std::string textAt(const Statement& row, int column) {
    // The pointer is null for an SQL NULL or an empty blob. The length comes from SQLite, so text
    // with zero bytes inside is kept whole.
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(row.get(), column));
    return bytes ? std::string(bytes, sqlite3_column_bytes(row.get(), column)) : std::string();
}

std::optional<SettingValue> valueAt(const Statement& row, int column, std::string_view type) {
    const int storedAs = sqlite3_column_type(row.get(), column);
    if (type == "string" && storedAs == SQLITE_TEXT) return textAt(row, column);
    if (type == "bool" && storedAs == SQLITE_INTEGER) return sqlite3_column_int64(row.get(), column) != 0;
    if (type == "int" && storedAs == SQLITE_INTEGER) return std::int64_t{sqlite3_column_int64(row.get(), column)};
    if (type == "float" && (storedAs == SQLITE_FLOAT || storedAs == SQLITE_INTEGER)) {
        const double number = sqlite3_column_double(row.get(), column);
        // The range is tested before the cast, since a double beyond the range of a float has no
        // defined result. An infinite number fails the test too and is left out.
        if (std::abs(number) <= std::numeric_limits<float>::max()) return static_cast<float>(number);
    }
    return std::nullopt;
}

struct Binder {
    sqlite3_stmt* statement;
    int index;

    void operator()(bool value) const { sqlite3_bind_int(statement, index, value); }
    void operator()(std::int64_t value) const { sqlite3_bind_int64(statement, index, value); }
    void operator()(float value) const { sqlite3_bind_double(statement, index, value); }
    void operator()(std::string_view value) const {
        // The null destructor means that SQLite does not copy the text, so the caller's string
        // must stay alive and unchanged until the statement has been stepped.
        sqlite3_bind_text64(statement, index, value.data(), value.size(), nullptr, SQLITE_UTF8);
    }
};

}  // namespace

SettingValues readSettingsFile(const std::filesystem::path& file) {
    // Writable, so that a flush that was cut short is rolled back.
    Database database(file, SQLITE_OPEN_READWRITE);
    const Statement verdict = database.prepare("PRAGMA integrity_check(1)");
    if (!database.step(verdict) || textAt(verdict, 0) != "ok") throw SettingsFileError("its pages are damaged", true);

    SettingValues values;
    // A file without any table is a valid, empty database. Without this test the next query would
    // fail for want of its table and the file would count as damaged.
    if (!database.step(database.prepare("SELECT 1 FROM sqlite_master"))) return values;
    const Statement row = database.prepare("SELECT key, type, value FROM settings");
    while (database.step(row)) {
        if (auto value = valueAt(row, 2, textAt(row, 1))) values.emplace(textAt(row, 0), std::move(*value));
    }
    return values;
}

void writeSettingsFile(const std::filesystem::path& file, const SettingValues& values, Durability durability) {
    Database database(file, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    // Without syncing, written pages survive the end of the process but perhaps not a power cut.
    // This comes before BEGIN because SQLite does not change the setting inside a transaction.
    if (durability == Durability::survivesKill) database.execute("PRAGMA synchronous = OFF");
    database.execute(
        "BEGIN IMMEDIATE;"
        "CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY, type TEXT NOT NULL, value) WITHOUT ROWID;"
        "DELETE FROM settings");
    const Statement insert = database.prepare("INSERT INTO settings (key, type, value) VALUES (?, ?, ?)");
    for (const auto& [key, value] : values) {
        Binder{insert.get(), 1}(key);
        Binder{insert.get(), 2}(kTypeNames[value.index()]);
        std::visit(Binder{insert.get(), 3}, value);
        database.step(insert);
        // SQLite refuses new bindings on a statement that has been stepped until it is reset.
        sqlite3_reset(insert.get());
    }
    database.execute("COMMIT");
}

}  // namespace engine
